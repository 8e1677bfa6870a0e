// The module's own windows over the framework's (the event screen and the
// get-more-moves popup), the time-over popup, the action sheet's colours and
// the popup icon.
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/api/EventActionSheetData.h"
#include "events/framework/common/CommonEventScreenOpener.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonFinishPopupSettings.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/analytics/WaterSortAnalyticsSource.h"
#include "events/water_sort/event/WaterSortEvent.h"
#include "events/water_sort/event/WaterSortEventStateController.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/ui/WaterSortCommonPopups.h"
#include "events/water_sort/ui/WaterSortGetMoreMovesPopupController.h"
#include "events/water_sort/ui/screen/WaterSortEventScreenController.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"

#include <array>
#include <tuple>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {
using WaterSortEventAssets::ReadOptional;
} // namespace

// The answer is none both when there are no themes yet and when the theme has no such colour; a
// caller cannot tell the two apart.
std::optional<Engine::Color> SubControllerUi::ThemeColor(std::uint32_t eventId, std::string_view key) const {
    const Core::SubControllerThemes* themes = _controller->Themes();
    return themes ? themes->GetColor(WaterSortConstants::EventTypeId, eventId, key, false, false)
                  : std::nullopt;
}

// All or nothing: the data is filled colour by colour, but handed out only when all five were
// found, so a sheet is never drawn with some colours left at their defaults.
std::shared_ptr<const Core::EventActionSheetData> SubControllerUi::GetActionSheetData(std::uint32_t eventId) {
    IWaterSortEvent* ev = FindEvent(eventId);
    const Core::SubControllerThemes* themes = _controller->Themes();
    if (!ev || ev->IsTerminated() || !ev->IsCanShowFullUi() || !themes) {
        return nullptr;
    }
    auto data = std::make_shared<Core::EventActionSheetData>();
    using Rgba = EventWinScreenData::Rgba;
    // Each row ties the theme key to the short name used in the error report and to the field it
    // fills. The pointers lead into `data`, which must stay alive through the loop. A new colour
    // needs a new row and a larger array size.
    const std::array<std::tuple<const char*, const char*, Rgba*>, 5> colours{{
        {"um_sort_action_sheet_text", "text_default", &data->TextDefault},
        {"um_sort_action_sheet_text_disabled", "text_disabled", &data->TextDisabled},
        {"um_sort_action_sheet_background", "sheet_bg", &data->SheetBackground},
        {"um_sort_action_sheet_pressed", "bg_pressed", &data->BackgroundPressed},
        {"um_sort_action_sheet_separator", "separator", &data->Separator},
    }};
    // Serves as both the report text and the success flag: empty after the loop means that every
    // colour was found.
    std::string missing;
    for (const auto& [key, name, into] : colours) {
        if (const auto colour =
                themes->GetColor(WaterSortConstants::EventTypeId, eventId, key, false, false)) {
            *into = Rgba{colour->r, colour->g, colour->b, colour->a};
        } else {
            // The comma goes in front of each name but the first. With the pressed and separator
            // colours missing, the text becomes "bg_pressed,separator". The loop goes on after a
            // miss so that one report names them all.
            missing += std::string(missing.empty() ? "" : ",") + name;
        }
    }
    if (missing.empty()) {
        return data;
    }
    // An event without a reports source still gets no sheet; the failure is then not reported.
    if (const WaterSortAnalyticsSource* reports = ev->Reports()) {
        WaterSortAnalytics::ActionSheetDataError(*reports, "action sheet. has no values for: " + missing);
    }
    return nullptr;
}

// Builds the time-over popup from the event's texts and the package's finish content. The checks
// come first, so a false answer leaves `onOpen` and `onClosed` uncalled by this method.
bool SubControllerUi::OpenFinishPopupLose(IWaterSortEvent& ev, const std::string& placement,
                                          std::function<void()> onOpen, std::function<void()> onClosed,
                                          bool animated) {
    Core::SubControllerUi* ui = FrameworkUi();
    if (!ui || !ev.IsCanShowFullUi()) {
        return false;
    }
    const auto bytes = ResourceAsset(ev, &WaterSortEventBundleData::FinishContentLosePath);
    const auto content = ReadOptional(bytes, &WaterSortEventAssets::ReadFinishContent);
    if (!content) {
        return false;
    }
    const std::uint32_t id = ev.EventId();
    Core::CommonFinishPopupSettings s;
    s.ScreenId = "g_event_time_over";
    s.LocalizedTitle = Text(id, "um_sort_title");
    s.LocalizedText = Text(id, "um_sort_finish_time_desc");
    s.LocalizedTimer = Text(id, "um_sort_finish_lose_timer");
    s.LocalizedButton = Text(id, "um_sort_ok");
    s.AddTimerElapsed = true;
    s.OnOpen = std::move(onOpen);
    s.OnClosed = std::move(onClosed);
    SubControllerSounds& sounds = _controller->Sounds();
    // The callback holds a reference to the controller's sounds, not to this object, and runs
    // after this method has returned. The controller therefore has to outlive the popup.
    s.OnButtonPressed = [&sounds] { sounds.SoundClick(); };
    s.PopupContentTemplate = _templates.FinishContent(id, ev.BundleData()->FinishContentLosePath, *content,
                                                      Pictures(ev), _flaskPicture);
    // The analytics fields are optional: without a reports source they keep their defaults and the
    // popup still opens.
    if (const WaterSortAnalyticsSource* reports = ev.Reports()) {
        s.AnalyticsEventMeta = reports->AnalyticsMeta();
        s.Segment = reports->MetaData().Segment;
    }
    s.OpenPlacement = placement;
    std::tie(s.IsOverrideSorting, s.SortingIndex) = ui->GetOverrideSettings();
    return OpenCommonPopup<Core::CommonFinishPopupVc>(*ui, s, animated);
}

// Tells the framework which event its next window belongs to, and on the first call registers the
// module's own windows. It is called before the module's windows are opened.
void SubControllerUi::SetCurrent(const IWaterSortEvent& ev) {
    Core::SubControllerUi* ui = FrameworkUi();
    if (!ui) {
        return;
    }
    // `_windows` also marks the registration as done. With no framework UI the method has returned
    // above, so the mark stays unset and a later call tries again.
    if (!_windows) {
        _windows = std::make_shared<VaneUI::UiSceneSettings>();
        for (const char* name : {WaterSortGetMoreMovesPopupController::TemplateName,
                                 WaterSortEventScreenController::TemplateName}) {
            // A template that is not registered is left out. Since the list is built once, one
            // registered after the first successful call is not added, so both names must be in
            // the registry before then.
            if (!Engine::TemplateRegistry::Find(name)) {
                continue;
            }
            const auto window = Engine::TemplateReference::ByName(name);
            // The same window reference goes into the phone and the tablet set, so the module has
            // no separate tablet template for these two.
            _windows->Phone().AddViewController(window);
            _windows->Tablet().AddViewController(window);
        }
        ui->AddSceneSettingsSub(WaterSortConstants::EventTypeId, _windows);
    }
    // Runs on each call, unlike the registration above, because the event can differ from one
    // opening to the next.
    ui->SetCurrent(WaterSortConstants::EventTypeId, ev.EventId());
}

// Unlike the time-over and reward popups, this one does not ask `IsCanShowFullUi`; readable
// content and a window manager are enough. Both are checked before `SetCurrent`, so a refusal
// leaves the framework's current event as it was.
bool SubControllerUi::OpenGetMoreMovesPopup(IWaterSortEvent& ev) {
    Core::SubControllerUi* ui = FrameworkUi();
    const auto content = GetMoreMovesPopupContent(ev);
    VaneUI::IWindowsManager* manager = ui ? ui->GetWindowsManager() : nullptr;
    if (!manager || !content) {
        return false;
    }
    SetCurrent(ev);
    WaterSortGetMoreMovesPopupData data;
    data.Ui = this;
    data.EventId = ev.EventId();
    // Content that names no view of its own gets the module's standard body.
    data.ContentView = content->View.empty() ? std::string(GetMoreMovesBodyView) : content->View;
    std::tie(data.IsOverrideSorting, data.SortingIndex) = ui->GetOverrideSettings();
    return manager->Open<WaterSortGetMoreMovesPopupController>(data, true) != nullptr;
}

bool SubControllerUi::IsUseCustomPopupIconFromBundle(const IWaterSortEvent* ev) const {
    const WaterSortEventBundleData* bundle = ev ? ev->BundleData() : nullptr;
    return bundle && bundle->UseCustomPopupIconFromBundle;
}

std::optional<WaterSortAppIconData> SubControllerUi::GetAppIconScriptableData(IWaterSortEvent& ev) const {
    return ReadOptional(ResourceAsset(ev, &WaterSortEventBundleData::AppIconScriptableDataPath),
                        &WaterSortEventAssets::ReadAppIcon);
}

// The bundle's icon is tried only when the bundle data asks for it. Each step after that can fail,
// by a missing asset, no package or no picture, and each failure ends at `_appIconForPopups`.
std::shared_ptr<Engine::Sprite> SubControllerUi::GetPopupIcon(IWaterSortEvent& ev) const {
    if (!IsUseCustomPopupIconFromBundle(&ev)) {
        return _appIconForPopups;
    }
    // A bundle icon that is not there leaves the module's.
    const auto icon = GetAppIconScriptableData(ev);
    const auto pictures = Pictures(ev);
    // `pictures` has to be tested as well as `icon`, because `Pictures` gives an empty function
    // when there is no package, and calling that throws.
    auto sprite = icon && pictures ? pictures(icon->AppIconForPopups) : nullptr;
    return sprite ? sprite : _appIconForPopups;
}

// Falls back to `_movesIcon` when the wallet asset or its picture cannot be had, so the answer is
// null only if that icon is null too.
std::shared_ptr<Engine::Sprite> SubControllerUi::GetWalletIcon(IWaterSortEvent& ev) const {
    const auto wallet = ReadOptional(ResourceAsset(ev, &WaterSortEventBundleData::WalletWidgetDataPath),
                                     &WaterSortEventAssets::ReadWalletWidget);
    // The `nullptr` becomes an empty function here, so the next line's single test covers both no
    // wallet data and no package.
    const auto pictures = wallet ? Pictures(ev) : nullptr;
    auto sprite = pictures ? pictures(wallet->CurrencyIcon) : nullptr;
    return sprite ? sprite : _movesIcon;
}

std::optional<WaterSortMoreMovesContentData>
SubControllerUi::GetMoreMovesPopupContent(IWaterSortEvent& ev) const {
    return ReadOptional(ResourceAsset(ev, &WaterSortEventBundleData::MoreMovesPopupContentPath),
                        &WaterSortEventAssets::ReadMoreMovesContent);
}

// The route by id: it looks the event up and marks the opening as not from the win screen. An
// unknown id ends at the null check, before anything is changed.
bool SubControllerUi::OpenEventScreen(std::uint32_t eventId, const std::string& placement) {
    IWaterSortEvent* ev = FindEvent(eventId);
    return ev && TryOpenEventScreen(*ev, false, placement);
}

bool SubControllerUi::OpenEventScreenFromWinScreen(IWaterSortEvent& ev, const std::string& placement) {
    const WaterSortEventMetaDataModel* meta = ev.MetaData();
    // The address is compared, not just the id: another instance with the same id is refused,
    // since `TryOpenEventScreen` would open it at once without waiting for packages. `meta` is
    // tested before the refusal check because that check dereferences it.
    if (FindEvent(ev.EventId()) != &ev || !meta ||
        WaterSortScreenRefusal(*meta, ev.IsTerminated(), ev.IsCanShowFullUi())) {
        return false;
    }
    return TryOpenEventScreen(ev, true, placement);
}

// Opening takes one of two ways. An instance found in the processor goes through its opener, which
// may call back later; any other goes straight to `OpenEventScreenInternal`.
bool SubControllerUi::TryOpenEventScreen(IWaterSortEvent& ev, bool fromWinScreen,
                                         const std::string& placement) {
    SetCurrent(ev);
    // Set before either way is taken, because `OpenEventScreenInternal` reads this member instead
    // of taking a parameter, and the opener may reach it only after the loading screen.
    _isOpenFromWinScreen = fromWinScreen;
    // The opener keeps the event alive while it waits: only the processor's
    // own instance gets one.
    std::shared_ptr<WaterSortEvent> held;
    // Instances are matched by address. A match that is not a `WaterSortEvent` leaves `held` null
    // after the cast and is then opened like a sample.
    for (const auto& event : _controller->Processor().Events()) {
        if (event.get() == &ev) {
            held = std::dynamic_pointer_cast<WaterSortEvent>(event);
        }
    }
    if (!held) {
        return OpenEventScreenInternal(ev, placement);
    }
    // The opener decides which of these callbacks to run: show the screen, show the loading
    // screen, show an alert, or go to the start screen. They capture `this`, and the openers are a
    // member of this object.
    return _openers->For(held).TryOpen(
        [this](WaterSortEvent& shown, const std::string& where) {
            return OpenEventScreenInternal(shown, where);
        },
        [this](WaterSortEvent& shown, std::function<void()> onClose) {
            return OpenLoadingScreenInternal(shown, std::move(onClose));
        },
        [this](WaterSortEvent& shown, Core::Analytics::EventsAlertPopupType type, std::function<void()> first,
               std::function<void()> second, const std::string& where, bool useBack) {
            // The opener passes the placement as text, while the alert takes the enum. A text that
            // is no known placement is sent as `ge_screen` instead of stopping the alert.
            return ShowAlertPopupInternal(shown, type, std::move(first), std::move(second),
                                          Base::ParseEnum<Core::Analytics::OpenPlacement>(where).value_or(
                                              Core::Analytics::OpenPlacement::ge_screen),
                                          useBack);
        },
        [this] { OpenStartScreen(); }, placement);
}

// Both assets or nothing: the screen needs the pair, so one readable half still gives none. A
// missing asset is quiet, while one that is there but cannot be read is reported.
std::optional<std::pair<WaterSortEventScreenSettings, WaterSortEventScreenFlowerSettings>>
SubControllerUi::GetEventScreenSettings(IWaterSortEvent& ev) const {
    const auto bytes = ResourceAsset(ev, &WaterSortEventBundleData::EventScreenScriptableDataPath);
    // A missing asset is turned into a failed result with an empty message, so the code below
    // handles one type. `bytes` is tested again at the report, to keep a missing asset apart from
    // an unreadable one.
    auto read = bytes ? WaterSortEventAssets::ReadEventScreenSettings(*bytes)
                      : Base::Result<WaterSortEventScreenSettings, WaterSortAssetFailure>(
                            Base::Fail(WaterSortAssetFailure::BadAsset, ""));
    if (bytes && !read) {
        // A screen settings asset that is there but unreadable is the content's fault.
        WaterSortAnalytics::HandledException("GetEventScreenSettings", "ev_" + std::to_string(ev.EventId()),
                                             read.Error().message,
                                             WaterSortAnalytics::ExceptionReason::parse_error);
    }
    // This is a report, not a refusal: the settings were read with the tilt already limited, and
    // the method goes on with them.
    if (read && read->LayersAnglesClamped) {
        WaterSortAnalytics::HandledException(
            "GetEventScreenSettings", "ev_" + std::to_string(ev.EventId()),
            "LayersAngles holds a tilt of 90 degrees or more: it is drawn at 89",
            WaterSortAnalytics::ExceptionReason::invalid_value);
    }
    if (!read) {
        return std::nullopt;
    }
    const auto gardenBytes =
        ResourceAsset(ev, &WaterSortEventBundleData::EventScreenFlowerScriptableDataPath);
    // The garden's asset follows the same rule as the first: not there is a quiet none, and the
    // report below is kept for content that fails to parse.
    if (!gardenBytes) {
        return std::nullopt;
    }
    auto flower = WaterSortEventAssets::ReadEventScreenFlowerSettings(*gardenBytes);
    if (!flower) {
        WaterSortAnalytics::HandledException("GetEventScreenSettings", "ev_" + std::to_string(ev.EventId()),
                                             flower.Error().message,
                                             WaterSortAnalytics::ExceptionReason::parse_error);
        return std::nullopt;
    }
    // `std::in_place` builds the pair inside the optional, moving both halves in. `read` and
    // `flower` must not be used after this.
    return std::optional<std::pair<WaterSortEventScreenSettings, WaterSortEventScreenFlowerSettings>>(
        std::in_place, std::move(*read), std::move(*flower));
}

// Skips the opener, so there is no loading screen or waiting: the event must be ready now. The win
// screen flag is reset here because an earlier opening may have left it true.
bool SubControllerUi::TryOpenEventScreenFromPreWin(IWaterSortEvent& ev, std::function<void()> onDone) {
    if (!ev.IsCanShowFullUi()) {
        return false;
    }
    SetCurrent(ev);
    _isOpenFromWinScreen = false;
    // If the settings or the level cannot be had, `onDone` is dropped without being run. A caller
    // told false has to carry on by itself and not wait for it.
    return OpenEventScreenInternal(ev, "ge_screen", std::move(onDone));
}

// The last step of each way to the event screen. It collects everything the screen needs into one
// data object before opening, so a missing piece is found while no window is up yet.
bool SubControllerUi::OpenEventScreenInternal(IWaterSortEvent& ev, const std::string& placement,
                                              std::function<void()> onAnimationDone) {
    Core::SubControllerUi* ui = FrameworkUi();
    VaneUI::IWindowsManager* manager = ui ? ui->GetWindowsManager() : nullptr;
    auto settings = GetEventScreenSettings(ev);
    if (!manager || !settings) {
        return false;
    }
    // The level is fetched with the flask colours from the settings. This has to come before the
    // settings are moved into `data` below, or the pointer would lead to moved-from colours.
    auto level = ev.GetActualLevelSave(&settings->first.FlaskColors);
    if (!level) {
        const auto where = Base::ParseEnum<Core::Analytics::OpenPlacement>(placement);
        // The alert gets two empty actions, so its buttons have nothing further to run. The answer
        // below is still false, because an alert on screen does not count as the event screen
        // having opened.
        ShowAlertPopupInternal(ev, Core::Analytics::EventsAlertPopupType::SomethingWrong, {}, {},
                               where.value_or(Core::Analytics::OpenPlacement::ge_screen), true);
        return false;
    }
    SetCurrent(ev);
    WaterSortEventScreenData data;
    data.Ui = this;
    data.EventId = ev.EventId();
    data.Placement = placement;
    // Copied into the data now, so a later opening that changes the member does not alter this
    // screen's value.
    data.IsFromWinScreen = _isOpenFromWinScreen;
    data.ScriptableData = std::move(settings->first);
    data.FlowerScriptableData = settings->second;
    data.Level = std::move(level);
    // An event without bundle data counts as not using the rewarded module.
    data.UseRewardedModule = ev.BundleData() && ev.BundleData()->UseRewardedModule;
    data.OnAnimationDone = std::move(onAnimationDone);
    // The fade values are also copied at opening, so a later `SetOpenFade` applies from the next
    // screen on.
    data.UseOpenFade = _useOpenFade;
    data.OpenFadeEase = _openFadeEase;
    data.OpenFadeDuration = _openFadeDuration;
    return manager->Open<WaterSortEventScreenController>(data, false) != nullptr;
}

// Does nothing before the framework's UI exists, so it may be called without checking first.
void SubControllerUi::CloseEventScreen() {
    Core::SubControllerUi* ui = FrameworkUi();
    if (VaneUI::IWindowsManager* manager = ui ? ui->GetWindowsManager() : nullptr) {
        manager->Close<WaterSortEventScreenController>(true);
    }
}

void SubControllerUi::CloseEventScreenToStartScreen() {
    // The event screen is told to close before the start screen is asked for, so the start
    // screen's opening comes after whatever that close has brought up.
    CloseEventScreen();
    OpenStartScreen();
}

void SubControllerUi::RequestLevelStart(IWaterSortEvent& ev, std::optional<ScreenRect> playButton) {
    _controller->InvokeRequestLevelStart(ev, playButton);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
