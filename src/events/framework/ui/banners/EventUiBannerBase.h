#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "ui/windows/widgets/banners/VaneBannerViewBase.h"

#include <memory>
#include <string>

namespace Corvane::Engine {
class Button;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

class CommonEventsThemedColorList;
class CommonEventsThemedStateList;
class SubControllerLocalization;
class SubControllerThemes;

// The base of an event's banner of the window kit's kind: it fills its
// holder's content, takes the event's looks from its banner id (event type,
// event id) and, while subscribed, hands its button's taps to OnClick.
class EventUiBannerBase : public VaneUI::Banners::VaneBannerViewBase {
public:
    static void DescribeCopy(Engine::CopyDescription<EventUiBannerBase>& d);

    std::string _bannerType;
    Engine::Handle<Engine::RectTransform> Rt;
    Engine::Handle<Engine::Button> Button;
    // Either may be absent.
    Engine::Handle<CommonEventsThemedColorList> ThemedColors;
    Engine::Handle<CommonEventsThemedStateList> ThemedStates;
    // The framework's texts, which the texts of its states read; the module
    // that makes the template sets it (null: the states' texts show none).
    SubControllerLocalization* Localization = nullptr;
    // The framework's looks, which its lists and its states' lists take; the
    // same module sets it (none: they keep their template's look).
    std::weak_ptr<SubControllerThemes> Themes;

    bool IsInternalSubscribed() const { return _isInternalSubscribed; }

protected:
    void OnInitialize(const std::shared_ptr<VaneUI::Banners::BannerData>& bannerData) override;
    void OnShow() override { InternalSubscribe(); }
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    virtual void OnClick() = 0;
    virtual void InternalSubscribe() { _isInternalSubscribed = true; }
    virtual void InternalUnsubscribe() { _isInternalSubscribed = false; }
    void OnDestroy() override;

private:
    bool _isInternalSubscribed = false;
    Base::Subscription _click;
};

} // namespace Corvane::Tallyrun::Events::Core
