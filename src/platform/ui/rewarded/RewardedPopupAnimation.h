#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "ui/windows/IWindowView.h"

#include <functional>
#include <optional>

namespace Corvane::Engine {
class CanvasGroup;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Platform {

// The rewarded popup's show and hide: centred, the panel grows in with an
// overshoot while the background fades in; as a bottom sheet it rises from
// below the screen. Unscaled time; a new animation kills the running one.
class RewardedPopupAnimation final : public Engine::Behaviour,
                                     public VaneUI::IShowAnimation,
                                     public VaneUI::IHideAnimation {
public:
    static constexpr float StartScale = 0.785f;

    static void DescribeCopy(Engine::CopyDescription<RewardedPopupAnimation>& d);

    void SetIsBottom(bool isBottom) { _isBottomPopup = isBottom; }
    // The show logic runs before the centred show's tweens and at the start
    // of the bottom one; the hide logic after either hide.
    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;
    void PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) override;

    Engine::Handle<Engine::CanvasGroup> _background;
    Engine::Handle<Engine::CanvasGroup> _content;
    Engine::Handle<Engine::RectTransform> _contentRt;
    Engine::Handle<Engine::RectTransform> _fullRt;
    float _bottomOffsetForBottomContent = 4;

protected:
    void OnDestroy() override;

private:
    void Run(Engine::Sequence sequence, std::function<void()> onComplete);

    bool _isBottomPopup = false;
    std::optional<Engine::Sequence> _sequence;
};

// Turns its object round and round about the view axis while enabled.
class RotationObject final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<RotationObject>& d);

    float _cycleTime = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::optional<Engine::Sequence> _sequence;
};

} // namespace Corvane::Platform
