#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace nb::memory {

/// The numbers of the cells changed since they were last taken, while they are few enough that
/// looking at each is quicker than reading every cell again.
class ChangedCells {
public:
    /// Notes cells `first` to `last`. False, with nothing kept, once too many have changed.
    bool note(int first, int last) {
        if (cells_.size() + (last - first + 1) > most) {
            cells_.clear();
            return false;
        }
        for (int cell = first; cell <= last; ++cell)
            cells_.push_back(cell);
        return true;
    }
    std::vector<int> take() { return std::exchange(cells_, {}); }
    void clear() { cells_.clear(); }

private:
    static constexpr std::size_t most = 4'096;
    std::vector<int> cells_;
};

} // namespace nb::memory
