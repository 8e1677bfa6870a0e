#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"
#include "ui/elements/gradients/VaneGradientPoint.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::Core {

// The gradient promo's module content: told its event, it fills itself and
// says how tall it is; AfterHide runs after a real close.
class CommonPromoPopupWithGradientContent : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonPromoPopupWithGradientContent>& d) {
        d.Base<Engine::Behaviour>().Reference(&CommonPromoPopupWithGradientContent::_rt);
    }
    Engine::Handle<Engine::RectTransform> _rt;
    std::uint32_t EventId = 0;

    virtual void SetEventId(std::uint32_t eventId) { EventId = eventId; }
    virtual float ShowAndGetHeight() = 0;
    virtual void AfterHide() {}
};

// A picture the module draws behind the whole gradient body. The popup
// tells it its event and shows it once placed; it never calls AfterHide.
class CommonPromoPopupWithGradientBackground : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonPromoPopupWithGradientBackground>& d) {
        d.Base<Engine::Behaviour>().Reference(&CommonPromoPopupWithGradientBackground::_rt);
    }
    Engine::Handle<Engine::RectTransform> _rt;
    std::uint32_t EventId = 0;

    virtual void SetEventId(std::uint32_t eventId) { EventId = eventId; }
    virtual void Show() {}
    virtual void AfterHide() {}
};

// What a module gives the gradient promo. ScreenId: see CommonPopupFamily.
// Templates are the module's and outlive the opening; a missing content
// gives a content block 220 high, a missing background none. Points given
// to a template with a multi-point gradient replace the two colours.
struct CommonPromoPopupWithGradientSettings {
    std::optional<std::string> ScreenId;
    std::string LocalizedTitle, LocalizedText, LocalizedPlayButton;
    Engine::Color GradientColorTop, GradientColorBottom, ButtonShadowColor;
    std::function<void()> OnOpen;
    std::function<void()> OnPlayPressed, OnClosePressed;
    std::function<void()> OnClosed;
    std::function<void()> SoundClick;
    const CommonPromoPopupWithGradientContent* PopupContentTemplate = nullptr;
    Analytics::AnalyticsEventMeta AnalyticsEventMeta{"", 0, "", ""};
    std::uint32_t Segment = 0;
    Analytics::AnalyticsParameters Additions;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    std::string OpenPlacement;
    // The short form of the record always has the cross.
    bool NeedCloseButton = true;
    std::string LocalizedOkButton;
    std::function<void()> OnOkPressed;
    const CommonPromoPopupWithGradientBackground* PopupBackgroundTemplate = nullptr;
    std::vector<UiElements::VaneGradientPoint> GradientPoints;
    float GradientAngle = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
