#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/popups/CommonTextSlider.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {
class CommonEventsThemedColorList;
class SubControllerThemes;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Preparation {

// A page of the holiday's tutorial popup: its looks take the event's theme
// colours as it shows.
class EventPreparationTutorialSliderPage : public Core::CommonTutorialSliderPage {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationTutorialSliderPage>& d);

    Engine::Handle<Core::CommonEventsThemedColorList> _commonEventsThemedColorList;
    // The framework's looks (none, or gone: the looks keep the template's).
    std::function<std::weak_ptr<Core::SubControllerThemes>()> _themes;

    float ShowAndGetHeight() override;
    using Core::CommonTutorialSliderPage::ShowAndGetHeight;
};

} // namespace Corvane::Tallyrun::Events::Preparation
