#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "platform/rewarded/RewardedPopupVcSettings.h"

#include <optional>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Platform {

// The popup's dimmed background: two halves, or four panels around a
// see-through hole over a screen element.
class RewardedMask final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<RewardedMask>& d);

    void UpdateBackground(bool enabled, const std::optional<RewardedMaskTarget>& target);

    Engine::Handle<Engine::RectTransform> _topPart;
    Engine::Handle<Engine::RectTransform> _bottomPart;
    Engine::Handle<Engine::RectTransform> _maskImagePart;
    Engine::Handle<Engine::RectTransform> _maskLeftPart;
    Engine::Handle<Engine::RectTransform> _maskRightPart;
    Engine::Handle<Engine::RectTransform> _fullRect;
};

} // namespace Corvane::Platform
