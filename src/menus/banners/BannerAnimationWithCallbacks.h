#pragma once

#include "base/Event.h"
#include "engine/tween/Tween.h"
#include "menus/banners/kit/IBannerContainer.h"

#include <functional>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::UI::Banners {

// A slot's entry and exit: it grows from half size past full and settles
// while fading in, and fades out on unscaled time. The banner object, its
// canvas group (may be null) and the container must outlive it.
class BannerAnimationWithCallbacks {
public:
    static constexpr float ShowAnimationTime = 0.3f;
    static constexpr float HideAnimationTime = 0.3f;

    BannerAnimationWithCallbacks(Engine::GameObject* banner, Engine::CanvasGroup* canvasGroup,
                                 BannerScrolling::IBannerContainer& container);

    // BannerShown is raised at once; `callback` runs once the show is done.
    void Show(bool animated, std::function<void()> callback);
    // BannerHidden and `callback` follow once the hide is done.
    void Hide(bool animated, std::function<void()> callback);
    // Forgets the running animation without stopping it.
    void DoFinalize() { _sequence = {}; }

    Base::Event<BannerScrolling::IBannerContainer&>& BannerShown() { return _bannerShown; }
    Base::Event<BannerScrolling::IBannerContainer&>& BannerHidden() { return _bannerHidden; }

private:
    void CompleteShow();
    void CompleteHide();
    void RunCallback();

    Engine::GameObject* _banner;
    Engine::CanvasGroup* _canvasGroup;
    BannerScrolling::IBannerContainer& _container;
    std::function<void()> _callback;
    Engine::Tween _sequence;
    Base::Event<BannerScrolling::IBannerContainer&> _bannerShown;
    Base::Event<BannerScrolling::IBannerContainer&> _bannerHidden;
};

} // namespace Corvane::Tallyrun::UI::Banners
