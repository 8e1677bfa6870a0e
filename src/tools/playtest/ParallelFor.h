#pragma once

#include <functional>

namespace Corvane::Tallyrun::Tools::PlayTest {

// Runs body(0) to body(count - 1) on up to `threads` threads of its own (0
// for one per hardware thread) and returns when all have finished. Indices
// are handed out in ascending order. The first error thrown by a body stops
// the handing out of further indices and is rethrown here once every
// running body has returned.
void ParallelFor(int count, const std::function<void(int)>& body, unsigned threads = 0);

} // namespace Corvane::Tallyrun::Tools::PlayTest
