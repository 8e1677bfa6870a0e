#pragma once

#include "engine/Behaviour.h"
#include "ui/elements/banners/BannerState.h"
#include "ui/elements/banners/IBannerAnimation.h"

#include <functional>
#include <memory>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
} // namespace Corvane::Engine

namespace Corvane::UiElements {

// What BaseBanner<T> does whatever its view type: it keeps the banner's
// state and shows or hides its root through the banner animation as the
// state changes. The subclass decides the state (SetBannerState) from its
// data, and makes and drops its view.
class BannerBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<BannerBase>& d);

    // Authored: the object shown and hidden (the banner's own when unset)
    // and an optional canvas group for the fades.
    Engine::Handle<Engine::GameObject> _rootBannerObject;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;

    Engine::GameObject* GetRoot() const;
    Engine::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }
    BannerState State() const { return _state; }
    bool IsShown() const { return _isShown; }
    bool IsSubscribed() const { return _isSubscribed; }
    IBannerAnimation* Animation() const { return _animation.get(); }

    // Without an animation, a DefaultBannerAnimation of the root.
    void Initialize(std::shared_ptr<IBannerAnimation> bannerAnimation = nullptr);
    void Show();
    // Completes a running animation; without a view only records Hidden.
    void Hide();
    void Subscribe();
    void Unsubscribe();
    // Default: while not subscribed.
    virtual bool CanSubscribe() const { return !_isSubscribed; }
    virtual void FocusChanged(bool state) { (void)state; }

protected:
    // A state equal to the current one does nothing (the callback is not
    // called); Loading calls no animation nor the callback. None throws
    // ArgumentOutOfRangeException "state" and keeps the state.
    void SetBannerState(BannerState state, bool animated, std::function<void()> callback);
    void AnimateShow(bool animated, std::function<void()> callback);
    void AnimateHide(bool animated, std::function<void()> callback);
    virtual bool HasView() const = 0;

    virtual void OnStateUpdated() {}
    virtual void OnShow() { UpdateBannerState(); }
    virtual void OnInitialize() = 0;
    virtual void OnBecomeVisible() = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void OnFocused() = 0;
    virtual void UpdateBannerState() = 0;

    void OnEnable() override;
    void OnApplicationFocus(bool focus) override;

private:
    BannerState _state = BannerState::None;
    std::shared_ptr<IBannerAnimation> _animation;
    bool _isSubscribed = false;
    bool _isShown = false;
};

// A banner whose subclass shows a view of type T (made and destroyed by the
// subclass; may be none).
template <typename T> class BaseBanner : public BannerBase {
public:
    static void DescribeCopy(Engine::CopyDescription<BaseBanner>& d) { d.template Base<BannerBase>(); }

protected:
    bool HasView() const final { return _bannerView != nullptr; }
    T* _bannerView = nullptr;
};

} // namespace Corvane::UiElements
