/*
 * Returns a new vector of three hard-coded rows of five digits, ignoring the requested width and
 * count.
 */
#include "board/generators/GeneratorTutorialIntro.h"

namespace Corvane::Tallyrun::Generators {

std::vector<std::int32_t> GeneratorTutorialIntro::GeneratePreset(const GeneratorParameters& /*parameters*/) {
    return {4, 7, 1, 1, 5, //
            6, 2, 8, 4, 9, //
            1, 9, 6, 3, 4};
}

} // namespace Corvane::Tallyrun::Generators
