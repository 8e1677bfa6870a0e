#pragma once

#include "base/Random.h"

namespace Corvane::Tallyrun::Generators {

// The calling thread's own random source, seeded once from the entropy
// source. The draws that need not repeat (add-step re-deals, unseeded
// stages, the legacy generator) use it by default, so sources made in the
// same instant on several threads never share a seed.
Base::Random& ThreadRandom();

} // namespace Corvane::Tallyrun::Generators
