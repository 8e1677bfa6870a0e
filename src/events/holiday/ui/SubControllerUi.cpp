/*
 * Fills the holiday's popups, titles, icons and colour records from an event's Resources package
 * and opens the popups on the windows manager. A popup first gets the package's theme and text
 * sets registered, then its content view, texts and callbacks, and a popup that fails to open has
 * the sets removed again. Callbacks hold an event id and look the event up through FindEvent when
 * they run, because the event may be gone by then. The id of the open finish popup is kept so that
 * OnEventDropped can close that popup when its event leaves.
 */
#include "events/holiday/ui/SubControllerUi.h"

#include "core/log/Logging.h"
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/api/EventActionSheetData.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonFinishPopupSettings.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupSettings.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "events/holiday/packages/EventPreparationGradientSettings.h"
#include "events/holiday/ui/HolidayTemplates.h"
#include "events/holiday/ui/screen/EventPreparationScreenController.h"
#include "events/holiday/ui/widget/HolidayWidgetTemplates.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VaneAbstractWidgetContent.h"

#include <algorithm>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using PackageType = Core::Records::EventPackageType;
using PromoType = EventPreparationPromoPopupType;

// Copies of the list as a step begins: a popup may end an event meanwhile.
std::vector<PreparationEvent*> Snapshot(const SubControllerProcessor& processor) {
    // Holds bare pointers and owns nothing, so the result is meant for one pass right after it is
    // taken. Changes to the processor's list do not disturb a loop over it.
    std::vector<PreparationEvent*> events;
    events.reserve(processor.Events().size());
    for (const auto& event : processor.Events()) {
        events.push_back(event.get());
    }
    return events;
}

} // namespace

SubControllerUi::SubControllerUi(EventPreparationController& controller,
                                 std::function<VaneUI::IWindowsManager*()> windows,
                                 std::function<bool()> isTablet)
    : _controller(&controller), _windows(std::move(windows)), _isTablet(std::move(isTablet)) {}

VaneUI::IWindowsManager* SubControllerUi::Windows() const {
    // A supplied getter wins outright: when it returns null there is no second try with the
    // framework's manager, and callers treat null as nothing to open on.
    if (_windows) {
        return _windows();
    }
    Core::SubControllerUi* ui = _controller->Framework().Ui;
    return ui ? ui->GetWindowsManager() : nullptr;
}

bool SubControllerUi::IsFinishOrTutorialOnTop(bool orEventScreen) const {
    VaneUI::IWindowsManager* windows = Windows();
    const VaneUI::WindowControllerPtr top = windows ? windows->GetTop() : nullptr;
    // The casts test the window's real type, and a null top, from no manager or no open window,
    // gives false. With orEventScreen false the event's own screen does not count as blocking.
    return top && (std::dynamic_pointer_cast<Core::CommonFinishPopupVc>(top) ||
                   std::dynamic_pointer_cast<Core::CommonTutorialPopupVc>(top) ||
                   (orEventScreen && std::dynamic_pointer_cast<EventPreparationScreenController>(top)));
}

// Reads only what is already registered for the event, so callers add the localization sets first.
// An absent localization controller and an absent key both give an empty string, never an error.
std::string SubControllerUi::Text(const PreparationEvent& event, const std::string& key) const {
    Core::SubControllerLocalization* texts = _controller->Framework().Localization;
    return texts ? texts->GetTranslation(key, PreparationEvent::EventTypeId, event.EventId(), true, true)
                       .value_or("")
                 : std::string();
}

void SubControllerUi::RemoveSets(PreparationEvent& event) const {
    event.RemoveSettings(PackageType::Resources);
}

std::optional<std::string> SubControllerUi::GetEventTitle(std::uint32_t eventId) {
    SubControllerProcessor* processor = _controller->Processor();
    PreparationEvent* event = processor ? processor->GetEvent(eventId) : nullptr;
    if (!event) {
        return std::nullopt;
    }
    // Registered here because a title can be asked for when no popup or screen has added the texts
    // yet. The result is not checked: with a known event the caller gets a string, possibly empty,
    // and nullopt means only that the event is unknown.
    event->Packages().TryAddLocalizationSettings(PackageType::Resources);
    return Text(*event, "um_holiday_title");
}

namespace {
// Asks the event's config, not the package data, whether Resources belongs to the event at all.
// The icon and template getters test it first, so an event configured without the package never
// reaches the lookup of its data.
bool ConfigListsResources(const PreparationEvent& event) {
    return std::ranges::any_of(event.Config().Packages, [](const auto& package) {
        // The config keeps the type as a plain number, hence the cast of the enum before
        // comparing.
        return package.PackageType == static_cast<std::uint32_t>(PackageType::Resources);
    });
}
} // namespace

std::shared_ptr<Engine::Sprite> SubControllerUi::GetAppIcon(PreparationEvent& event) {
    if (!ConfigListsResources(event)) {
        return nullptr;
    }
    const auto data = event.Packages().GetResourcesData();
    if (data && data->UseCustomPopupIconFromBundle) {
        // A missing sprite is not final here: control falls through to the module's icon, just as
        // when the data does not ask for its own. Only a config without Resources gives null
        // before that point.
        if (auto own =
                event.Packages().GetSpriteObject(PackageType::Resources, data->AppIconScriptablePath)) {
            return own;
        }
    }
    return _appIconForPopups;
}

std::shared_ptr<Engine::Sprite> SubControllerUi::GetWidgetIcon(PreparationEvent& event) {
    if (!ConfigListsResources(event)) {
        return nullptr;
    }
    const auto data = event.Packages().GetResourcesData();
    // An empty path means that no icon was named, so it is answered before the package is searched
    // for an object.
    if (!data || data->WidgetIconScriptablePath.empty()) {
        return nullptr;
    }
    return event.Packages().GetSpriteObject(PackageType::Resources, data->WidgetIconScriptablePath);
}

SubControllerUi::WidgetTemplates SubControllerUi::GetWidgetTemplates(PreparationEvent& event) {
    const auto data = ConfigListsResources(event) ? event.Packages().GetResourcesData() : std::nullopt;
    // Covers both a config without Resources and a package whose data cannot be had; both pointers
    // of the result stay null.
    if (!data) {
        return {};
    }
    const auto prototype = [](const std::string& name) {
        return Engine::TemplateReference::ByName(name).Prototype(Engine::TemplateTarget{});
    };
    // Views the data names when they are registered, else the holiday's own.
    const auto named = [](const std::string& name, const char* own) {
        // A name counts only if the registry knows it. For example, with a registered card path
        // and an unregistered content path, the card comes from the data and the content from
        // HolidayWidgetTemplates::Content.
        return Engine::TemplateRegistry::Find(name) ? name : std::string(own);
    };
    Engine::GameObject* card = prototype(named(data->WinScreenWidgetBasePath, HolidayWidgetTemplates::Card));
    Engine::GameObject* content =
        prototype(named(data->WinScreenWidgetContentPath, HolidayWidgetTemplates::Content));
    // Each half is resolved separately, so one pointer can be null while the other is set; callers
    // need to check both. The pointers refer to components of the prototypes, and no instance is
    // created here.
    return {card ? card->GetComponent<VaneUI::Widgets::AbstractWidgetController>() : nullptr,
            content ? content->GetComponent<VaneUI::Widgets::VaneAbstractWidgetContent>() : nullptr};
}

std::optional<std::string> SubControllerUi::ContentView(PreparationEvent& event, const std::string& path,
                                                        const char* own) {
    // The package is asked before the registry, so a path the package lacks gives none even if a
    // view is registered under that name. A path the package has but nobody registered gives
    // `own`.
    if (!event.Packages().HasObject(PackageType::Resources, path)) {
        return std::nullopt;
    }
    return Engine::TemplateRegistry::Find(path) ? path : std::string(own);
}

std::optional<EventPreparationPromoWidgetScriptable>
SubControllerUi::GetPromoWidgetScriptable(PreparationEvent& event) {
    const auto data = ConfigListsResources(event) ? event.Packages().GetResourcesData() : std::nullopt;
    return data ? event.Packages().GetPromoWidgetScriptable(data->WinScreenPromoWidgetScriptablePath)
                : std::nullopt;
}

// Gives the player at most one popup, stopping at the first event that opens one. The callback is
// handed on without being moved, so it is still intact for the next event when an attempt returns
// false.
bool SubControllerUi::TryShowPopup(std::function<void()> onPopupClosed) {
    SubControllerProcessor* processor = _controller->Processor();
    if (!processor || IsFinishOrTutorialOnTop(true)) {
        return false;
    }
    // Runs before any popup is tried, so events whose time has ended by themselves are hidden
    // first. Hiding may change the processor's list, which is why the loop walks a copy.
    for (PreparationEvent* event : Snapshot(*processor)) {
        if (event->FinishStrategy().IsAutoFinishedByTime()) {
            event->HideEvent(false);
        }
    }
    for (const auto& event : processor->Events()) {
        if (event->TryShowPromoPopupFromStartScreen(onPopupClosed)) {
            return true;
        }
    }
    // A new copy for each step, since the hiding and the attempts before it may have changed which
    // events are in the list. Wins are tried for all events before any loss: with a lost event
    // first and a won one second, the win popup opens.
    for (PreparationEvent* event : Snapshot(*processor)) {
        if (event->TryShowFinishWinPopup(onPopupClosed)) {
            return true;
        }
    }
    for (PreparationEvent* event : Snapshot(*processor)) {
        if (event->TryShowFinishLosePopup(onPopupClosed)) {
            return true;
        }
    }
    return false;
}

// Opens the plain or the gradient popup depending on the data's PromoPopupType and marks the promo
// as shown only once a window really opened. False means that no popup opened and the event's
// shown flag was left alone.
bool SubControllerUi::OpenPromoPopup(PreparationEvent& event, std::string_view placement,
                                     std::function<void()> onOpen, std::function<void()> onClosed) {
    VaneUI::IWindowsManager* windows = Windows();
    const auto data = event.Packages().GetResourcesData();
    if (!windows || !data || data->PromoPopupType == PromoType::None) {
        return false;
    }
    PackagesController& packages = event.Packages();
    // Both sets have to be in place before the settings are filled, because Text and
    // GetPromoPopupColors read from them.
    if (!packages.TryAddThemesSettings(PackageType::Resources) ||
        !packages.TryAddLocalizationSettings(PackageType::Resources)) {
        return false;
    }
    const std::uint32_t id = event.EventId();
    // Play does not remove the sets as the OK and close buttons do, because it leads to the
    // event's screen, which works with the same Resources sets. If the event has left, the click
    // is not recorded and OpenEventScreen refuses the unknown id.
    const auto play = [this, id] {
        if (PreparationEvent* found = FindEvent(id)) {
            found->Onboarding().PromoPopupClick();
        }
        OpenEventScreen(id, PromoScreenId, false);
    };
    // By id: the event may leave the config while its popup is open.
    const auto close = [this, id] {
        if (PreparationEvent* found = FindEvent(id)) {
            RemoveSets(*found);
        }
    };
    // Captures the id like the other callbacks, so the sound does not depend on the event object
    // still existing.
    const auto click = [this, id] { _controller->PlayClickSound(id); };
    const auto finish = Core::Records::DateTimeExt::FromUnixTimestamp(event.FinishStrategy().FinishTime());
    // Two questions are packed in one type: which window to use, and whether it has a close
    // button. DefaultWithCloseButton makes this false and sets NeedCloseButton in the plain
    // branch; WithGradient makes it true and leaves the close button off.
    const bool gradient = data->PromoPopupType == PromoType::WithGradient ||
                          data->PromoPopupType == PromoType::WithGradientAndCloseButton;
    bool opened = false;
    if (!gradient) {
        // The plain popup has no use without its content, so a missing view ends the attempt. The
        // sets are removed by hand because no window will exist whose buttons could do it.
        const auto view = ContentView(event, data->PromoContentPath, HolidayTemplates::PromoContent);
        if (!view) {
            RemoveSets(event);
            return false;
        }
        Core::CommonPromoPopupSettings s;
        // The settings take a typed prototype, so the view's name is resolved to the content
        // component the popup expects.
        s.PopupContentTemplate =
            HolidayTemplates::ContentPrototype<Core::CommonPromoPopupContent>(view->c_str());
        s.ScreenId = PromoScreenId;
        s.EventType = PreparationEvent::EventTypeId;
        s.LocalizedTitle = Text(event, "um_holiday_title");
        s.LocalizedText = Text(event, "um_holiday_promo_popup_text");
        s.LocalizedPlayButton = Text(event, "um_holiday_play_now");
        s.LocalizedOkButton = Text(event, "um_holiday_ok");
        s.OnOpen = std::move(onOpen);
        s.OnClosed = onClosed;
        s.OnPlayPressed = play;
        s.OnOkPressed = close;
        s.OnClosePressed = close;
        s.SoundClick = click;
        s.AnalyticsEventMeta = event.AnalyticsMeta();
        s.Segment = event.ContentSegment();
        s.OpenPlacement = std::string(placement);
        // The finish time and the four timer keys go to the plain popup only; the gradient
        // settings below receive no timer.
        s.FinishDateTime = finish;
        s.LocDKey = "um_holiday_timer_d";
        s.LocHKey = "um_holiday_timer_h";
        s.LocMKey = "um_holiday_timer_m";
        s.LocSKey = "um_holiday_timer_s";
        s.NeedCloseButton = data->PromoPopupType == PromoType::DefaultWithCloseButton;
        opened = windows->Open<Core::CommonPromoPopupVc, Core::CommonPromoPopupSettings>(s, true) != nullptr;
    } else {
        Core::CommonPromoPopupWithGradientSettings s;
        // A named part the package lacks is left out (reported, the package
        // removed).
        if (data->NeedsPromoWithGradientContent()) {
            // Unlike in the plain branch, a missing view only leaves the template null, and the
            // popup still goes on to open. The same holds for the background.
            const auto view = ContentView(event, data->PromoWithGradientContentPath,
                                          HolidayTemplates::PromoWithGradientContent);
            s.PopupContentTemplate =
                view ? HolidayTemplates::ContentPrototype<Core::CommonPromoPopupWithGradientContent>(
                           view->c_str())
                     : nullptr;
        }
        if (data->NeedsPromoWithGradientBackground()) {
            const auto view = ContentView(event, data->PromoWithGradientBackgroundPath,
                                          HolidayTemplates::PromoWithGradientBackground);
            s.PopupBackgroundTemplate =
                view ? HolidayTemplates::ContentPrototype<Core::CommonPromoPopupWithGradientBackground>(
                           view->c_str())
                     : nullptr;
        }
        s.ScreenId = PromoScreenId;
        s.LocalizedTitle = Text(event, "um_holiday_title");
        s.LocalizedText = Text(event, "um_holiday_promo_popup_text");
        s.LocalizedPlayButton = Text(event, "um_holiday_play_now");
        s.OnOpen = std::move(onOpen);
        s.OnClosed = onClosed;
        s.OnPlayPressed = play;
        s.OnClosePressed = close;
        s.SoundClick = click;
        s.AnalyticsEventMeta = event.AnalyticsMeta();
        s.Segment = event.ContentSegment();
        s.OpenPlacement = std::string(placement);
        s.NeedCloseButton = data->PromoPopupType == PromoType::WithGradientAndCloseButton;
        s.LocalizedOkButton = Text(event, "um_holiday_ok");
        s.OnOkPressed = close;
        // Needs the themes registered above. Missing colours do not stop the popup: after the
        // report it gets clear colours and an empty point list.
        PromoColors colors = GetPromoPopupColors(event, data->PromoPopupGradientSettings);
        s.GradientColorTop = colors.Top;
        s.GradientColorBottom = colors.Bottom;
        s.ButtonShadowColor = colors.ButtonShadow;
        // The points can be moved out because `colors` is a local copy that nothing reads
        // afterwards.
        s.GradientPoints = std::move(colors.Points);
        s.GradientAngle = data->PromoPopupGradientSettings.Angle;
        opened =
            windows->Open<Core::CommonPromoPopupWithGradientVc, Core::CommonPromoPopupWithGradientSettings>(
                s, true) != nullptr;
    }
    if (!opened) {
        // Without a window no OK or close press will come to remove the sets, so they are removed
        // here.
        RemoveSets(event);
        return false;
    }
    // Set and saved only after a successful open, so a failed attempt does not count as the promo
    // having been seen.
    event.Data().SetIsPromoPopupShown(true);
    event.Data().Save();
    return true;
}

namespace {

using Rgba = EventWinScreenData::Rgba;

// Sends one handled exception for a whole read, with all missing keys in a single text, for
// example "event_id:7. error: " followed by the list. Callers therefore collect first and report
// once.
void ReportMissingColours(const PreparationEvent& event, const std::string& error) {
    EventPreparationAnalytics::GameHandledException(
        PackageType::Resources, Core::Analytics::ExceptionReason::invalid_value,
        "CommonEventThemesProviderSimpleScriptableStrings",
        "event_id:" + std::to_string(event.EventId()) + ". error: " + error);
}

// Each row ties a theme key to the field it fills, and ReadRecordColours takes the row count from
// the array type. A new colour needs only a new row, but every row is mandatory: one key absent
// from the themes makes the whole record unavailable.
constexpr std::pair<const char*, Rgba EventWinScreenData::*> WinScreenColours[] = {
    {"um_event_preparation_win_screen_gradient_top", &EventWinScreenData::GradientTop},
    {"um_event_preparation_win_screen_gradient_center", &EventWinScreenData::GradientCenter},
    {"um_event_preparation_win_screen_gradient_bottom", &EventWinScreenData::GradientBottom},
    {"um_event_preparation_win_screen_overlay_top", &EventWinScreenData::OverlayTop},
    {"um_event_preparation_win_screen_overlay_bottom", &EventWinScreenData::OverlayBottom},
    {"um_event_preparation_win_screen_button", &EventWinScreenData::ButtonFill},
    {"um_event_preparation_win_screen_shadow", &EventWinScreenData::Shadow},
};

// Works as the table above does, for the action sheet's record; the member pointer type keeps rows
// of the two records from being mixed.
constexpr std::pair<const char*, Rgba Core::EventActionSheetData::*> ActionSheetColours[] = {
    {"um_event_preparation_action_sheet_text", &Core::EventActionSheetData::TextDefault},
    {"um_event_preparation_action_sheet_text_disabled", &Core::EventActionSheetData::TextDisabled},
    {"um_event_preparation_action_sheet_background", &Core::EventActionSheetData::SheetBackground},
    {"um_event_preparation_action_sheet_pressed", &Core::EventActionSheetData::BackgroundPressed},
    {"um_event_preparation_action_sheet_separator", &Core::EventActionSheetData::Separator},
};

} // namespace

std::optional<Engine::Color> SubControllerUi::ThemeColor(const PreparationEvent& event,
                                                         std::string_view key) const {
    // Looks in the Resources themes of this event alone and expects TryAddThemesSettings to have
    // run. A missing themes controller looks the same as a missing key, so callers that report
    // test for the controller themselves.
    Core::SubControllerThemes* themes = _controller->Framework().Themes;
    return themes ? themes->GetColor(PreparationEvent::EventTypeId, event.EventId(),
                                     static_cast<std::uint32_t>(PackageType::Resources), key, false, false)
                  : std::nullopt;
}

// Fills a record by walking its key table and writing through the member pointers. The template is
// defined in this source file, so a call from another source file would need an explicit
// instantiation here to link.
template <class Data, std::size_t N>
std::optional<Data>
SubControllerUi::ReadRecordColours(PreparationEvent& event,
                                   const std::pair<const char*, Rgba Data::*> (&colours)[N]) const {
    Data data;
    std::string missing;
    if (!_controller->Framework().Themes || !event.Packages().TryAddThemesSettings(PackageType::Resources)) {
        // The same text stands for an absent themes controller and for themes that could not be
        // registered; no single key is tried in either case.
        missing = "themes_provider_null";
    } else {
        for (const auto& [key, field] : colours) {
            if (const auto colour = ThemeColor(event, key)) {
                data.*field = Rgba{colour->r, colour->g, colour->b, colour->a};
            } else {
                // The loop goes on after a miss so that the report names all absent keys. Two
                // misses, A and B, give "A,B,".
                missing += std::string(key) + ",";
            }
        }
    }
    if (!missing.empty()) {
        // Unlike the promo's, this text keeps its last comma.
        ReportMissingColours(event, missing);
        // The partly filled record is dropped, so a caller never sees some colours from the theme
        // beside others left at their defaults.
        return std::nullopt;
    }
    return data;
}

std::optional<EventWinScreenData> SubControllerUi::GetWinScreenData(std::uint32_t eventId) {
    PreparationEvent* event = FindEvent(eventId);
    return event ? ReadRecordColours(*event, WinScreenColours) : std::nullopt;
}

std::shared_ptr<const Core::EventActionSheetData> SubControllerUi::GetActionSheetData(std::uint32_t eventId) {
    PreparationEvent* event = FindEvent(eventId);
    // The request for a custom sheet is checked before any colour is read, so an event that does
    // not want one causes no report about missing keys.
    if (!event || !event->PackagesData().NeedCustomActionSheet()) {
        return nullptr;
    }
    auto data = ReadRecordColours(*event, ActionSheetColours);
    return data ? std::make_shared<const Core::EventActionSheetData>(*data) : nullptr;
}

// Collects the three fixed colours and one per gradient point, and returns either the full set or
// the empty default. Short tokens, not the theme keys, name what is missing in the report.
SubControllerUi::PromoColors
SubControllerUi::GetPromoPopupColors(PreparationEvent& event,
                                     const EventPreparationGradientSettings& gradient) const {
    PromoColors found;
    std::string missing;
    if (!_controller->Framework().Themes || !event.Packages().TryAddThemesSettings(PackageType::Resources)) {
        missing = "themes_provider_null";
    } else {
        // Returns a clear colour for a miss so that the reading can continue; the placeholder does
        // not get out, since any miss makes the function return the default at the end.
        const auto color = [&](std::string_view key, const std::string& token) {
            const auto value = ThemeColor(event, key);
            if (!value) {
                missing += token + ",";
            }
            return value.value_or(Engine::Color::clear());
        };
        found.Top = color("um_event_preparation_promopopup_gradient_top", "gradient_top");
        found.Bottom = color("um_event_preparation_promopopup_gradient_bottom", "gradient_bottom");
        found.ButtonShadow = color("um_event_preparation_promopopup_button_shadow", "button_shadow");
        // Points keep their configured order, and the index goes into the token because their keys
        // come from the data. If the second point has no colour, the report says gradient_color_1.
        for (std::size_t i = 0; i < gradient.GradientPoints.size(); ++i) {
            const auto& point = gradient.GradientPoints[i];
            found.Points.emplace_back(point.Position,
                                      color(point.ColorKey, "gradient_color_" + std::to_string(i)));
        }
        if (!missing.empty()) {
            // Drops the comma after the last token before the prefix is added.
            // "gradient_top,gradient_color_1," becomes "promo popup. has no values for:
            // gradient_top,gradient_color_1".
            missing.pop_back();
            missing = "promo popup. has no values for: " + missing;
        }
    }
    if (missing.empty()) {
        return found;
    }
    ReportMissingColours(event, missing);
    // A fresh default instead of `found`, which may already hold some real colours and points.
    return {};
}

// The result is for immediate use. Code that runs later should keep the id and ask again, as the
// popup callbacks do, since null is the normal answer once the event has left.
PreparationEvent* SubControllerUi::FindEvent(std::uint32_t eventId) const {
    SubControllerProcessor* processor = _controller->Processor();
    return processor ? processor->GetEvent(eventId) : nullptr;
}

void SubControllerUi::OnEventDropped(std::uint32_t eventId) {
    // An empty optional differs from every id, so this also returns when no finish popup is open.
    // A popup that belongs to another event stays open.
    if (_finishEventId != eventId) {
        return;
    }
    // Cleared before the window is asked to close, so the popup's closed handler finds no id left
    // to reset if the close runs it.
    _finishEventId.reset();
    if (VaneUI::IWindowsManager* windows = Windows()) {
        windows->Close<Core::CommonFinishPopupVc>(true);
    }
}

// Asks for both window types because the variant that was opened is not remembered.
void SubControllerUi::ClosePromoPopup() {
    if (VaneUI::IWindowsManager* windows = Windows()) {
        windows->Close<Core::CommonPromoPopupVc>(true);
        windows->Close<Core::CommonPromoPopupWithGradientVc>(true);
    }
}

bool SubControllerUi::OpenFinishWinPopup(PreparationEvent& event, std::function<void()> onClosed) {
    return OpenFinish(event, true, std::move(onClosed));
}

bool SubControllerUi::OpenFinishLosePopup(PreparationEvent& event, std::function<void()> onClosed) {
    return OpenFinish(event, false, std::move(onClosed));
}

// Shared path of the win and lose popups: checks, sets, view, settings, open, then the event is
// told. The event hears of the opening only after the window exists, and of the closing only if it
// is still in the processor then.
bool SubControllerUi::OpenFinish(PreparationEvent& event, bool isWin, std::function<void()> onClosed) {
    VaneUI::IWindowsManager* windows = Windows();
    // Over the event's screen only the win popup opens.
    if (!windows || !event.Packages().GetResourcesData() || IsFinishOrTutorialOnTop(!isWin)) {
        return false;
    }
    PackagesController& packages = event.Packages();
    // The results are ignored on purpose of the flow: unlike the promo, a finish popup goes on
    // without a set, and absent texts come out empty.
    packages.TryAddThemesSettings(PackageType::Resources);
    packages.TryAddLocalizationSettings(PackageType::Resources);
    packages.TryAddSoundSettings(PackageType::Resources);
    if (isWin) {
        const auto& awards = event.Config().Awards;
        // min_element keeps the first of equal values.
        const auto lowest =
            std::ranges::min_element(awards, {}, [](const auto& award) { return award.Value; });
        // With awards valued 300, 100 and 100 the second one is taken. No awards gives 0, which
        // further down leaves the win popup without a content template.
        _firstAwardId = lowest == awards.end() ? 0 : lowest->AwardId;
    }
    const auto data = event.Packages().GetResourcesData();
    const auto view =
        isWin ? ContentView(event, data->FinishContentWinPath, HolidayTemplates::FinishContentWin)
              : ContentView(event, data->FinishContentLosePath, HolidayTemplates::FinishContentTimeUp);
    // A missing view ends the attempt for both outcomes, even for a win without awards, whose
    // template would not be used.
    if (!view) {
        RemoveSets(event);
        return false;
    }
    Core::CommonFinishPopupSettings s;
    // The win's award content shows an award; an event without one shows none.
    if (!isWin || _firstAwardId != 0) {
        s.PopupContentTemplate =
            HolidayTemplates::ContentPrototype<Core::CommonFinishPopupContent>(view->c_str());
    }
    // The two outcomes use different keys: a win has its own title and text, while a loss shows
    // the event's normal title with the time-is-up text and adds a timer caption.
    s.LocalizedTitle = Text(event, isWin ? "um_holiday_finish_title" : "um_holiday_title");
    s.LocalizedText = Text(event, isWin ? "um_holiday_finish_text" : "um_holiday_completed_time_is_up");
    s.LocalizedButton = Text(event, "um_holiday_ok");
    s.AddTimerElapsed = !isWin;
    if (!isWin) {
        s.LocalizedTimer = Text(event, "um_holiday_completed_title");
    }
    const std::uint32_t id = event.EventId();
    // By id: the event may leave the config while its popup is open.
    s.OnClosed = [this, id, isWin, onClosed = std::move(onClosed)] {
        // Compared before clearing, so a late close of one event's popup cannot wipe the id of a
        // finish popup that another event has opened since.
        if (_finishEventId == id) {
            _finishEventId.reset();
        }
        if (PreparationEvent* found = FindEvent(id)) {
            // The sets go before the event is told, and the caller's callback runs last, after the
            // event has handled the closing. That callback runs even if the event has left, so
            // whoever waits for the popup to close is still answered.
            RemoveSets(*found);
            if (isWin) {
                found->FinishWinPopupClosed();
            } else {
                found->FinishLosePopupClosed();
            }
        }
        if (onClosed) {
            onClosed();
        }
    };
    s.SoundClick = [this, id] { _controller->PlayClickSound(id); };
    s.AnalyticsEventMeta = event.AnalyticsMeta();
    s.Segment = event.ContentSegment();
    s.OpenPlacement = "g_startscreen";
    if (!windows->Open<Core::CommonFinishPopupVc, Core::CommonFinishPopupSettings>(s, true)) {
        // OnClosed belongs to a window that never opened, so the sets are removed here and the
        // event gets no opened call.
        RemoveSets(event);
        return false;
    }
    // Recorded before the event is notified, so OnEventDropped can already match this popup if the
    // notification leads to the event being dropped.
    _finishEventId = id;
    if (isWin) {
        event.FinishWinPopupOpened();
    } else {
        event.FinishLosePopupOpened();
    }
    return true;
}

} // namespace Corvane::Tallyrun::Events::Preparation
