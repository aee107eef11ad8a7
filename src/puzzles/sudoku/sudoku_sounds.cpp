/*
 * Looks a sound number up in a short list of pairs, since the numbers have gaps; playSound takes
 * the empty result for an unlisted number as silence.
 */
#include "puzzles/sudoku/sudoku_sounds.h"

#include <utility>

namespace nb::puzzles {

QString soundFor(int number) {
    static const std::pair<int, const char*> sounds[] = {
        {sounds::solved, ":/puzzles/solved.wav"},
        {sounds::recalled, ":/puzzles/recalled.wav"},
        {sounds::cleared, ":/puzzles/cleared.wav"},
        {sounds::tick, ":/puzzles/tick.wav"},
    };
    for (const auto& [each, sound] : sounds) {
        if (each == number)
            return sound;
    }
    return {};
}

} // namespace nb::puzzles
