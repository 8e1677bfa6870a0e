#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"
#include "ui/windows/IWindowView.h"

namespace Corvane::Engine {
class CanvasGroup;
class Image;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

// The event popups' show and hide. Show: the backdrop and the body start
// invisible, the body at 0.785 of its size; the show logic lays the popup
// out; then the backdrop fades back to its alpha in 0.3 s (in-out circ)
// while the body fades in and grows to full size in 0.4 s (out-back). Hide:
// all three go to 0, 0 and 0.785 in 0.2 s (out-cubic), are put back, and
// then the hide logic runs. A new show or hide leaves a running one be.
class CommonEventCorePopupVcAnimation : public Engine::Behaviour,
                                        public VaneUI::IShowAnimation,
                                        public VaneUI::IHideAnimation {
public:
    static constexpr float BackAnimationDuration = 0.3f;
    static constexpr float ShowAnimationDuration = 0.4f;
    static constexpr float HideAnimationDuration = 0.2f;
    static constexpr float StartScale = 0.785f;

    static void DescribeCopy(Engine::CopyDescription<CommonEventCorePopupVcAnimation>& d);

    Engine::Handle<Engine::Image> _back;
    Engine::Handle<Engine::CanvasGroup> _content;

    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;
    void PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) override;

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    Engine::Sequence _sequence;
};

} // namespace Corvane::Tallyrun::Events::Core
