#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"
#include "events/framework/ui/popups/CommonTextSlider.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// What a module gives a slider popup (tutorial or reward): one template per
// page in order (the module's, outliving the opening), a translator of the
// pages' keys, optional data for page i at index i, and the page it opens
// on (brought into the pages). ScreenId: see CommonPopupFamily; the
// placement reported is "ge_screen" when none is given.
template <typename Page> struct CommonSliderPopupSettings {
    std::optional<std::string> ScreenId;
    std::string LocalizedTitle;
    std::string LocalizedButtonNext, LocalizedButtonDone;
    std::vector<const Page*> PagesTemplates;
    std::function<void()> OnOpen;
    std::function<void(int)> OnPageChanged;
    std::function<void()> OnClosed;
    // On each page move and on the closing press.
    std::function<void()> SoundClick;
    GetTutorialSlideTranslation Translator;
    Analytics::AnalyticsEventMeta AnalyticsEventMeta{"", 0, "", ""};
    std::uint32_t Segment = 0;
    Analytics::AnalyticsParameters Additions;
    int StartIndex = 0;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    std::vector<std::any> SpecificPagesObjects;
    std::optional<std::string> OpenPlacement;
};

using CommonTutorialPopupSettings = CommonSliderPopupSettings<CommonTutorialSliderPage>;
class CommonRewardSliderPage;
using CommonRewardPopupSettings = CommonSliderPopupSettings<CommonRewardSliderPage>;

} // namespace Corvane::Tallyrun::Events::Core
