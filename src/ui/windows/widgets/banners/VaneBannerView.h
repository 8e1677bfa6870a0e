#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "ui/windows/widgets/banners/VaneBannerViewBase.h"

namespace Corvane::VaneUI::Banners {

class BannerBackgroundBase;
class VaneBannerButton;
class VaneBannerTimer;

// A banner of a background and a button. It hands the feature the press
// and release moments (the animation actions); what a tap does belongs to
// the feature.
class VaneBannerView : public VaneBannerViewBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneBannerView>& d);

    Engine::Handle<BannerBackgroundBase> BannerBackground;
    Engine::Handle<VaneBannerButton> BannerButton;

    bool IsFirstShow() const override;
    bool Clicked() const { return _clicked; }
    bool IsAnimated() const { return _isAnimated; }

protected:
    void OnInitialize(const std::shared_ptr<BannerData>& bannerData) override;
    void OnShow() override;
    void OnHide() override {}
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnFocusChanged(bool) override {}
    void OnScreenStateChange(bool) override {}
    virtual void OnPointerDownButtonAction();
    virtual void OnPointerUpButtonAction();
    virtual void OnAnimationCompleted() { _clicked = false; }
    void OnButtonClick() {}

private:
    bool _clicked = false;
    bool _isAnimated = false;
    Base::Subscription _click, _down, _up;
};

// A banner with a countdown to its data's target; needs VaneBannerTimerData
// (other data runs no countdown).
class TimerVaneBannerView : public VaneBannerView {
public:
    static void DescribeCopy(Engine::CopyDescription<TimerVaneBannerView>& d);

    Engine::Handle<VaneBannerTimer> Timer;

protected:
    void OnInitialize(const std::shared_ptr<BannerData>& bannerData) override;
    void OnShow() override;
    void OnHide() override;
};

} // namespace Corvane::VaneUI::Banners
