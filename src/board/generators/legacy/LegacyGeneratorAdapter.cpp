/*
 * Runs the legacy generator and then checks its numbers, so the error flag describes the latest
 * finished call.
 */
#include "board/generators/legacy/LegacyGeneratorAdapter.h"

#include <algorithm>

namespace Corvane::Tallyrun::Generators::Legacy {

std::vector<std::int32_t> LegacyGeneratorAdapter::GeneratePreset(const GeneratorParameters& parameters) {
    auto numbers =
        _legacyGen.GeneratePreset(parameters.Width, parameters.Count, parameters.Pairs, parameters.Pairs);
    bool complete = true;
    // Stops at the first digit not found: a board without a 3 ends the loop after three searches.
    for (int digit = 1; digit <= 9 && complete; ++digit) {
        complete = std::find(numbers.begin(), numbers.end(), digit) != numbers.end();
    }
    _lastGenerationHadErrors = !complete || std::find(numbers.begin(), numbers.end(), 0) != numbers.end();
    return numbers;
}

} // namespace Corvane::Tallyrun::Generators::Legacy
