#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "ui/windows/widgets/banners/BannerData.h"

#include <functional>
#include <memory>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::VaneUI::Banners {

// A press or release animation of a banner, given its completion (may be empty).
using BannerAnimationAction = std::function<void(std::function<void()>)>;

// A banner's view as a carousel drives it.
class IBannerView {
public:
    virtual ~IBannerView() = default;
    virtual Engine::GameObject* View() = 0;
    virtual void SetIsFocus(bool value) = 0;
    virtual bool IsFirstShow() const = 0;
    // Raised as the view's object is destroyed.
    virtual Base::Event<IBannerView&>& OnBeforeDestroy() = 0;
    // Either animation may be empty.
    virtual void Initialize(std::shared_ptr<BannerData> bannerData, BannerAnimationAction onBannerDownAnim,
                            BannerAnimationAction onBannerUpAnim) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
};

// Turns the interface's calls into hooks that run only when the state
// changes: a second Initialize, Show or Subscribe is ignored.
class VaneBannerViewBase : public Engine::Behaviour, public IBannerView {
public:
    Engine::GameObject* View() override { return gameObject(); }
    const std::shared_ptr<BannerData>& Data() const { return _bannerData; }
    bool IsFocus() const { return _isFocus; }
    void SetIsFocus(bool value) override;
    bool IsScreenActive() const { return _isScreenActive; }
    void SetIsScreenActive(bool value);
    bool IsShown() const { return _isShown; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsSubscribed() const { return _isSubscribed; }
    Base::Event<IBannerView&>& OnBeforeDestroy() override { return _onBeforeDestroy; }
    void Initialize(std::shared_ptr<BannerData> bannerData, BannerAnimationAction onBannerDownAnim,
                    BannerAnimationAction onBannerUpAnim) override;
    void Show() override;
    void Hide() override;
    void Subscribe() override;
    void Unsubscribe() override;

protected:
    void OnDestroy() override;
    virtual void OnInitialize(const std::shared_ptr<BannerData>& bannerData) = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void OnFocusChanged(bool isFocused) = 0;
    virtual void OnScreenStateChange(bool isActive) = 0;

    BannerAnimationAction OnBannerDownAnimationAction;
    BannerAnimationAction OnBannerUpAnimationAction;

private:
    bool _isInitialized = false;
    bool _isSubscribed = false;
    std::shared_ptr<BannerData> _bannerData;
    bool _isShown = false;
    bool _isFocus = false;
    bool _isScreenActive = false;
    Base::Event<IBannerView&> _onBeforeDestroy;
};

} // namespace Corvane::VaneUI::Banners
