/*
 * Supplies an event's texts and colours to the shared screens and opens, fills and closes the
 * event's own screen. A usual open passes the refusal checks and goes to the event's held opener,
 * with the internal open as a callback; the open before the result screen calls the internal open
 * directly. That step reads the layout, builds the settings from the race's record, binds the
 * callbacks and opens the window. Two member flags, set before each open, tell it where the screen
 * came from.
 */
#include "events/croco_quest/ui/SubControllerUi.h"

#include "base/Format.h"
#include "core/log/Logging.h"
#include "core/runtime/CTime.h"
#include "engine/ColorUtility.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/croco_quest/records/CrocoQuestCommonData.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/records/CrocoQuestEventData.h"
#include "events/croco_quest/ui/picture/CrocoQuestScreenScrollSettings.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenOpener.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenVc.h"
#include "events/framework/api/EventActionSheetData.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/common/ICommonEventBundles.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/records/MasterConfigRules.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/framework/ui/themes/ThemeColourTable.h"
#include "events/framework/ui/windows/EventKitScreenOpening.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/widgets/VaneWidgetId.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

// The module's theme keys of the shared colour tables.
constexpr std::string_view ThemePrefix = "um_ev_croco_";

} // namespace

// Null unless the event exists, is not terminated and may show its full UI. A non-null result also
// proves that _controller is set, which is why callers go on to use _controller without a test.
std::shared_ptr<CrocoQuestEvent> SubControllerUi::ShownEvent(std::uint32_t eventId) const {
    auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    return ev && !ev->IsTerminated() && ev->IsCanShowFullUi() ? ev : nullptr;
}

std::optional<EventWinScreenData> SubControllerUi::GetWinScreenData(std::uint32_t eventId) {
    const auto ev = ShownEvent(eventId);
    if (!ev || !ev->UsesSequence()) {
        return std::nullopt;
    }
    // The error callback holds ev by reference, so it may be called only while this read runs.
    return Core::ReadThemeColours(
        _controller->Services().Themes, eventId, ThemePrefix, Core::WinScreenColours, "win screen",
        [&ev](std::string_view message) { CrocoQuestAnalytics::WinScreenDataError(*ev, message); });
}

std::shared_ptr<const Core::EventActionSheetData> SubControllerUi::GetActionSheetData(std::uint32_t eventId) {
    const auto ev = ShownEvent(eventId);
    if (!ev || !ev->Bundle() || !ev->Bundle()->UseCustomActionSheet) {
        return nullptr;
    }
    auto data = Core::ReadThemeColours(
        _controller->Services().Themes, eventId, ThemePrefix, Core::ActionSheetColours, "action sheet",
        [&ev](std::string_view message) { CrocoQuestAnalytics::ActionSheetDataError(*ev, message); });
    // Colours that could not be read end as null, the same answer as for an event with no custom
    // sheet.
    return data ? std::make_shared<const Core::EventActionSheetData>(*data) : nullptr;
}

// A missing controller, service or translation each gives an empty string, so a caller can test
// the result for emptiness instead of handling an error.
std::string SubControllerUi::Text(std::uint32_t eventId, const char* key, bool withFix) const {
    Core::SubControllerLocalization* texts = _controller ? _controller->Services().Localization : nullptr;
    return texts ? texts->GetTranslation(key, Constants::Module::EventTypeId, eventId, withFix, false)
                       .value_or("")
                 : std::string();
}

std::string SubControllerUi::GetAmountLocalized(std::uint32_t eventId, std::uint32_t amount) const {
    const std::string mask = Text(eventId, "um_croco_counter_mask", false);
    const std::string k = Text(eventId, "um_croco_counter_k", true);
    const std::string m = Text(eventId, "um_croco_counter_m", true);
    // Capped before the cast to a signed type: 3,000,000,000 becomes 2,147,483,647 instead of a
    // negative number.
    const int value = static_cast<int>(std::min<std::uint32_t>(amount, INT32_MAX));
    Core::SubControllerLocalization* texts = _controller ? _controller->Services().Localization : nullptr;
    if (const auto* app = texts ? texts->App() : nullptr) {
        return Core::LocalizationUtils::GetCounterFormatted(*app, value, mask, k, m, true);
    }
    return Core::LocalizationUtils::GetCounterFormatted(value, mask, k, m, true, ".");
}

void SubControllerUi::RemoveWidget(std::uint32_t eventId) {
    if (Core::SubControllerUi* ui = _controller ? _controller->Services().Ui : nullptr) {
        // The id joins the UI system's id, the event type and the event, so the request names this
        // event's widget alone.
        ui->OnTerminateWidgetRequest(
            VaneUI::Widgets::VaneWidgetId(ui->GetSystemId(), Constants::Module::EventTypeId, eventId));
    }
}

std::optional<std::string> SubControllerUi::GetEventTitle(std::uint32_t eventId) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    // Termination is not tested here, unlike in ShownEvent; the title depends only on whether the
    // full UI may show.
    if (!ev || !ev->IsCanShowFullUi()) {
        return std::nullopt;
    }
    return Text(eventId, "um_croco_title", true);
}

bool SubControllerUi::OpenEventScreen(std::uint32_t eventId, const std::string& placement) {
    const auto ev = _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
    // The false marks an open that did not come from a result card, so the screen's back action
    // leads to the start screen.
    return ev && TryOpenEventScreen(*ev, false, placement);
}

bool SubControllerUi::TryOpenEventScreen(CrocoQuestEvent& ev, bool fromWinScreen,
                                         const std::string& placement) {
    if (ev.ScreenRefusal()) {
        return false;
    }
    const CrocoQuestEventMetaData& meta = ev.MetaData();
    // A finished race can still be opened if it was completed; one that finished for another
    // reason is refused here, even when ScreenRefusal gave no objection.
    if (meta.GeneralStateEnum() == CrocoQuestGeneralState::Finished &&
        meta.FinishReasonEnum() != CrocoQuestFinishReason::Complete) {
        return false;
    }
    if (Core::SubControllerUi* ui = _controller->Services().Ui) {
        ui->SetCurrent(Constants::Module::EventTypeId, ev.EventId());
    }
    // Both flags are written on each open because this object serves one screen after another. A
    // pre-win mark left from an earlier open would otherwise reach the new screen's settings.
    _isOpenFromWinScreen = fromWinScreen;
    _isPreWinScreen = false;
    // The first callback opens the screen and the second leads to the start screen. The event
    // comes in as an argument, so the callback does not capture the ev reference.
    return Core::EventKit::TryOpenScreen<CrocoQuestEvent>(
        Opener(ev), _controller->Services().Ui, SoundClick(), 1,
        [this](CrocoQuestEvent& shown, const std::string& where) {
            return OpenEventScreenInternal(shown, where);
        },
        [this] {
            if (Core::SubControllerUi* ui = _controller->Services().Ui) {
                ui->OpenStartScreen();
            }
        },
        placement);
}

// Keeps one opener per event id and returns a reference into _openers. A later call may drop or
// replace that opener, so the reference should not be stored.
CrocoQuestEventScreenOpener& SubControllerUi::Opener(CrocoQuestEvent& ev) {
    // Openers of events gone for good go, unless one still waits.
    std::erase_if(_openers, [](const auto& entry) {
        return entry.second->Opener.Ev().IsTerminated() && !entry.second->Opener.IsWaitOnLoadingScreen();
    });
    // The lookup adds an empty slot for a new id, which the null test below then fills. The
    // address comparison catches an id whose event object has been replaced since the opener was
    // made.
    auto& held = _openers[ev.EventId()];
    if (!held || &held->Opener.Ev() != &ev) {
        held = std::make_unique<HeldOpener>(_controller->Processor().GetEvent(ev.EventId()));
        // The raw pointer stays valid when the map changes, because the opener lives in its own
        // heap object. The subscription is stored beside the opener so that the two go together.
        held->Terminated =
            ev.EventTerminated().Subscribe([opener = &held->Opener] { opener->OnTerminated(); });
    }
    return held->Opener;
}

// Fills in the data half of the settings. The layout, palette and callbacks are added afterwards
// by OpenEventScreenInternal.
CrocoQuestEventScreenSettings SubControllerUi::ScreenSettings(CrocoQuestEvent& ev,
                                                              const std::string& placement) {
    const std::uint32_t eventId = ev.EventId();
    CrocoQuestEventScreenSettings settings;
    settings.EventId = eventId;
    settings.Placement = placement;
    settings.Title = Text(eventId, "um_croco_title", true);
    settings.PlayText = Text(eventId, "um_croco_play", true);
    settings.OffersPlay = !ev.IsRaceComplete();
    const std::string mask = Text(eventId, "um_croco_progress_mask", false);
    // A mask that does not format gives an empty text, so a bad translation cannot stop the screen
    // from opening.
    const auto progress = [&mask](std::uint32_t done, std::uint32_t total) {
        try {
            return Base::Format(mask, done, total);
        } catch (const std::exception&) {
            return std::string();
        }
    };
    const CrocoQuestEventProgressController& race = ev.Progress();
    const CrocoQuestEventData& record = race.Record();
    // All three parts are needed: a diff, its mark that there is progress to show, and the earlier
    // standing to start from. If one is missing, the actual standing is drawn with no animation.
    const bool step =
        record.ProgressDiff && record.ProgressDiff->HasProgressToShowOnScreen && record.ProgressPrevious;
    // With a step due the picture starts from the standing before it.
    const CrocoQuestEventTotalProgressData* drawn =
        step ? record.ProgressPrevious.get() : record.ProgressActual.get();
    settings.Standing.Total = race.LevelsTotal();
    if (drawn) {
        settings.Standing.Completed = drawn->LevelsFinished;
        // The alive count includes the player, so 10 alive means 9 rivals. The test for 0 keeps
        // the unsigned subtraction from wrapping to 4,294,967,295.
        settings.Standing.Rivals = drawn->PlayersAliveCount > 0 ? drawn->PlayersAliveCount - 1 : 0;
        for (const auto& [key, letter] : drawn->EnemiesAlive) {
            settings.Standing.Shown.emplace_back(key, letter);
        }
    }
    // With no step the race's own count replaces the subtraction above, which falls one short once
    // the player is out: 5 alive without the player would give 4 rivals.
    if (!step) {
        // The player who lost stands out of the race's count.
        settings.Standing.Rivals = race.GetEnemiesAliveCount();
    }
    // Follows the drawn standing, not the newest one. If the previous standing had 3 of 7 levels
    // and the race now has 4, this text is made from 3 and 7, and ProgressAfter below from 4 and
    // 7.
    settings.Progress = progress(settings.Standing.Completed, race.LevelsTotal());
    settings.Players = progress(drawn ? drawn->PlayersAliveCount : 0, race.PlayersTotal());
    settings.LevelsLabel = Text(eventId, "um_croco_levels", true);
    settings.PlayersLabel = Text(eventId, "um_croco_players", true);
    if (step) {
        CrocoQuestScreenStep next;
        next.UserFailed = record.ProgressDiff->IsPlayerFailed;
        // The keys are copied out, so the settings keep them whatever later happens to the record.
        next.FailedKeys = std::vector<std::uint32_t>(record.ProgressDiff->EnemiesFailed.begin(),
                                                     record.ProgressDiff->EnemiesFailed.end());
        next.RealFailed = race.GetRealFailedEnemiesCount();
        next.ProgressAfter = progress(race.LevelsFinished(), race.LevelsTotal());
        next.PlayersAfter = progress(record.ProgressActual ? record.ProgressActual->PlayersAliveCount : 0,
                                     race.PlayersTotal());
        next.RivalsAfter = race.GetEnemiesAliveCount();
        settings.Step = std::move(next);
    }
    // An empty translation leaves the marker's own default name in place.
    if (const std::string me = Text(eventId, "um_croco_me", true); !me.empty()) {
        settings.Markers.UserName = me;
    }
    const auto finish = Core::Records::DateTimeExt::FromUnixTimestamp(ev.FinishDate());
    // A won race keeps counting down to the event's end; a time-out has none.
    if ((ev.IsActive() || ev.IsRaceComplete()) && Corvane::Core::CTime::Now() < finish) {
        settings.Finish = finish;
    }
    settings.Texts = _controller->Services().Localization;
    // Points into the controller, which therefore has to outlive the screen that uses these
    // settings.
    settings.Random = &_controller->RaceRandom();
    settings.TutorialDue = !_controller->CommonData().HasFlag(CrocoQuestCommonFlags::TutorialShown);
    std::tie(settings.IsOverrideSorting, settings.SortingIndex) = Sorting();
    settings.WithFade = _controller->Settings().UseOpenFade;
    return settings;
}

// The callbacks hold the event's id and look the event up on each call, because it can be gone
// while the screen is still open. Those that need the event then do nothing or return false. They
// also hold the controller as a raw pointer, and some hold this, so both must outlive the screen.
void SubControllerUi::BindScreenActions(CrocoQuestEventScreenSettings& settings, CrocoQuestEvent& ev) {
    CrocoQuestController* controller = _controller;
    const std::uint32_t eventId = ev.EventId();
    const auto found = [controller, eventId] { return controller->Processor().GetEvent(eventId); };
    settings.OnPlay = [found] {
        if (const auto shown = found()) {
            shown->Onboarding().ClickPlay();
            shown->RequestStartLevel();
        }
    };
    settings.OnShown = [found, placement = settings.Placement, controller] {
        const auto shown = found();
        if (!shown) {
            return;
        }
        shown->States().SetOpenState(true);
        shown->Onboarding().OpenEventScreen();
        CrocoQuestAnalytics::OnScreenShow(*shown, CrocoQuestAnalytics::ScreenType::ge_screen, placement);
        // The flag is set after the show report, so the first report still finds it unset. Later
        // showings find it set and skip the save.
        if (!shown->MetaData().HasFlag(CrocoQuestEventFlags::ScreenShown)) {
            shown->MetaData().SetFlag(CrocoQuestEventFlags::ScreenShown);
            controller->CommonData().SaveCommon();
        }
    };
    settings.OnHide = [found] {
        if (const auto shown = found()) {
            shown->States().SetOpenState(false);
        }
    };
    settings.SendAction = [found](std::string_view action) {
        if (const auto shown = found()) {
            CrocoQuestAnalytics::OnScreenAction(*shown, CrocoQuestAnalytics::ScreenType::ge_screen, action);
        }
    };
    settings.SoundClick = SoundClick();
    settings.PlaySound = [controller, eventId](const std::string& id) {
        if (const Core::CommonEventSoundsControllerSimple* sounds = controller->Services().Sounds) {
            sounds->PlaySound(eventId, id);
        }
    };
    // With the event gone this returns false and onClosed is dropped without being called, so the
    // caller has to go on from the false.
    settings.OpenTutorial = [this, found](std::function<void()> onClosed) {
        const auto shown = found();
        return shown && OpenTutorial(*shown, 0, std::move(onClosed), true);
    };
    // The flag lies in the controller's common data, not in the event's, so a tutorial seen in one
    // event is not due in the next. ScreenSettings reads it for TutorialDue.
    settings.MarkTutorialShown = [controller] {
        controller->CommonData().SetFlag(CrocoQuestCommonFlags::TutorialShown);
        controller->CommonData().SaveCommon();
    };
    // A finish popup shows once per finish: after the result screen's the
    // race's last step ends without one, and the start screen's turn does
    // not show this one again.
    settings.ShowRewards = [this, found](std::function<void()> onClosed) {
        const auto shown = found();
        if (!shown || shown->MetaData().HasFlag(CrocoQuestEventFlags::FinishPopupShown) ||
            _finishShownOnScreen.contains(shown->EventId())) {
            return false;
        }
        // The id is copied for the callback, which records the popup when it is called. Nothing is
        // recorded here, so the attempt alone does not count as a showing.
        const std::uint32_t id = shown->EventId();
        return OpenRewardPopup(
            *shown, [this, id] { _finishShownOnScreen.insert(id); }, std::move(onClosed), true);
    };
    settings.OpenStartScreen = [controller] {
        if (Core::SubControllerUi* ui = controller->Services().Ui) {
            ui->OpenStartScreen();
        }
    };
    // The flag is copied as the screen opens, so a later open that rewrites the member does not
    // change where this screen's back action leads.
    settings.OnBack = [controller, fromWinScreen = _isOpenFromWinScreen] {
        Core::SubControllerUi* ui = controller->Services().Ui;
        if (!ui) {
            return;
        }
        if (fromWinScreen) {
            ui->ReturnToWinScreen();
        } else {
            ui->OpenStartScreen();
        }
    };
}

// Skips the refusal and finish reason checks of TryOpenEventScreen as well as the opener, so a
// race that has just been lost can be shown here too. An early false leaves onDone uncalled.
bool SubControllerUi::TryOpenEventScreenFromPreWin(CrocoQuestEvent& ev, std::function<void()> onDone) {
    if (!_controller || !ev.IsCanShowFullUi()) {
        return false;
    }
    if (Core::SubControllerUi* ui = _controller->Services().Ui) {
        ui->SetCurrent(Constants::Module::EventTypeId, ev.EventId());
    }
    _isOpenFromWinScreen = false;
    _isPreWinScreen = true;
    return OpenEventScreenInternal(ev, "ge_screen", std::move(onDone));
}

// Needs _controller to be set, which both callers see to before they get here. Each false return
// comes before the race's record is touched, so a step that was due stays due for the next
// attempt.
bool SubControllerUi::OpenEventScreenInternal(CrocoQuestEvent& ev, const std::string& placement,
                                              std::function<void()> onAnimationDone) {
    Core::SubControllerUi* ui = _controller->Services().Ui;
    VaneUI::IWindowsManager* windows = ui ? ui->GetWindowsManager() : nullptr;
    if (!windows) {
        return false;
    }
    const auto scroll = ScreenLayout(ev);
    if (!scroll) {
        return false;
    }
    CrocoQuestEventScreenSettings settings = ScreenSettings(ev, placement);
    settings.Layout = scroll->Crocodiles;
    settings.Markers.Lines = scroll->Lines;
    // Emptied first so that the asset's colours replace any the settings start with instead of
    // being added after them.
    settings.Markers.Palette.clear();
    for (const std::string& colour : scroll->Palette) {
        // Checked as colours when read.
        settings.Markers.Palette.push_back(
            Engine::ColorUtility::TryParseHtmlString(colour).value_or(Engine::Color{}));
    }
    settings.MinimalFailedCountPerMove = scroll->MinimalFailedCountPerMove;
    // Has to follow ScreenSettings, because the OnShown callback copies the placement out of the
    // filled settings.
    BindScreenActions(settings, ev);
    settings.IsPreWinScreen = _isPreWinScreen;
    settings.PreWinScreenCallback = std::move(onAnimationDone);
    // From a result card the race stands over the result screen, which stays
    // drawn beneath its shade; back returns there. Elsewhere the screen it
    // came from goes, and the race stands on its own backdrop.
    settings.OverScreen = _isOpenFromWinScreen;
    if (windows->Open<CrocoQuestEventScreenVc>(settings, _isOpenFromWinScreen) == nullptr) {
        return false;
    }
    // Marked as the step starts, so a screen closed mid-step reopens on the
    // actual standing.
    if (settings.Step) {
        ev.Progress().SetProgressShownOnScreen();
    }
    return true;
}

// Null when the metadata carries no package data, so callers test the result before they use it.
const Core::Records::MasterConfigEventPackage* SubControllerUi::ResourcesPackage(const CrocoQuestEvent& ev) {
    const CrocoQuestEventMetaData& meta = ev.MetaData();
    return meta.PackagesData ? Core::Records::MasterConfigEventPackageExt::GetPackage(
                                   meta.PackagesData->Current, Core::Records::EventPackageType::Resources)
                             : nullptr;
}

std::optional<std::vector<std::uint8_t>> SubControllerUi::ResourceBytes(const CrocoQuestEvent& ev,
                                                                        const std::string& path) const {
    const auto* package = ResourcesPackage(ev);
    Core::ICommonEventBundles* bundles = _controller->Bundles();
    // The load is tried only with a package, a bundle service and a path all at hand. A missing
    // one gives an empty result, the same as having no asset.
    return package && bundles && !path.empty() ? bundles->LoadBytes(*package, ev.EventId(), path)
                                               : std::nullopt;
}

// Has three outcomes. Missing bytes give default settings and the screen opens, readable bytes
// give the asset's settings, and unreadable bytes give an empty result, on which
// OpenEventScreenInternal refuses to open.
std::optional<CrocoQuestScreenScrollSettings> SubControllerUi::ScreenLayout(CrocoQuestEvent& ev) {
    const auto* package = ResourcesPackage(ev);
    const auto bytes = ResourceBytes(ev, ev.Bundle() ? ev.Bundle()->ScreenSettingsPath : std::string());
    std::optional<CrocoQuestScreenScrollSettings> found;
    // Without the asset the screen keeps its own layout.
    if (!bytes) {
        found.emplace();
        return found;
    }
    const auto read = CrocoQuestScreenScrollSettingsAsset::Read(*bytes);
    if (read) {
        found.emplace(*read);
        return found;
    }
    // The insert succeeds only the first time for an id, so repeated attempts on a broken asset
    // send one report per event. Reading package here is sound because bytes are loaded only when
    // a package was found.
    if (_reportedScreenSettings.insert(ev.EventId()).second) {
        CrocoQuestAnalytics::PackageException(ev.AnalyticsMeta(), *package, read.Error().message,
                                              read.Error().reason ==
                                                      CrocoQuestScreenSettingsFailure::ParseError
                                                  ? Core::Analytics::ExceptionReason::parse_error
                                                  : Core::Analytics::ExceptionReason::invalid_value);
    }
    return found;
}

void SubControllerUi::CloseEventScreen() {
    Core::SubControllerUi* ui = _controller ? _controller->Services().Ui : nullptr;
    if (VaneUI::IWindowsManager* windows = ui ? ui->GetWindowsManager() : nullptr) {
        // The window is found by its type, so no pointer to the open screen has to be kept here.
        windows->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), true);
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
