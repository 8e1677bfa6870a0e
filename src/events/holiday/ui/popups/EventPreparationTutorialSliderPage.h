#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/popups/CommonTextSlider.h"

namespace Corvane::Tallyrun::Events::Core {
class CommonEventsThemedColorList;
}

namespace Corvane::Tallyrun::Events::Preparation {

// A page of the holiday's tutorial popup: its looks take the event's theme
// colours as it shows.
class EventPreparationTutorialSliderPage : public Core::CommonTutorialSliderPage {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationTutorialSliderPage>& d);

    Engine::Handle<Core::CommonEventsThemedColorList> _commonEventsThemedColorList;

    float ShowAndGetHeight() override;
    using Core::CommonTutorialSliderPage::ShowAndGetHeight;
};

} // namespace Corvane::Tallyrun::Events::Preparation
