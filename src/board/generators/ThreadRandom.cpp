/*
 * Builds one source per thread on its first call; the returned reference must not outlive that
 * thread.
 */
#include "board/generators/ThreadRandom.h"

namespace Corvane::Tallyrun::Generators {

Base::Random& ThreadRandom() {
    thread_local Base::Random random;
    return random;
}

} // namespace Corvane::Tallyrun::Generators
