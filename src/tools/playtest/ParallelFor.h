#pragma once

#include <functional>

namespace Corvane::Tallyrun::Tools::PlayTest {

// Runs body(0) to body(count - 1) on up to `threads` threads (0 for one per
// hardware thread), the calling one among them, and returns when all have
// finished. The other threads are kept from call to call (at most one per
// hardware thread); a call made while they serve another call, from a body
// or from another thread, starts threads of its own. Indices
// are handed out in ascending order. The first error thrown by a body stops
// the handing out of further indices and is rethrown here once every
// running body has returned.
void ParallelFor(int count, const std::function<void(int)>& body, unsigned threads = 0);

} // namespace Corvane::Tallyrun::Tools::PlayTest
