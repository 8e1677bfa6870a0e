/*
 * Opens the event's screen and popups and fills them with texts, pictures and settings taken from
 * the localization and the event's downloaded resources. Most paths run the same way: check
 * whether the window may show, collect its settings, open it through the windows manager and
 * report success as a bool. Callbacks given to popups hold the event id and look the event up
 * again when they run, since the event may be gone by then. Opening the event screen is the longer
 * path: TryOpenEventScreen stores two flags and hands over to a per-event opener, which calls back
 * into the private open methods here.
 */
#include "events/snakes_and_ladders/ui/SubControllerUi.h"

#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/TextureLoader.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/api/EventActionSheetData.h"
#include "events/framework/common/CommonEventScreenOpener.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonFinishPopupSettings.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/framework/ui/windows/EventKitScreenOpening.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventMetaDataExt.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenVc.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersFinishPopupContent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoDicePopupVc.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRestartPopupVc.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using PackageType = Core::Records::EventPackageType;

// The registered content of one ending; null when the module's contents are
// not registered (the popup then shows an empty middle).
const Core::CommonFinishPopupContent* FinishContentPrototype(const char* view) {
    if (!Engine::TemplateRegistry::Find(view)) {
        return nullptr;
    }
    // Null also results when the prototype exists but carries no finish content component.
    Engine::GameObject* prototype =
        Engine::TemplateReference::ByName(view).Prototype(Engine::TemplateTarget{});
    return prototype ? prototype->GetComponent<Core::CommonFinishPopupContent>() : nullptr;
}

} // namespace

// The controller is kept as a plain pointer and must outlive this object. Themes may be null;
// GetActionSheetData then finds no colour at all. The windows getter may be empty, in which case
// the framework's manager is used.
SubControllerUi::SubControllerUi(SnakesAndLaddersController& controller,
                                 const Core::CommonEventThemesController* themes,
                                 std::function<VaneUI::IWindowsManager*()> windows)
    : _controller(&controller), _themes(themes), _windows(std::move(windows)),
      _openers(std::make_unique<Core::CommonEventScreenOpeners<SnakesAndLaddersEvent>>(
          Constants::Common::EventTypeId, "snakes and ladders")) {}

// Defined here, where the openers' type is complete, as deleting through the unique_ptr needs it.
SubControllerUi::~SubControllerUi() = default;

// Null for an unknown id and also for an event of another type, as the cast fails. The pointer
// carries no ownership, so callbacks keep the id and ask again instead of storing it.
SnakesAndLaddersEvent* SubControllerUi::FindEvent(std::uint32_t eventId) const {
    return dynamic_cast<SnakesAndLaddersEvent*>(_controller->Processor().GetEvent(eventId).get());
}

Core::SubControllerUi* SubControllerUi::FrameworkUi() const {
    return _controller->Ui();
}

VaneUI::IWindowsManager* SubControllerUi::GetWindowsManager() const {
    // A getter that was supplied decides alone: if it returns null, there is no fallback to the
    // framework's manager.
    if (_windows) {
        return _windows();
    }
    Core::SubControllerUi* ui = FrameworkUi();
    return ui ? ui->GetWindowsManager() : nullptr;
}

// Gives the popup a lookup rather than an event. Each call searches by id, so a popup that
// outlasts its event gets null instead of a dangling pointer. The closure holds this object, which
// therefore has to outlive the popup.
std::function<const SnakesAndLaddersAnalyticsSource*()>
SubControllerUi::Reports(std::uint32_t eventId) const {
    return [this, eventId]() -> const SnakesAndLaddersAnalyticsSource* { return FindEvent(eventId); };
}

std::function<void()> SubControllerUi::ClickSound() const {
    return [this] { _controller->Sounds().SoundClick(); };
}

Core::SubControllerLocalization* SubControllerUi::Localization() const {
    return _controller->Localization();
}

// Falls back to the key itself when there is no localization or no translation, so a gap in the
// texts shows up as, say, um_snl_ok on a button and never stops a popup from opening.
std::string SubControllerUi::Text(std::uint32_t eventId, std::string_view key) const {
    Core::SubControllerLocalization* texts = _controller->Localization();
    auto text = texts ? texts->GetTranslation(key, Constants::Common::EventTypeId, eventId) : std::nullopt;
    return text ? std::move(*text) : std::string(key);
}

// An empty result means that the event is unknown; an untranslated title still comes back, as its
// key.
std::optional<std::string> SubControllerUi::GetEventTitle(std::uint32_t eventId) {
    if (!FindEvent(eventId)) {
        return std::nullopt;
    }
    return Text(eventId, "um_snl_title");
}

// All or nothing: the sheet's data is returned only when the theme has every colour in the table.
// A bundle that doesn't ask for the action sheet gives null without a report, while an incomplete
// theme gives null with one.
std::shared_ptr<const Core::EventActionSheetData> SubControllerUi::GetActionSheetData(std::uint32_t eventId) {
    SnakesAndLaddersEvent* ev = FindEvent(eventId);
    if (!ev || !ev->Bundle() || !ev->Bundle()->UseActionSheet) {
        return nullptr;
    }
    auto data = std::make_shared<Core::EventActionSheetData>();
    namespace Theme = Constants::Themes::KeysActionSheet;
    // Ties a field of the result to its theme key and to the short name used in the error report.
    // A new colour needs just one more row, and becomes mandatory with it.
    struct Key {
        EventWinScreenData::Rgba Core::EventActionSheetData::*Field;
        std::string_view Theme;
        const char* Name;
    };
    static constexpr Key Keys[] = {
        {&Core::EventActionSheetData::TextDefault, Theme::TextDefault, "text_default"},
        {&Core::EventActionSheetData::TextDisabled, Theme::TextDisabled, "text_disabled"},
        {&Core::EventActionSheetData::SheetBackground, Theme::SheetBackground, "sheet_bg"},
        {&Core::EventActionSheetData::BackgroundPressed, Theme::BackgroundPressed, "bg_pressed"},
        {&Core::EventActionSheetData::Separator, Theme::Separator, "separator"},
    };
    std::string missing;
    // The loop runs on after a gap so that one report names them all. If the separator and the
    // pressed background have no value, the list reads bg_pressed,separator, in table order.
    for (const Key& key : Keys) {
        const auto colour = _themes ? _themes->GetColor(eventId, key.Theme, false, false) : std::nullopt;
        if (colour) {
            (*data).*key.Field = {colour->r, colour->g, colour->b, colour->a};
        } else {
            missing += (missing.empty() ? "" : ",") + std::string(key.Name);
        }
    }
    if (!missing.empty()) {
        SnakesAndLaddersAnalytics::ActionSheetError(*ev, "action sheet. has no values for: " + missing);
        return nullptr;
    }
    return data;
}

// Shows at most one popup per call, and finish popups go before restart popups across all events.
// With event A due for a restart and event B due for a finish, B's popup opens even if A comes
// first in the list. The callback is handed to the popup that opens; on false none was opened, and
// the caller has to carry on by itself.
bool SubControllerUi::TryShowPopup(std::function<void()> onPopupClosed) {
    // A copy: a popup's callbacks may change the processor's list.
    const auto events = _controller->Processor().Events();
    for (const auto& event : events) {
        auto* ev = dynamic_cast<SnakesAndLaddersEvent*>(event.get());
        if (ev && TryShowFinishPopupFromStartScreen(*ev, onPopupClosed)) {
            return true;
        }
    }
    for (const auto& event : events) {
        auto* ev = dynamic_cast<SnakesAndLaddersEvent*>(event.get());
        if (ev && TryShowRestartPopupFromStartScreen(*ev, onPopupClosed)) {
            return true;
        }
    }
    return false;
}

// Checks the event's saved state first and then opens the popup with callbacks that report its
// opening and closing to the event's states.
bool SubControllerUi::TryShowRestartPopupFromStartScreen(SnakesAndLaddersEvent& ev,
                                                         const std::function<void()>& onClosed) {
    if (!SnakesAndLaddersEventMetaDataExt::CanShowRestartPopupFromStartScreen(
            ev.MetaData(), ev.IsCanShowFullUi(), ev.IsTerminated())) {
        return false;
    }
    const std::uint32_t id = ev.EventId();
    return OpenRestartPopup(
        ev,
        [this, id] {
            if (SnakesAndLaddersEvent* found = FindEvent(id)) {
                found->States().OnRestartPopupOpen();
            }
        },
        [this, id, onClosed] {
            // The states hear of the closing before the caller does, so a caller that asks for the
            // next popup at once sees the updated event. The caller is told even when the event
            // has gone, or it would wait for ever.
            if (SnakesAndLaddersEvent* found = FindEvent(id)) {
                found->States().OnRestartPopupClosed();
            }
            if (onClosed) {
                onClosed();
            }
        },
        [this, id] {
            if (SnakesAndLaddersEvent* found = FindEvent(id)) {
                // An ordinary opening from the start screen: neither from the win screen nor with
                // a roll.
                TryOpenEventScreen(*found, false, false, "g_startscreen");
            }
        });
}

// Only opens the window; whether it is due is for the caller to decide. False means that there was
// no windows manager or that it returned no window.
bool SubControllerUi::OpenRestartPopup(SnakesAndLaddersEvent& ev, std::function<void()> onOpen,
                                       std::function<void()> onClose, std::function<void()> onClickToEvent) {
    // The framework's UI learns which event is current before the window is opened.
    if (Core::SubControllerUi* ui = FrameworkUi()) {
        ui->SetCurrent(Constants::Common::EventTypeId, ev.EventId());
    }
    VaneUI::IWindowsManager* windows = GetWindowsManager();
    if (!windows) {
        return false;
    }
    // Must come before Open, as the popup's template is one of those added here.
    AddScreens();
    const std::uint32_t id = ev.EventId();
    SnakesAndLaddersRestartPopupSettings settings;
    settings.Title = Text(id, "um_snl_restart_title");
    settings.Text = Text(id, "um_snl_restart_text");
    settings.Ok = Text(id, "um_snl_ok");
    settings.ToEvent = Text(id, "um_snl_to_event");
    settings.SoundsClick = [this] { _controller->Sounds().SoundClick(); };
    settings.Reports = Reports(id);
    settings.OnOpen = std::move(onOpen);
    settings.OnClosed = std::move(onClose);
    settings.OnToEventClick = std::move(onClickToEvent);
    return windows->Open<SnakesAndLaddersRestartPopupVc>(settings, true) != nullptr;
}

// Closes by window type, without an event id, so it applies to whichever event's restart popup is
// open.
void SubControllerUi::CloseRestartPopup() {
    if (VaneUI::IWindowsManager* windows = GetWindowsManager()) {
        windows->Close(::Corvane::Core::TypeKey::Of<SnakesAndLaddersRestartPopupVc>(), false);
    }
}

bool SubControllerUi::TryShowFinishPopupFromStartScreen(SnakesAndLaddersEvent& ev,
                                                        const std::function<void()>& onClosed) {
    if (!SnakesAndLaddersEventMetaDataExt::CanShowFinishPopupFromStartScreen(
            ev.MetaData(), ev.IsCanShowFullUi(), ev.IsTerminated())) {
        return false;
    }
    const std::uint32_t id = ev.EventId();
    // These callbacks report to the start screen handlers of the states; the same popup opened
    // from the event screen uses another handler, in ShowFinishPopupFromEventScreen.
    return OpenFinishPopup(
        SelectFinishPopup(ev), ev, "ge_screen",
        [this, id] {
            if (SnakesAndLaddersEvent* found = FindEvent(id)) {
                found->States().OnFinishPopupOpenFromStartScreen();
            }
        },
        [this, id, onClosed] {
            if (SnakesAndLaddersEvent* found = FindEvent(id)) {
                found->States().OnFinishPopupClosedFromStartScreen();
            }
            if (onClosed) {
                onClosed();
            }
        },
        true);
}

bool SubControllerUi::OpenEventScreen(std::uint32_t eventId, const std::string& placement) {
    SnakesAndLaddersEvent* ev = FindEvent(eventId);
    return ev && TryOpenEventScreen(*ev, false, false, placement);
}

// The common entry for showing the event screen. It may end in the screen itself, a loading
// screen, an alert or the start screen, as the opener picks among the callbacks passed below.
bool SubControllerUi::TryOpenEventScreen(SnakesAndLaddersEvent& ev, bool fromWinScreen, bool isRoll,
                                         const std::string& placement) {
    // Coming from the win screen, a refusal ends here without a word to the player. From elsewhere
    // the opener gets the event regardless and can show an alert.
    if (fromWinScreen && ev.ScreenRefusal()) {
        return false;
    }
    if (Core::SubControllerUi* ui = FrameworkUi()) {
        ui->SetCurrent(Constants::Common::EventTypeId, ev.EventId());
    }
    // The opener's callback carries just the event and the placement, so these two travel through
    // members to OpenEventScreenInternal. They have to be set before TryOpen, and a later call
    // overwrites them for an opening that is still waiting.
    _isOpenFromWinScreen = fromWinScreen;
    _isOpenWithRoll = isRoll;
    // The opener keeps the race alive while it waits: only the processor's
    // own instance gets one.
    const auto held =
        std::dynamic_pointer_cast<SnakesAndLaddersEvent>(_controller->Processor().GetEvent(ev.EventId()));
    // Comparing the addresses catches an event that was replaced under the same id: the lookup
    // succeeds, but it yields another instance than the caller's.
    if (!held || held.get() != &ev) {
        return false;
    }
    return _openers->For(held).TryOpen(
        [this](SnakesAndLaddersEvent& shown, const std::string& where) {
            return OpenEventScreenInternal(shown, where);
        },
        [this](SnakesAndLaddersEvent& shown, std::function<void()> onClose) {
            return OpenLoadingScreenInternal(shown, std::move(onClose));
        },
        [this](SnakesAndLaddersEvent& shown, Core::Analytics::EventsAlertPopupType type,
               std::function<void()> first, std::function<void()> second, const std::string& where,
               bool useBack) {
            return ShowAlertPopupInternal(shown, type, std::move(first), std::move(second), where, useBack);
        },
        [this] { OpenStartScreen(); }, placement);
}

bool SubControllerUi::OpenLoadingScreenInternal(SnakesAndLaddersEvent& ev, std::function<void()> onClose) {
    return Core::EventKit::ShowLoadingScreen(FrameworkUi(), ClickSound(), std::move(onClose),
                                             ev.AnalyticsMeta());
}

bool SubControllerUi::ShowAlertPopupInternal(SnakesAndLaddersEvent& ev,
                                             Core::Analytics::EventsAlertPopupType popupType,
                                             std::function<void()> onClick1, std::function<void()> onClick2,
                                             const std::string& placement, bool useBack) {
    return Core::EventKit::ShowAlert(FrameworkUi(), ClickSound(), popupType, std::move(onClick1),
                                     std::move(onClick2), placement, ev.AnalyticsMeta(), ev.GetSegment(),
                                     {false, 0, SnakesAndLaddersAnalytics::GetStandardAdditions(ev)},
                                     useBack);
}

// Reads one file from the event's resource package. It gives nothing for an empty path, for an
// event without package data or when no current package is of the resources type. Callers also use
// it as a test of whether a file is there.
std::optional<std::vector<std::uint8_t>> SubControllerUi::ResourceBytes(const SnakesAndLaddersEvent& ev,
                                                                        const std::string& path) const {
    SnakesAndLaddersBundleSource* bundles = _controller->Bundles();
    const auto& packages = ev.MetaData().PackagesData;
    if (!bundles || !packages || path.empty()) {
        return std::nullopt;
    }
    // The packages in use now: after a configuration change the
    // configuration may name one not downloaded yet.
    for (const auto& package : packages->Current) {
        if (package.PackageType == static_cast<std::uint32_t>(PackageType::Resources)) {
            // The first package of the resources type settles the matter; if it can't supply the
            // file, no further package is tried.
            return bundles->LoadBytes(package, ev.EventId(), path);
        }
    }
    return std::nullopt;
}

// Reads and parses the settings anew on each call, so the caller owns the result and may move from
// it. Without them the event screen doesn't open, while the no dice popup merely loses its
// picture.
std::optional<SnakesAndLaddersEventScreenSettingsScriptable>
SubControllerUi::GetScreenSettings(SnakesAndLaddersEvent& ev) const {
    if (!ev.Bundle()) {
        return std::nullopt;
    }
    const auto bytes = ResourceBytes(ev, ev.Bundle()->ScreenSettingsPath);
    if (!bytes) {
        return std::nullopt;
    }
    auto read = SnakesAndLaddersEventAssets::ReadScreenSettings(*bytes);
    // Only content that was loaded and can't be parsed is reported, with the event id, the path
    // and the parser's message. A file that could not be loaded returns above without a report.
    if (!read) {
        SnakesAndLaddersAnalytics::HandledException("screen_settings", "ev_" + std::to_string(ev.EventId()),
                                                    ev.Bundle()->ScreenSettingsPath + ": " +
                                                        read.Error().message,
                                                    SnakesAndLaddersAnalytics::ExceptionReason::parse_error);
        return std::nullopt;
    }
    return std::move(*read);
}

// Adds the module's three window templates to the framework's UI once; _screens doubles as the
// mark that this is done. Without a framework UI it stays null, so a later call tries again.
void SubControllerUi::AddScreens() {
    Core::SubControllerUi* ui = FrameworkUi();
    if (!ui || _screens) {
        return;
    }
    _screens = std::make_shared<VaneUI::UiSceneSettings>();
    for (const char* name :
         {SnakesAndLaddersEventScreenVc::TemplateName, SnakesAndLaddersNoDicePopupVc::TemplateName,
          SnakesAndLaddersRestartPopupVc::TemplateName}) {
        // Both device lists get the same name; a template that differs by device does so in its
        // registration.
        _screens->Phone().AddViewController(Engine::TemplateReference::ByName(name));
        _screens->Tablet().AddViewController(Engine::TemplateReference::ByName(name));
    }
    ui->AddSceneSettingsSub(Constants::Common::EventTypeId, _screens);
}

bool SubControllerUi::OpenEventScreenInternal(SnakesAndLaddersEvent& ev, const std::string& placement) {
    VaneUI::IWindowsManager* windows = GetWindowsManager();
    // The settings are read only if there is a manager to open the screen with, and both have to
    // be there before anything is registered or opened.
    auto scriptable = windows ? GetScreenSettings(ev) : std::nullopt;
    if (!scriptable) {
        return false;
    }
    AddScreens();
    SnakesAndLaddersEventScreenSettings settings;
    settings.Controller = _controller;
    settings.Ui = this;
    settings.EventId = ev.EventId();
    settings.Scriptable = std::move(*scriptable);
    settings.Placement = placement;
    settings.WithFade = _controller->Settings().UseOpenFade;
    // The values stored by TryOpenEventScreen for this opening.
    settings.IsFromWinScreen = _isOpenFromWinScreen;
    settings.IsOpenWithRoll = _isOpenWithRoll;
    return windows->Open<SnakesAndLaddersEventScreenVc>(settings, false) != nullptr;
}

// The timeout is tested first, so a race that ran out of time is lost even if its finish position
// has an award. Otherwise the award decides: a second place with a non-zero award id is a win, and
// a place whose id is 0 is merely complete.
SubControllerUi::FinishPopup SubControllerUi::SelectFinishPopup(const SnakesAndLaddersEvent& ev) {
    const SnakesAndLaddersEventMetaData& meta = ev.MetaData();
    if (meta.FinishReason == SnakesAndLaddersFinishReason::Timeout) {
        return FinishPopup::Lose;
    }
    return ev.AwardIdForPlace(meta.FinishPosition) != 0 ? FinishPopup::Win : FinishPopup::Complete;
}

// Opens the popup for one of the three endings. They share a single window and differ in the row
// of texts, ids and content chosen below. With animated false the opening animation is switched
// off for this one window.
bool SubControllerUi::OpenFinishPopup(FinishPopup kind, SnakesAndLaddersEvent& ev,
                                      const std::string& placement, std::function<void()> onOpen,
                                      std::function<void()> onClose, bool animated) {
    VaneUI::IWindowsManager* windows = GetWindowsManager();
    const auto& bundle = ev.Bundle();
    if (!windows || !bundle) {
        return false;
    }
    // What sets one ending apart. Path points into the event's bundle data and is used within this
    // call only.
    struct Content {
        const std::string* Path;
        const char* ScreenId;
        const char* Title;
        const char* Text;
        const char* View;
    };
    // Anything that is neither Win nor Complete takes the last row, Lose, which has no title text
    // of its own and uses the event's general title.
    const Content content =
        kind == FinishPopup::Win ? Content{&bundle->FinishContentWinPath, "snakes_and_ladders_finish_win",
                                           "um_snl_finish_win_title", "um_snl_finish_win_text",
                                           SnakesAndLaddersFinishPopupContentWin::TemplateWin}
        : kind == FinishPopup::Complete
            ? Content{&bundle->FinishContentCompletePath, "snakes_and_ladders_finish_complete",
                      "um_snl_finish_complete_title", "um_snl_finish_complete_text",
                      SnakesAndLaddersFinishPopupContent::TemplateComplete}
            : Content{&bundle->FinishContentLosePath, "snakes_and_ladders_finish_lose", "um_snl_title",
                      "um_snl_finish_lose_text", SnakesAndLaddersFinishPopupContentLose::TemplateLose};
    // The bytes themselves are dropped; the test only makes sure that the ending's content has
    // been downloaded. What the popup draws comes from the registered template named by View.
    if (!ResourceBytes(ev, *content.Path)) {
        return false;
    }
    const std::uint32_t id = ev.EventId();
    Core::CommonFinishPopupSettings s;
    s.ScreenId = content.ScreenId;
    s.LocalizedTitle = Text(id, content.Title);
    s.LocalizedText = Text(id, content.Text);
    s.LocalizedButton = Text(id, "um_snl_ok");
    // Only the lost ending shows the elapsed timer, so its text is looked up for that one alone.
    s.AddTimerElapsed = kind == FinishPopup::Lose;
    if (s.AddTimerElapsed) {
        s.LocalizedTimer = Text(id, "um_snl_finish_lose_timer");
    }
    s.OnOpen = std::move(onOpen);
    s.OnClosed = std::move(onClose);
    s.SoundClick = [this] { _controller->Sounds().SoundClick(); };
    s.AnalyticsEventMeta = ev.AnalyticsMeta();
    s.Segment = ev.GetSegment();
    s.Additions = SnakesAndLaddersAnalytics::GetStandardAdditions(ev);
    s.OpenPlacement = placement;
    s.PopupContentTemplate = FinishContentPrototype(content.View);
    Core::SubControllerUi* ui = FrameworkUi();
    // This has to happen before Open, which is the opening it is meant for.
    if (ui && !animated) {
        ui->SetOffIsAnimatedOnce();
    }
    const bool opened =
        windows->Open<Core::CommonFinishPopupVc, Core::CommonFinishPopupSettings>(s, true) != nullptr;
    // When no window opened, the one-time switch has not been used up; without the reset the next,
    // unrelated window would open without its animation.
    if (ui && !opened) {
        ui->ResetIsAnimatedOnce();
    }
    return opened;
}

// Either way the player ends up on the start screen: when the popup closes, or straight away if it
// can't be opened. Without the second case the player would be left on the screen of a finished
// race.
void SubControllerUi::ShowFinishPopupFromEventScreen(SnakesAndLaddersEvent& ev) {
    const std::uint32_t id = ev.EventId();
    const bool opened = OpenFinishPopup(
        SelectFinishPopup(ev), ev, "ge_screen",
        [this, id] {
            if (SnakesAndLaddersEvent* found = FindEvent(id)) {
                found->States().OnFinishPopupOpenFromEventScreen();
            }
        },
        [this] { OpenStartScreen(); }, true);
    if (!opened) {
        OpenStartScreen();
    }
}

// Unlike the event screen, this popup opens without the screen settings; its content picture is
// then left out, while the texts and the icon remain.
bool SubControllerUi::OpenNoDicePopup(SnakesAndLaddersEvent& ev) {
    VaneUI::IWindowsManager* windows = GetWindowsManager();
    if (!windows) {
        return false;
    }
    if (Core::SubControllerUi* ui = FrameworkUi()) {
        ui->SetCurrent(Constants::Common::EventTypeId, ev.EventId());
    }
    SnakesAndLaddersNoDicePopupSettings settings;
    if (const auto screen = GetScreenSettings(ev)) {
        settings.ContentSprite = Picture(ev, screen->NoDiceSettings.Content);
    }
    settings.AppIconSprite = GetAppIcon(ev);
    settings.Title = Text(ev.EventId(), "um_snl_no_dice_title");
    settings.Text = Text(ev.EventId(), "um_snl_no_dice_text");
    settings.Button = Text(ev.EventId(), "um_snl_no_dice_get");
    settings.SoundsClick = [this] { _controller->Sounds().SoundClick(); };
    const std::uint32_t id = ev.EventId();
    settings.Reports = Reports(id);
    // The event is looked up at the click, not at the opening. If it has gone in the meantime, the
    // click starts nothing.
    settings.OnGetClick = [this, id] {
        if (SnakesAndLaddersEvent* found = FindEvent(id)) {
            RequestStartLevel(*found);
        }
    };
    return windows->Open<SnakesAndLaddersNoDicePopupVc>(settings, true) != nullptr;
}

// Tries the bundle's icon if the bundle asks for it, and returns the module's icon as soon as a
// step fails: no file, unreadable icon data or no picture. None of these is reported here.
std::shared_ptr<Engine::Sprite> SubControllerUi::GetAppIcon(const SnakesAndLaddersEvent& ev) const {
    const SnakesAndLaddersEventBundleData* bundle = ev.Bundle() ? &*ev.Bundle() : nullptr;
    if (bundle && bundle->UseCustomPopupIconFromBundle) {
        // A bundle icon that is not there leaves the module's: a popup never
        // goes without one for it.
        if (const auto bytes = ResourceBytes(ev, bundle->AppIconScriptablePath)) {
            const auto icon = SnakesAndLaddersEventAssets::ReadAppIcon(*bytes);
            if (auto sprite = icon ? Picture(ev, icon->AppIconForPopups) : nullptr) {
                return sprite;
            }
        }
    }
    return _appIconForPopups;
}

// The name is a path within the event's resource package, expected to hold a PNG. An empty name or
// a file that isn't there gives null, which callers treat as no picture.
std::shared_ptr<Engine::Sprite> SubControllerUi::Picture(const SnakesAndLaddersEvent& ev,
                                                         const std::string& name) const {
    const auto bytes = name.empty() ? std::nullopt : ResourceBytes(ev, name);
    return bytes ? Engine::TextureLoader::SpriteFromPngBytes(*bytes) : nullptr;
}

void SubControllerUi::RequestStartLevel(SnakesAndLaddersEvent& ev) {
    // The state is read now because the race may have finished while a popup was open; a finished
    // race leads to the start screen instead of another level.
    if (ev.GeneralState() == SnakesAndLaddersGeneralState::Finished) {
        OpenStartScreen();
    } else {
        _controller->Levels().InvokeRequestLevelStart(ev);
    }
}

// Does nothing without a framework UI, so callbacks can call it without checking.
void SubControllerUi::OpenStartScreen() {
    if (Core::SubControllerUi* ui = FrameworkUi()) {
        ui->OpenStartScreen();
    }
}

void SubControllerUi::ReturnToWinScreen() {
    if (Core::SubControllerUi* ui = FrameworkUi()) {
        ui->ReturnToWinScreen();
    }
}

// Closes by window type, so no event id is needed, and it does nothing without a windows manager.
void SubControllerUi::CloseEventScreen() {
    if (VaneUI::IWindowsManager* windows = GetWindowsManager()) {
        windows->Close(::Corvane::Core::TypeKey::Of<SnakesAndLaddersEventScreenVc>(), true);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
