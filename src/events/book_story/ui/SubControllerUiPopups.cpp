#include "events/book_story/ui/SubControllerUiPopups.h"

#include "events/book_story/BookStoryConstants.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/packages/PackagesController.h"
#include "events/book_story/ui/BookPlaceholderScreenVc.h"
#include "events/book_story/ui/SubControllerUi.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupSettings.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "ui/windows/IWindowsManager.h"

#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using PackageType = Core::Records::EventPackageType;
using PromoType = EventsBookStoryPromoPopupType;

bool IsEnded(BookStoryEventState state) {
    return state == BookStoryEventState::Finished || state == BookStoryEventState::Disappeared ||
           state == BookStoryEventState::DisappearedFromConfig;
}

} // namespace

bool SubControllerUiPopups::IsEventPopup(const VaneUI::IWindowController* window) {
    return dynamic_cast<const Core::CommonTutorialPopupVc*>(window) ||
           dynamic_cast<const Core::CommonFinishPopupVc*>(window) ||
           dynamic_cast<const Core::CommonRewardPopupVc*>(window) ||
           dynamic_cast<const Core::CommonAvatarPromotionPopupVc*>(window) ||
           dynamic_cast<const Core::CommonAvatarRewardPopupVc*>(window) ||
           dynamic_cast<const Core::CommonPromoPopupVc*>(window) ||
           dynamic_cast<const Core::CommonPromoPopupWithGradientVc*>(window);
}

bool SubControllerUiPopups::IsEventPopupOrScreenOnTop() const {
    VaneUI::IWindowsManager* windows = _ui.Windows();
    const VaneUI::WindowControllerPtr top = windows ? windows->GetTop() : nullptr;
    return top && (IsEventPopup(top.get()) || dynamic_cast<const BookPlaceholderScreenVc*>(top.get()));
}

bool SubControllerUiPopups::TryShowPopup(std::function<void()> onPopupClosed) {
    if (IsEventPopupOrScreenOnTop()) {
        return false;
    }
    return TryShowPromo(std::move(onPopupClosed));
}

bool SubControllerUiPopups::TryShowPromo(std::function<void()> onPopupClosed) {
    // A copy: opening a popup may change the list.
    for (BookStoryEvent* event : _ui.Events()) {
        PackagesController& packages = event->Packages();
        EventProgressDataController& data = event->Progress().Data();
        if (event->Progress().State() != BookStoryEventState::Active ||
            !packages.IsPackageDownloaded(PackageType::Resources) || !packages.IsPackageDownloaded(PackageType::Levels) ||
            data.IsPromoPopupShown() || data.IsEventScreenShown() || event->IsRemoved() || event->IsSkipped()) {
            continue;
        }
        if (OpenPromoPopup(*event, "g_startscreen", {}, onPopupClosed, true)) {
            return true;
        }
    }
    return false;
}

bool SubControllerUiPopups::OpenPromoPopup(BookStoryEvent& event, const std::string& placement,
                                           std::function<void()> onOpen, std::function<void()> onClosed,
                                           bool animated) {
    VaneUI::IWindowsManager* windows = _ui.Windows();
    const auto data = event.Packages().GetResourcesData();
    if (!windows || !data || IsEventPopupOrScreenOnTop()) {
        return false;
    }
    // The gradient form comes with its content.
    if (data->PromoPopupType != PromoType::Default && data->PromoPopupType != PromoType::DefaultWithCloseButton) {
        return false;
    }
    PackagesController& packages = event.Packages();
    if (!packages.TryAddThemesSettings(PackageType::Resources) ||
        !packages.TryAddLocalizationSettings(PackageType::Resources)) {
        return false;
    }
    const std::uint32_t id = event.EventId();
    const auto removeSets = [this, id] {
        if (BookStoryEvent* found = _ui.Event(id)) {
            found->RemoveSettings(BookSettingsKind::Themes, PackageType::Resources);
            found->RemoveSettings(BookSettingsKind::Localization, PackageType::Resources);
        }
    };
    const auto close = [this, removeSets] {
        _ui.PlayClickSound();
        removeSets();
    };
    Core::CommonPromoPopupSettings s;
    s.ScreenId = SubControllerUi::PromoPlacement;
    s.EventType = Constants::EventTypeId;
    s.LocalizedTitle = _ui.Text(id, "um_book_title");
    s.LocalizedText = _ui.Text(id, "um_book_promo_popup_text");
    s.LocalizedPlayButton = _ui.Text(id, "um_book_play_now");
    s.LocalizedOkButton = _ui.Text(id, "um_book_ok");
    s.OnOpen = std::move(onOpen);
    s.OnClosed = [this, onClosed = std::move(onClosed)] {
        _promoEventState.Reset();
        if (onClosed) {
            onClosed();
        }
    };
    s.OnPlayPressed = [this, id] {
        _ui.PlayClickSound();
        if (BookStoryEvent* found = _ui.Event(id)) {
            found->Onboarding().PromoPopupClick();
            _ui.TryOpenEventScreenFromPromoPopup(*found);
        }
    };
    s.OnOkPressed = close;
    s.OnClosePressed = close;
    s.AnalyticsEventMeta = event.AnalyticsMeta();
    s.Segment = event.Progress().ContentSegment();
    s.OpenPlacement = placement;
    s.FinishDateTime = Core::Records::DateTimeExt::FromUnixTimestamp(event.Progress().FinishTime());
    s.LocDKey = "um_book_timer_d";
    s.LocHKey = "um_book_timer_h";
    s.LocMKey = "um_book_timer_m";
    s.LocSKey = "um_book_timer_s";
    s.NeedCloseButton = data->PromoPopupType == PromoType::DefaultWithCloseButton;
    if (Core::SubControllerUi* framework = _ui.FrameworkUi()) {
        std::tie(s.IsOverrideSorting, s.SortingIndex) = framework->GetOverrideSettings();
        if (!animated) {
            framework->SetOffIsAnimatedOnce();
        }
    }
    if (!windows->Open<Core::CommonPromoPopupVc, Core::CommonPromoPopupSettings>(s, true)) {
        removeSets();
        return false;
    }
    event.Progress().Data().SetIsPromoPopupShown(true);
    // An event that ends under its promo takes the popup with it, at once.
    _promoEventState = event.StateChanged().Subscribe([this](BookStoryEventState state) {
        if (!IsEnded(state)) {
            return;
        }
        _promoEventState.Reset();
        if (VaneUI::IWindowsManager* manager = _ui.Windows()) {
            if (Core::SubControllerUi* framework = _ui.FrameworkUi()) {
                framework->SetOffIsAnimatedOnce();
            }
            manager->Close<Core::CommonPromoPopupVc>(true);
        }
    });
    return true;
}

void SubControllerUiPopups::ClosePopups() {
    VaneUI::IWindowsManager* windows = _ui.Windows();
    while (windows) {
        const VaneUI::WindowControllerPtr top = windows->GetTop();
        if (!top || !IsEventPopup(top.get()) || !windows->CloseTopmost(true)) {
            return;
        }
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
