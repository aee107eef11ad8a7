#include "puzzles/sudoku/sudoku_sounds.h"

#include <utility>

namespace nb::puzzles {

QString soundFor(int number) {
    static const std::pair<int, const char*> sounds[] = {
        {1, ":/puzzles/solved.wav"},
        {2, ":/puzzles/recalled.wav"},
        {7, ":/puzzles/cleared.wav"},
        {17, ":/puzzles/tick.wav"},
    };
    for (const auto& [each, sound] : sounds) {
        if (each == number)
            return sound;
    }
    return {};
}

} // namespace nb::puzzles
