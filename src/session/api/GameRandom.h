#pragma once

#include "base/Random.h"
#include "core/runtime/Runtime.h"

namespace Corvane::Tallyrun::Gameplay {

// The game's shared random source, the current runtime's, seeded from the
// entropy source: the add steps' re-deals, the drawn seeds, the legacy
// start boards, the cards' wheels and the board race draw from it in turn,
// so `tallyrun --seed N` (which reseeds it) fixes them all. Main thread only;
// a draw elsewhere takes a source of its own.
inline Base::Random& GameRandom() {
    struct Kept {
        Base::Random Random;
    };
    return Core::Runtime::Current().GetOrCreate<Kept>().Random;
}

} // namespace Corvane::Tallyrun::Gameplay
