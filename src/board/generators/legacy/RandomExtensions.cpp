/*
 * Draws an index from the source that ThreadRandom() returns, taking no source from the caller.
 */
#include "board/generators/legacy/RandomExtensions.h"

#include "board/generators/ThreadRandom.h"

namespace Corvane::Tallyrun::Generators::Legacy {

std::int32_t RandomExtensions::NextIndex(std::int32_t count) {
    return ThreadRandom().Next(count);
}

} // namespace Corvane::Tallyrun::Generators::Legacy
