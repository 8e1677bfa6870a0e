/*
 * Chooses which book popup is due and opens it through the windows manager. TryShowPopup copies
 * the event list and runs the promo, win and lose passes in turn, ending at the first that opens a
 * window. An opening checks the content in the event's Resources package, adds the theme and
 * localization sets, then hands the window its settings and callbacks. The callbacks run after the
 * opening method has returned, so they keep the event id and look the event up again. The shown
 * flags are written when a window opens, not before, so a failed attempt can be repeated; the sets
 * it added are taken off again.
 */
#include "events/book_story/ui/SubControllerUiPopups.h"

#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/book_story/packages/PackagesController.h"
#include "events/book_story/ui/BookPopupContents.h"
#include "events/book_story/ui/SubControllerUi.h"
#include "events/book_story/ui/screen/EventsBookStoryScreenController.h"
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

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using PackageType = Core::Records::EventPackageType;
using PromoType = EventsBookStoryPromoPopupType;
constexpr const char* StartScreen = "g_startscreen";

// Disappearing counts as an end just as finishing does, so an open promo also goes when its event
// drops out of the config.
bool IsEnded(BookStoryEventState state) {
    return state == BookStoryEventState::Finished || state == BookStoryEventState::Disappeared ||
           state == BookStoryEventState::DisappearedFromConfig;
}

} // namespace

// The test is by concrete window class, and a null window gives false because dynamic_cast of null
// is null. A new kind of event popup has to be added here, or the on-top guards and ClosePopups
// will treat it as a foreign window.
bool SubControllerUiPopups::IsEventPopup(const VaneUI::IWindowController* window) {
    return dynamic_cast<const Core::CommonTutorialPopupVc*>(window) ||
           dynamic_cast<const Core::CommonFinishPopupVc*>(window) ||
           dynamic_cast<const Core::CommonRewardPopupVc*>(window) ||
           dynamic_cast<const Core::CommonAvatarPromotionPopupVc*>(window) ||
           dynamic_cast<const Core::CommonAvatarRewardPopupVc*>(window) ||
           dynamic_cast<const Core::CommonPromoPopupVc*>(window) ||
           dynamic_cast<const Core::CommonPromoPopupWithGradientVc*>(window);
}

// False also when there is no windows manager or no window at all, so callers still have to test
// the manager before they open anything.
bool SubControllerUiPopups::IsEventPopupOnTop() const {
    VaneUI::IWindowsManager* windows = _ui.Windows();
    const VaneUI::WindowControllerPtr top = windows ? windows->GetTop() : nullptr;
    return top && IsEventPopup(top.get());
}

// The wider guard, for popups that must not cover the book screen. The rewards popup uses the
// narrower IsEventPopupOnTop and can therefore open over that screen.
bool SubControllerUiPopups::IsEventPopupOrScreenOnTop() const {
    VaneUI::IWindowsManager* windows = _ui.Windows();
    const VaneUI::WindowControllerPtr top = windows ? windows->GetTop() : nullptr;
    return top &&
           (IsEventPopup(top.get()) || dynamic_cast<const EventsBookStoryScreenController*>(top.get()));
}

std::pair<bool, int> SubControllerUiPopups::GetPopupsOverrideSettings() const {
    Core::SubControllerUi* framework = _ui.FrameworkUi();
    auto pair = framework ? framework->GetOverrideSettings() : std::pair{false, 0};
    // The index is raised only while the override is on: with a setting of 5, {true, 100} becomes
    // {true, 105}, while {false, 0} is returned as it is.
    if (pair.first && _ui.Controller()) {
        pair.second += _ui.Controller()->Settings().AdditionalValueForPopupsSortingIndex;
    }
    return pair;
}

// Texts and colours are looked up by event id through these sets, so this has to succeed before a
// popup's settings are filled. Localization is tried only after the themes were added.
bool SubControllerUiPopups::AddSets(BookStoryEvent& event) const {
    PackagesController& packages = event.Packages();
    return packages.TryAddThemesSettings(PackageType::Resources) &&
           packages.TryAddLocalizationSettings(PackageType::Resources);
}

// Takes the id instead of the event because popup callbacks call it later; when the event is no
// longer found there is nothing to do.
void SubControllerUiPopups::RemoveSets(std::uint32_t eventId) const {
    if (BookStoryEvent* found = _ui.Event(eventId)) {
        found->RemoveSettings(BookSettingsKind::Themes, PackageType::Resources);
        found->RemoveSettings(BookSettingsKind::Localization, PackageType::Resources);
    }
}

bool SubControllerUiPopups::TryShowPopup(std::function<void()> onPopupClosed) {
    if (IsEventPopupOrScreenOnTop()) {
        return false;
    }
    if (EventsBookStoryController* controller = _ui.Controller()) {
        // Runs before the list is read, so the passes below see the events as this call leaves
        // them.
        controller->Processor().HideAutoFinishedByTimeEvents();
    }
    // A copy: opening a popup may change the list.
    const std::vector<BookStoryEvent*> events = _ui.Events();
    // Short-circuiting keeps it to one popup: a later pass runs only if the earlier ones opened
    // nothing. The callback is passed by reference and copied by whichever popup takes it, so it
    // is still intact for the next pass.
    return TryShowPromo(events, onPopupClosed) || TryShowWin(events, onPopupClosed) ||
           TryShowLose(events, onPopupClosed);
}

bool SubControllerUiPopups::TryShowPromo(const std::vector<BookStoryEvent*>& events,
                                         const std::function<void()>& onPopupClosed) {
    for (BookStoryEvent* event : events) {
        PackagesController& packages = event->Packages();
        EventProgressDataController& data = event->Progress().Data();
        // Both packages must be downloaded: the popup draws on Resources, and its play button goes
        // on to the event screen. A player who has already seen that screen gets no promo.
        if (event->Progress().State() != BookStoryEventState::Active ||
            !packages.IsPackageDownloaded(PackageType::Resources) ||
            !packages.IsPackageDownloaded(PackageType::Levels) || data.IsPromoPopupShown() ||
            data.IsEventScreenShown() || event->IsRemoved() || event->IsSkipped()) {
            continue;
        }
        // A promo that fails to open does not end the pass; the next event gets its turn.
        if (OpenPromoPopup(*event, StartScreen, {}, onPopupClosed, true)) {
            return true;
        }
    }
    return false;
}

bool SubControllerUiPopups::TryShowWin(const std::vector<BookStoryEvent*>& events,
                                       const std::function<void()>& onPopupClosed) {
    for (BookStoryEvent* event : events) {
        if (!event->Progress().IsCompletedState()) {
            continue;
        }
        // The avatar reward is tried whenever the rewards popup returns false, whether that popup
        // was shown earlier or could not open now. On a later call the same event can thus move on
        // from its rewards to its avatar.
        if (TryOpenWinPopup(*event, StartScreen, onPopupClosed) ||
            TryOpenRewardAvatarPopup(*event, StartScreen, true)) {
            return true;
        }
    }
    return false;
}

bool SubControllerUiPopups::TryOpenWinPopup(BookStoryEvent& event, const std::string&,
                                            const std::function<void()>& onPopupClosed) {
    const std::uint32_t id = event.EventId();
    // Both conditions are tested here as well as in TryShowWin, because this method is public and
    // can be called without that pass.
    if (!event.Progress().IsCompletedState() || event.Progress().Data().IsWinPopupShown()) {
        return false;
    }
    PackagesController& packages = event.Packages();
    const auto data = packages.GetResourcesData();
    if (!data) {
        return false;
    }
    const auto pages = packages.GetObjectWithValidation<EventsBookStoryRewardsSliderPages>(
        PackageType::Resources, data->RewardsPagesPath);
    const auto texts = packages.GetObject<JsonAsset>(PackageType::Resources, data->LocalizationTextFilesPath);
    const auto themes = packages.GetObject<JsonAsset>(PackageType::Resources, data->ThemesProviderPath);
    // Only the presence of the texts and themes is tested. AddSets stands last so that a missing
    // object returns before any set was added and leaves nothing to undo.
    if (!pages.Object || !texts.Object || !themes.Object || !AddSets(event)) {
        return false;
    }
    // No segment means an empty reward list, not a failure: the popup can still open with the
    // award page alone.
    const SegmentBalance* segment = event.Balance().Segment();
    const Rewards rewards = segment ? Rewards(segment->Rewards.begin(), segment->Rewards.end()) : Rewards{};
    // The flag is set from the window's open callback, so a popup that never opens stays due. The
    // event is looked up again since it may be gone by then.
    const auto onOpen = [this, id] {
        if (BookStoryEvent* found = _ui.Event(id)) {
            found->Progress().Data().SetIsWinPopupShown(true);
        }
    };
    // The opened id is cleared before the caller's callback runs; otherwise a popup opened from
    // that callback would have its own id wiped.
    const auto onClosed = [this, onPopupClosed] {
        _ui.SetOpenedEventId(std::nullopt);
        if (onPopupClosed) {
            onPopupClosed();
        }
    };
    if (OpenRewardsPopup(event, *pages.Object, rewards, onOpen, onClosed, true, 0)) {
        _ui.SetOpenedEventId(id);
        return true;
    }
    // OpenRewardsPopup leaves the sets in place when it fails, so they are taken off here.
    RemoveSets(id);
    return false;
}

// Each event that is due ends in one of two ways: its popup opens and FinishEvent runs when that
// popup closes, or no popup can open and a Finished event goes to FinishEvent at once.
bool SubControllerUiPopups::TryShowLose(const std::vector<BookStoryEvent*>& events,
                                        const std::function<void()>& onPopupClosed) {
    for (BookStoryEvent* event : events) {
        if (!event->CanShowFinishPopUpByTime()) {
            continue;
        }
        const std::uint32_t id = event->EventId();
        PackagesController& packages = event->Packages();
        const auto data = packages.GetResourcesData();
        bool opened = false;
        // Null when there is no resources data or no content for the popup; both lead to the path
        // without a popup below.
        const Core::CommonFinishPopupContent* content =
            data ? BookPopupContents::Content<Core::CommonFinishPopupContent>(
                       packages, data->FinishContentLosePath, BookPopupContents::FinishLose)
                 : nullptr;
        if (content &&
            packages.GetObject<JsonAsset>(PackageType::Resources, data->LocalizationTextFilesPath).Object &&
            packages.GetObject<JsonAsset>(PackageType::Resources, data->ThemesProviderPath).Object &&
            AddSets(*event)) {
            // The order matters: RemoveSets finds the event by id and does nothing once it is
            // gone, so it runs before FinishEvent. The caller's callback comes last, when the
            // event has been dealt with.
            const auto onClosed = [this, id, onPopupClosed] {
                _ui.SetOpenedEventId(std::nullopt);
                RemoveSets(id);
                if (BookStoryEvent* found = _ui.Event(id); found && _ui.Controller()) {
                    _ui.Controller()->Processor().FinishEvent(*found, false);
                }
                if (onPopupClosed) {
                    onPopupClosed();
                }
            };
            // Whether the rewards popup was shown decides the wording: the completed text if it
            // was, the lose text if not. The content template is the same in both cases.
            opened = OpenFinishPopup(*event, content, StartScreen, event->Progress().Data().IsWinPopupShown(),
                                     {}, onClosed);
            if (opened) {
                _ui.SetOpenedEventId(id);
                event->Progress().Data().SetIsFinishPopupShown(true);
                return true;
            }
            RemoveSets(id);
        }
        // A popup that cannot come is not waited for.
        if (event->Progress().State() == BookStoryEventState::Finished && _ui.Controller()) {
            // Only an event in the Finished state is ended here. One in another state is left as
            // it is and can be tried again on a later call; the loop goes on to the next event
            // either way.
            _ui.Controller()->Processor().FinishEvent(*event, false);
        }
    }
    return false;
}

bool SubControllerUiPopups::OpenPromoPopup(BookStoryEvent& event, const std::string& placement,
                                           std::function<void()> onOpen, std::function<void()> onClosed,
                                           bool animated) {
    VaneUI::IWindowsManager* windows = _ui.Windows();
    const auto data = event.Packages().GetResourcesData();
    // A promo type of None switches the promo off for this book. The on-top guard is repeated
    // because callers other than TryShowPopup can come straight here.
    if (!windows || !data || IsEventPopupOrScreenOnTop() || data->PromoPopupType == PromoType::None) {
        return false;
    }
    // Only WithGradient selects the gradient window. The other types share the default window and
    // differ just in whether it has a close button.
    const bool gradient = data->PromoPopupType == PromoType::WithGradient;
    const Core::CommonPromoPopupContent* content =
        gradient ? nullptr
                 : BookPopupContents::Content<Core::CommonPromoPopupContent>(
                       event.Packages(), data->PromoContentPath, BookPopupContents::Promo);
    const Core::CommonPromoPopupWithGradientContent* gradientContent =
        gradient
            ? BookPopupContents::Content<Core::CommonPromoPopupWithGradientContent>(
                  event.Packages(), data->PromoWithGradientContentPath, BookPopupContents::PromoWithGradient)
            : nullptr;
    // Exactly one of the two contents was asked for, so only that one is tested; the cast to void
    // gives the two pointer types a common type. The sets are added only once the content is known
    // to exist.
    if ((gradient ? static_cast<const void*>(gradientContent) : content) == nullptr || !AddSets(event)) {
        return false;
    }
    const std::uint32_t id = event.EventId();
    // Serves the OK button and the close button alike. The play callback below does not take the
    // sets off, as it leads on to the event screen.
    const auto close = [this, id] {
        _ui.PlayClickSound();
        RemoveSets(id);
    };
    const auto play = [this, id] {
        _ui.PlayClickSound();
        if (BookStoryEvent* found = _ui.Event(id)) {
            found->Onboarding().PromoPopupClick();
            _ui.TryOpenEventScreenFromPromoPopup(*found);
        }
    };
    // The subscription goes first, so a later end of the event no longer tries to close this
    // popup, and a promo opened from onClosed keeps the subscription it makes for itself.
    auto closed = [this, onClosed = std::move(onClosed)] {
        _promoEventState.Reset();
        if (onClosed) {
            onClosed();
        }
    };
    const auto [overrideSorting, sortingIndex] = GetPopupsOverrideSettings();
    // Has to be requested before Open, because it is meant for the window that opens next.
    if (!animated) {
        if (Core::SubControllerUi* framework = _ui.FrameworkUi()) {
            framework->SetOffIsAnimatedOnce();
        }
    }
    bool opened = false;
    if (gradient) {
        const PromoColors colors = GetPromoPopupColors(event);
        Core::CommonPromoPopupWithGradientSettings s;
        s.ScreenId = SubControllerUi::PromoPlacement;
        s.LocalizedTitle = _ui.Text(id, "um_book_title");
        s.LocalizedText = _ui.Text(id, "um_book_promo_popup_text");
        s.LocalizedPlayButton = _ui.Text(id, "um_book_play_now");
        s.GradientColorTop = colors.Top;
        s.GradientColorBottom = colors.Bottom;
        s.ButtonShadowColor = colors.ButtonShadow;
        s.OnOpen = std::move(onOpen);
        s.OnClosed = std::move(closed);
        s.OnPlayPressed = play;
        s.OnClosePressed = close;
        s.PopupContentTemplate = gradientContent;
        s.AnalyticsEventMeta = event.AnalyticsMeta();
        s.Segment = event.Progress().ContentSegment();
        s.OpenPlacement = placement;
        s.IsOverrideSorting = overrideSorting;
        s.SortingIndex = sortingIndex;
        opened =
            windows->Open<Core::CommonPromoPopupWithGradientVc, Core::CommonPromoPopupWithGradientSettings>(
                s, true) != nullptr;
    } else {
        Core::CommonPromoPopupSettings s;
        s.ScreenId = SubControllerUi::PromoPlacement;
        s.EventType = Constants::EventTypeId;
        s.LocalizedTitle = _ui.Text(id, "um_book_title");
        s.LocalizedText = _ui.Text(id, "um_book_promo_popup_text");
        s.LocalizedPlayButton = _ui.Text(id, "um_book_play_now");
        s.LocalizedOkButton = _ui.Text(id, "um_book_ok");
        s.OnOpen = std::move(onOpen);
        s.OnClosed = std::move(closed);
        s.OnPlayPressed = play;
        s.OnOkPressed = close;
        s.OnClosePressed = close;
        s.PopupContentTemplate = content;
        s.AnalyticsEventMeta = event.AnalyticsMeta();
        s.Segment = event.Progress().ContentSegment();
        s.OpenPlacement = placement;
        s.FinishDateTime = Core::Records::DateTimeExt::FromUnixTimestamp(event.Progress().FinishTime());
        // The timer is given localization keys, unlike the title and buttons above, which get
        // finished texts.
        s.LocDKey = "um_book_timer_d";
        s.LocHKey = "um_book_timer_h";
        s.LocMKey = "um_book_timer_m";
        s.LocSKey = "um_book_timer_s";
        s.NeedCloseButton = data->PromoPopupType == PromoType::DefaultWithCloseButton;
        s.IsOverrideSorting = overrideSorting;
        s.SortingIndex = sortingIndex;
        opened = windows->Open<Core::CommonPromoPopupVc, Core::CommonPromoPopupSettings>(s, true) != nullptr;
    }
    if (!opened) {
        // The shown flag has not been set yet, so the promo stays due for a later call.
        RemoveSets(id);
        return false;
    }
    event.Progress().Data().SetIsPromoPopupShown(true);
    FollowPromoEvent(event, gradient);
    return true;
}

// Assigning the subscription replaces the one of an earlier promo, so a single event is followed
// at a time. The form is remembered because the window is closed by its class.
void SubControllerUiPopups::FollowPromoEvent(BookStoryEvent& event, bool gradient) {
    // An event that ends under its promo takes the popup with it, at once.
    _promoEventState = event.StateChanged().Subscribe([this, gradient](BookStoryEventState state) {
        // Other state changes are ignored and the subscription stays in place for the next one.
        if (!IsEnded(state)) {
            return;
        }
        _promoEventState.Reset();
        if (VaneUI::IWindowsManager* manager = _ui.Windows()) {
            if (Core::SubControllerUi* framework = _ui.FrameworkUi()) {
                // Requested before the close, so that the popup vanishes without playing its
                // animation.
                framework->SetOffIsAnimatedOnce();
            }
            if (gradient) {
                manager->Close<Core::CommonPromoPopupWithGradientVc>(true);
            } else {
                manager->Close<Core::CommonPromoPopupVc>(true);
            }
        }
    });
}

// All or nothing: the three colours are returned together, or none of them is.
SubControllerUiPopups::PromoColors SubControllerUiPopups::GetPromoPopupColors(BookStoryEvent& event) {
    PromoColors found;
    std::string missing;
    if (!event.Packages().TryAddThemesSettings(PackageType::Resources)) {
        // Without a theme no key can be looked up, so this reason takes the place of the list of
        // missing colours.
        missing = "themes_provider_null";
    } else {
        const std::uint32_t id = event.EventId();
        // A missing key is noted and a clear colour stands in, so that all three keys are tried
        // and one report can name every gap.
        const auto color = [&](std::string_view key, std::string_view token) {
            const auto value = _ui.ThemeColor(id, key);
            if (!value) {
                missing.append(token).append(",");
            }
            return value.value_or(Engine::Color::clear());
        };
        found.Top = color("um_event_bookstory_promopopup_gradient_top", "gradient_top");
        found.Bottom = color("um_event_bookstory_promopopup_gradient_bottom", "gradient_bottom");
        found.ButtonShadow = color("um_event_bookstory_promopopup_button_shadow", "button_shadow");
        if (!missing.empty()) {
            // Drops the trailing comma. With the top colour and the shadow missing,
            // "gradient_top,button_shadow," becomes "promo popup. has no values for:
            // gradient_top,button_shadow".
            missing.pop_back();
            missing = "promo popup. has no values for: " + missing;
        }
    }
    if (missing.empty()) {
        return found;
    }
    EventsBookStoryAnalytics::GameHandledException(
        PackageType::Resources, Core::Analytics::ExceptionReason::invalid_value,
        "CommonEventThemesProviderSimpleScriptableStrings",
        "event_id:" + std::to_string(event.EventId()) + ". error: " + missing);
    // A fresh value instead of `found`, so colours that were present are dropped too and no
    // half-coloured gradient appears.
    return {};
}

void SubControllerUiPopups::ClosePopups() {
    VaneUI::IWindowsManager* windows = _ui.Windows();
    // The manager pointer does not change, so the loop ends only through the return inside.
    while (windows) {
        const VaneUI::WindowControllerPtr top = windows->GetTop();
        // The top window is read afresh on each pass. A close that is refused ends the loop, which
        // would otherwise meet the same window forever.
        if (!top || !IsEventPopup(top.get()) || !windows->CloseTopmost(true)) {
            return;
        }
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
