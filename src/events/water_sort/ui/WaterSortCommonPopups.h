#pragma once

#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/water_sort/analytics/WaterSortAnalyticsSource.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "ui/windows/IWindowsManager.h"

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace Corvane::Tallyrun::Events::WaterSort {

// A framework popup TVc opened with its settings over the framework's
// windows; with `animated` false the popup's own next question about its
// animation answers false. False when no window opened.
template <typename TVc, typename TSettings>
bool OpenCommonPopup(Core::SubControllerUi& ui, const TSettings& settings, bool animated) {
    VaneUI::IWindowsManager* manager = ui.GetWindowsManager();
    if (!manager) {
        return false;
    }
    if (!animated) {
        ui.SetOffIsAnimatedOnce();
    }
    if (!manager->template Open<TVc>(settings, true)) {
        ui.ResetIsAnimatedOnce();
        return false;
    }
    return true;
}

// The tutorial's and reward popup's shared settings: their texts, click,
// translator, reports and sorting.
template <typename Settings>
void SubControllerUi::FillSliderSettings(Settings& s, IWaterSortEvent& ev, std::string_view titleKey) const {
    const std::uint32_t id = ev.EventId();
    s.LocalizedTitle = Text(id, titleKey);
    s.LocalizedButtonNext = Text(id, "um_sort_continue");
    s.LocalizedButtonDone = Text(id, "um_sort_ok");
    SubControllerSounds& sounds = _controller->Sounds();
    s.SoundClick = [&sounds] { sounds.SoundClick(); };
    Core::SubControllerLocalization* texts = _controller->Localization();
    s.Translator = [texts, id](const std::string& key) {
        const bool arabic = texts && texts->IsArabic();
        std::string text =
            texts ? texts->GetTranslation(key, WaterSortConstants::EventTypeId, id, true, false).value_or("")
                  : "";
        return std::pair{std::move(text), arabic};
    };
    if (const WaterSortAnalyticsSource* reports = ev.Reports()) {
        s.AnalyticsEventMeta = reports->AnalyticsMeta();
        s.Segment = reports->MetaData().Segment;
    }
    if (const Core::SubControllerUi* ui = FrameworkUi()) {
        std::tie(s.IsOverrideSorting, s.SortingIndex) = ui->GetOverrideSettings();
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
