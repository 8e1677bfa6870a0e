// The module's reward popup and the closing of its finish popups.
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/ui/WaterSortCommonPopups.h"

#include <any>

namespace Corvane::Tallyrun::Events::WaterSort {

// `placement` takes no part in this popup; it is in the signature for the interface's overload,
// which comes here with `startIndex` 0.
bool SubControllerUi::OpenRewardPopup(IWaterSortEvent& ev, const std::string& /*placement*/,
                                      std::function<void()> onOpen, std::function<void()> onClosed,
                                      bool animated, int startIndex) {
    Core::SubControllerUi* ui = FrameworkUi();
    if (!ui || !ev.IsCanShowFullUi()) {
        return false;
    }
    const auto bytes = ResourceAsset(ev, &WaterSortEventBundleData::RewardsPath);
    const auto pages = WaterSortEventAssets::ReadOptional(bytes, &WaterSortEventAssets::ReadRewardPages);
    // The solo award page is the one page this popup shows, so page data without it is treated
    // like a missing asset.
    if (!pages || !pages->AwardPageSolo) {
        return false;
    }
    Core::CommonRewardPopupSettings s;
    s.ScreenId = "g_event_reward";
    FillSliderSettings(s, ev, "um_sort_finish_win_title");
    // The list holds one template, so 0 is the one index that names a page. `_awardLooks` is read
    // now: looks set later do not reach a popup already built.
    s.PagesTemplates = {_templates.AwardPage(ev.EventId(), ev.BundleData()->RewardsPath,
                                             *pages->AwardPageSolo, Pictures(ev), _awardLooks,
                                             _controller->AwardsHandle())};
    // This list runs parallel to `PagesTemplates`: entry 0 here belongs to page 0 there, so a
    // second page would need a second entry. `std::any` gives its value back only as the exact
    // type stored, so a change of `AwardId`'s type must be matched where it is read.
    s.SpecificPagesObjects = {std::any(ev.AwardId())};
    s.OnOpen = std::move(onOpen);
    s.OnClosed = std::move(onClosed);
    s.StartIndex = startIndex;
    // The framework's answer: a caller told true waits for a close that
    // would never come.
    return OpenCommonPopup<Core::CommonRewardPopupVc>(*ui, s, animated);
}

// Asks for both popup types to close, because nothing here records which of the two was opened.
// Without a framework UI or window manager it does nothing.
void SubControllerUi::CloseFinishPopup() {
    Core::SubControllerUi* ui = FrameworkUi();
    VaneUI::IWindowsManager* manager = ui ? ui->GetWindowsManager() : nullptr;
    if (manager) {
        manager->Close<Core::CommonFinishPopupVc>(true);
        manager->Close<Core::CommonRewardPopupVc>(true);
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
