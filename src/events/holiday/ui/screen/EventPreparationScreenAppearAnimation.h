#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "ui/windows/IWindowView.h"

#include <functional>

namespace Corvane::Engine {
class Image;
}

namespace Corvane::Tallyrun::Events::Preparation {

// The event screen's appear: a cover over the whole screen shows at once,
// the screen lays itself out beneath it, and the cover fades out in
// `Duration` (in-out quad) and goes away before the show completes. A new
// show drops a running one without completing it. Main thread.
class EventPreparationScreenAppearAnimation final : public Engine::Behaviour, public VaneUI::IShowAnimation {
public:
    static constexpr float Duration = 0.3f;

    static void DescribeCopy(Engine::CopyDescription<EventPreparationScreenAppearAnimation>& d);

    Engine::Handle<Engine::Image> _animationImage;

    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;
    bool IsPlaying() const { return _animation.IsActive(); }

protected:
    void OnDestroy() override { _animation.Kill(false); }

private:
    Engine::Sequence _animation;
};

} // namespace Corvane::Tallyrun::Events::Preparation
