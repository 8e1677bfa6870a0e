#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"
#include "ui/windows/IWindowView.h"

#include <functional>

namespace Corvane::Avatars {

// A full-window image over a window's content, faded in and out by the
// module's window animations. Both handles belong to the same window.
class AvatarsWindowBlackout final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsWindowBlackout>& d);

    void ShowBlackout();
    void HideBlackout();
    void ShowContent();
    void HideContent();
    void SetBlackoutColor(Engine::Color color);
    // Enables the image at alpha 0 and fades it to 1; the end sets 1.
    Engine::Tween GetShowBlackoutTween(float duration);
    // Fades the image to 0; the end sets 0 and disables it.
    Engine::Tween GetHideBlackoutTween(float duration);

    Engine::Handle<Engine::GameObject> _content;
    Engine::Handle<Engine::Image> _blackout;

private:
    void SetAlpha(float alpha);
};

// Shows and hides its window through the window's blackout: the show clears
// the blackout in 0.3 s after the window appears, the hide covers it in
// 0.3 s before the window goes.
class AvatarsScreenAnimation final : public Engine::Behaviour,
                                     public VaneUI::IShowAnimation,
                                     public VaneUI::IHideAnimation {
public:
    static constexpr float Duration = 0.3f;
    static void DescribeCopy(Engine::CopyDescription<AvatarsScreenAnimation>& d);

    void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) override;
    void PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) override;

    Engine::Handle<AvatarsWindowBlackout> _blackout;

protected:
    void OnDestroy() override;

private:
    Engine::Tween _tween;
};

} // namespace Corvane::Avatars
