#pragma once

#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"
#include "ui/windows/IWindowView.h"

#include <functional>
#include <optional>

namespace Corvane::Engine {
class CanvasGroup;
class Graphic;
} // namespace Corvane::Engine

namespace Corvane::UiElements {

// A popup's show and hide: the dimming back fades to its authored alpha
// while the content fades in and grows from 0.785 with an overshoot; the
// hide shrinks and fades both out, then puts their values back so that the
// next show starts from the authored look. Unscaled time.
class VanePopupAnimation final : public Engine::Behaviour,
                                 public VaneUI::IShowAnimation,
                                 public VaneUI::IHideAnimation {
public:
    static constexpr float BackAnimationDuration = 0.3f;
    static constexpr float ShowAnimationDuration = 0.4f;
    static constexpr float HideAnimationDuration = 0.2f;
    static constexpr float StartScale = 0.785f;
    static constexpr float ScaleFactor = 2;

    static void DescribeCopy(Engine::CopyDescription<VanePopupAnimation>& d);

    Engine::Handle<Engine::Graphic> _back;
    Engine::Handle<Engine::CanvasGroup> _content;

    // The show logic runs before the animation, the hide logic after it.
    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;
    void PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) override;

protected:
    void OnDestroy() override;

private:
    std::optional<Engine::Sequence> _sequence;
};

} // namespace Corvane::UiElements
