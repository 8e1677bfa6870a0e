#pragma once

#include "base/Random.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// The settings a board model is made with (BoardModel::Settings).
struct BoardModelSettings {
    // The model's random source; when absent the model seeds its own from
    // the entropy source. Copies of the model share this very object.
    std::shared_ptr<Base::Random> Random;

    static BoardModelSettings Default() { return {}; }
};

} // namespace Corvane::Tallyrun::Gameplay
