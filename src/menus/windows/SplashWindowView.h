#pragma once

#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "ui/windows/AbstractWindowView.h"

namespace Corvane::Tallyrun::Menus {

// The splash of the bootstrap scene: the game's icon, drawn smaller on a
// phone than on a tablet; with its animation on it grows in from 1.23 times
// that size, fading in, when the view is made and again at each show.
class SplashWindowView : public VaneUI::AbstractWindowView {
public:
    static constexpr const char* TemplateName = "menus.splash";
    static constexpr float _MaxScale = 1.23f;
    static constexpr float _Duration = 0.6f;
    static constexpr float _TabletScale = 1.0f;
    static constexpr float _MobileScale = 0.86f;

    static void DescribeCopy(Engine::CopyDescription<SplashWindowView>& d);

    // Authored in templates.
    void Setup(Engine::RectTransform* iconParent, Engine::CanvasGroup* iconGroup, bool enableAnimation,
               Engine::Transform* iconRoot);

    void Init() override;

    Engine::RectTransform* IconParent() const { return _iconParent.Get(); }
    Engine::CanvasGroup* IconGroup() const { return _iconGroup.Get(); }
    Engine::Transform* IconRoot() const { return _iconRoot.Get(); }

protected:
    void OnUnsubscribe() override {}
    void ShowLogic(std::function<void()> onComplete) override;
    void OnDestroy() override;

private:
    void PlayIcon();

    Engine::Handle<Engine::RectTransform> _iconParent;
    Engine::Handle<Engine::CanvasGroup> _iconGroup;
    bool _enableAnimation = true;
    Engine::Handle<Engine::Transform> _iconRoot;
    Engine::Tween _animation;
    Engine::Tween _animationFade;
};

} // namespace Corvane::Tallyrun::Menus
