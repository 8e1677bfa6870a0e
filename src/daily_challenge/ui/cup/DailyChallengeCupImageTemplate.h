#pragma once

#include "awards/AwardKinds.h"
#include "engine/Vector2.h"

namespace Corvane::Engine {
class Transform;
}

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeCupImage;

namespace DailyChallengeCupImageTemplate {

// A cup picture of `size` centred in `parent`: the picture, and over it the
// placeholder disc with its loader sweep and offline icon, in the current
// theme's colours; the placeholder shows until a picture is asked for. The
// component still needs its `Init`.
DailyChallengeCupImage* Build(Engine::Transform* parent, Engine::Vector2 size,
                              Awards::AwardResourceType type);

} // namespace DailyChallengeCupImageTemplate
} // namespace Corvane::Tallyrun::DailyChallenge
