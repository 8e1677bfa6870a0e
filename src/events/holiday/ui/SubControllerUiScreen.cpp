// The holiday's own windows: the event's screen and how a banner's tap
// reaches it, its alerts and loading screen, and the avatar popups.
#include "core/log/Logging.h"
#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/tween/Tweens.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupSettings.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupSettings.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "events/holiday/packages/PackagesController.h"
#include "events/holiday/packages/PackagesValidator.h"
#include "events/holiday/screen/EventPreparationScreenHelper.h"
#include "events/holiday/strategies/FinishEventStrategy.h"
#include "events/holiday/ui/HolidayTemplates.h"
#include "events/holiday/ui/SubControllerUi.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::Events::Preparation {

namespace {
using PackageType = Core::Records::EventPackageType;
} // namespace

// Takes a tap on the event's banner through to the event screen, and opens the alerts and avatar
// popups around it. With packages and balance ready the screen opens at once; otherwise a record
// in _loading follows the Resources download, and its result goes through the same switch over
// reasons. LoadScreenContent is the gate: it returns a full set of checked content or nothing, and
// drops the package that failed. It dereferences the event's Segment, so callers must have tested
// that first, as OpenEventScreen does. Callbacks that run later look the event up by id, since it
// may be gone by then.
std::optional<SubControllerUi::ScreenContent> SubControllerUi::LoadScreenContent(PreparationEvent& event) {
    PackagesController& packages = event.Packages();
    const std::uint32_t id = event.EventId();
    const auto resources = packages.GetDownloadedPackage(PackageType::Resources);
    // A part missing or broken: the Resources are fetched again.
    const auto broken = [&]() -> std::optional<ScreenContent> {
        // With no Resources package on the device there is nothing to drop, and the caller gets
        // the same empty result.
        if (resources) {
            packages.RemoveDamagedPackage(*resources);
        }
        return std::nullopt;
    };
    const auto data = packages.GetResourcesData();
    if (!resources || !data) {
        return broken();
    }
    const LevelsMode mode = event.LevelsMode();
    // AnyLevel and ScorePoints have tutorials of their own, and any other mode uses TutorialsPath.
    // The reference points into data, so data must outlive it.
    const std::string& tutorials = mode == LevelsMode::AnyLevel      ? data->TutorialsAnyLevelPath
                                   : mode == LevelsMode::ScorePoints ? data->TutorialsScorePointsPath
                                                                     : data->TutorialsPath;
    // One absent object is enough to reject the package, so the screen never starts with only some
    // of these parts.
    for (const std::string* name :
         {&data->UiSceneSettingsPath, &tutorials, &data->FinishContentWinPath,
          &data->LocalizationTextFilesPath, &data->ThemesProviderPath, &data->SoundEngineSettingsPath}) {
        if (!packages.HasObject(PackageType::Resources, *name)) {
            return broken();
        }
    }
    auto field = packages.GetFieldSettings(data->FieldSettingsPath);
    // Both nested levels of items are tested here because the code below dereferences them without
    // asking again.
    if (!field || !field->items || !field->items->items ||
        !PackagesValidator::IsScreenViewValid(HolidayTemplates::ScreenSceneSettings() != nullptr, id,
                                              *resources)) {
        return broken();
    }
    ScreenContent content;
    // The side pictures are required on tablets alone. Elsewhere, or when _isTablet is unset,
    // Tablet stays empty and the screen is opened without them.
    if (_isTablet && _isTablet()) {
        content.Tablet = packages.GetFieldTabletSettings();
        if (!content.Tablet) {
            return broken();
        }
    }
    const EventPreparationItemsSettings& items = *field->items;
    const auto levels = packages.GetDownloadedPackage(PackageType::Levels);
    const LightingList* lighting = items.lighting ? &*items.lighting : nullptr;
    // This failure keeps the Resources package: the balance state and the Levels package are
    // dropped instead.
    if (!levels || !PackagesValidator::IsDataValid(*event.Segment(), *items.items, lighting, id, *levels)) {
        // The balance does not fit the field: both come again.
        packages.Balance().ResetState();
        if (levels) {
            packages.RemoveDamagedPackage(*levels);
        }
        return std::nullopt;
    }
    const auto groups = packages.GetSpritesGroupsSettings();
    // Missing groups are handed over as null for the check to judge. The later dereference of
    // groups relies on null having been refused here.
    if (!PackagesValidator::IsDataValid(items, groups ? &*groups : nullptr, id, *resources)) {
        return broken();
    }
    const auto wanted = EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(event, items);
    const auto names = PackagesValidator::IsDataValidAndGetGroupsNames(wanted, &*groups, id, *resources);
    if (!names) {
        return broken();
    }
    for (const std::string& name : *names) {
        // A single unreadable group fails the whole load, so SpriteGroups holds either a group for
        // each name or is not returned at all.
        auto sprites = packages.GetSpritesSettings(name);
        if (!sprites) {
            return broken();
        }
        content.SpriteGroups.push_back(std::move(*sprites));
    }
    // Moved last, because items is a reference into field and the checks above still read through
    // it.
    content.Field = std::move(*field);
    return content;
}

// Returns true only when the screen opened within this call. When a download is needed it returns
// false at once, and the screen may still open later through OnResourcesLoaded.
bool SubControllerUi::OpenEventScreenFromBanner(PreparationEvent& event) {
    const std::uint32_t id = event.EventId();
    if (event.Packages().IsAllPackagesLoaded() && event.Segment() && event.Segment()->IsPrepared) {
        return OpenEventScreenFromBanner(Core::PackageCallbackReason::Success, id);
    }
    // Asked after the package test, so an event that is already fully loaded opens without a
    // connection.
    if (!Corvane::Utils::ApplicationUtils::IsInternetConnection()) {
        return OpenEventScreenFromBanner(Core::PackageCallbackReason::NoInternet, id);
    }
    Core::SubControllerUi* ui = _controller->Framework().Ui;
    // A new tap replaces an attempt still under way. The old callbacks hold weak pointers, so they
    // find nothing, or a record that is no longer _loading, and stop.
    _loading.reset();
    auto loading = std::make_shared<Loading>();
    loading->EventId = id;
    loading->Started = Corvane::Core::CTime::Now();
    // The player closing the loading screen gives up the opening.
    const std::weak_ptr<Loading> weak = loading;
    // Closing tells the player's own closing from the one made in OnResourcesLoaded. Without that
    // test, shutting the loading screen from code would also count as giving up.
    const auto closed = [this, weak] {
        if (const auto held = weak.lock(); held && held == _loading && !held->Closing) {
            _loading.reset();
        }
    };
    // The subscription is stored in the record it reports to, so it captures a weak pointer; a
    // shared one would keep the record alive in a circle. It is made before DownloadResources so
    // that a result reported during that call is not missed.
    loading->Loaded = event.Packages().ResourcesLoaded().Subscribe(
        [this, weak](Core::PackageCallbackReason reason) { OnResourcesLoaded(weak.lock(), reason); });
    _loading = loading;
    // With no framework UI the download still runs, just without a loading screen.
    if (ui) {
        ui->ShowLoadingScreen(closed, event.AnalyticsMeta());
    }
    event.Packages().DownloadResources();
    return false;
}

// Holds the result back until MinLoadingMs has passed since the tap, so the loading screen does
// not merely flash by. A report for a replaced or abandoned attempt is ignored.
void SubControllerUi::OnResourcesLoaded(const std::shared_ptr<Loading>& loading,
                                        Core::PackageCallbackReason reason) {
    if (!loading || loading != _loading) {
        return;
    }
    // Only the first report counts for an attempt; a later one must not schedule a second opening.
    loading->Loaded.Reset();
    const double elapsed = (Corvane::Core::CTime::Now() - loading->Started).TotalMilliseconds();
    // Checks the attempt again, since the player can close the loading screen during the wait. The
    // weak pointer matters here too, as the delayed call that holds this lambda is stored in the
    // same record.
    const auto open = [this, weak = std::weak_ptr<Loading>(loading), reason] {
        const auto held = weak.lock();
        if (!held || held != _loading) {
            return;
        }
        const std::uint32_t id = held->EventId;
        // Set before CloseLoadingScreen, so that the closed callback leaves _loading alone.
        held->Closing = true;
        if (Core::SubControllerUi* ui = _controller->Framework().Ui) {
            ui->CloseLoadingScreen();
        }
        _loading.reset();
        OpenEventScreenFromBanner(reason, id);
    };
    if (elapsed >= MinLoadingMs) {
        open();
        return;
    }
    // DelayedCall gets seconds: with 400 ms of the minimum still to run, the wait is 0.4.
    loading->Delay =
        Engine::Tweens::DelayedCall(static_cast<float>((MinLoadingMs - elapsed) / 1000.0), open, false);
}

// Turns the outcome of loading into a screen or an alert. The event is fetched anew by id because
// this can run well after the tap, and without the event there is not even an alert, only a log
// line.
bool SubControllerUi::OpenEventScreenFromBanner(Core::PackageCallbackReason reason, std::uint32_t eventId) {
    SubControllerProcessor* processor = _controller->Processor();
    PreparationEvent* event = processor ? processor->GetEvent(eventId) : nullptr;
    if (!event) {
        Log::Write(Log::LogType::Log,
                   "holiday: event " + std::to_string(eventId) + " left before its screen opened");
        return false;
    }
    using Reason = Core::PackageCallbackReason;
    using Alert = Core::Analytics::EventsAlertPopupType;
    switch (reason) {
    case Reason::Success:
        // A successful download can still end in an alert, because OpenEventScreen checks the
        // content and may refuse it.
        if (OpenEventScreen(eventId, BannerPlacement, false)) {
            return true;
        }
        OpenAlert(*event, Alert::SomethingWrong);
        return false;
    case Reason::NoInternet:
        OpenAlert(*event, Alert::NoInternet);
        return false;
    case Reason::NoSpace:
        OpenAlert(*event, Alert::NoDiskSpace);
        return false;
    case Reason::Error:
        OpenAlert(*event, Alert::SomethingWrong);
        return false;
    // Other reasons end quietly, with neither a screen nor an alert.
    default:
        return false;
    }
}

// Shows one of the framework's alerts, or nothing when the framework has no UI. Both of its click
// callbacks only play the sound, and they keep the id rather than the event.
void SubControllerUi::OpenAlert(PreparationEvent& event, Core::Analytics::EventsAlertPopupType type) {
    Core::SubControllerUi* ui = _controller->Framework().Ui;
    if (!ui) {
        return;
    }
    const std::uint32_t id = event.EventId();
    const auto click = [this, id] { _controller->PlayClickSound(id); };
    const auto [overrideSorting, sorting] = ui->GetOverrideSettings();
    ui->ShowAlertPopup(type, click, click, Core::Analytics::OpenPlacement::g_event_banner_active,
                       event.AnalyticsMeta(), event.ContentSegment(), {}, overrideSorting, sorting, true);
}

// Opens the popup that promotes the event's avatar and records in the saved data that it was
// shown. On a false return neither callback has been handed to an open window.
bool SubControllerUi::TryOpenPromotionAvatarPopup(PreparationEvent& event, std::string_view placement,
                                                  std::function<void()> onButtonClick,
                                                  std::function<void()> onClosed, bool withBadgeAnimation,
                                                  Engine::Handle<Core::CommonAvatarBadge> badge) {
    VaneUI::IWindowsManager* windows = Windows();
    PackagesController& packages = event.Packages();
    // Themes and texts are added before the settings are built, since Text looks up keys in the
    // event's localization.
    if (!windows || !event.IsAvatars() || !packages.TryAddThemesSettings(PackageType::Resources) ||
        !packages.TryAddLocalizationSettings(PackageType::Resources)) {
        return false;
    }
    const std::uint32_t id = event.EventId();
    Core::CommonAvatarPromotionPopupSettings s = Core::AvatarPromotionSettingsOfKind(
        PreparationEvent::EventTypeId, "holiday",
        [this, &event](const std::string& key) { return Text(event, key); });
    s.ScreenId = "g_avatar_prom";
    s.AvatarId = event.AvatarId();
    s.FinishDateTime = Core::Records::DateTimeExt::FromUnixTimestamp(event.Data().FinishTime());
    s.OnButtonClick = std::move(onButtonClick);
    s.OnClosed = std::move(onClosed);
    s.SoundClick = [this, id] { _controller->PlayClickSound(id); };
    s.AnalyticsEventMeta = event.AnalyticsMeta();
    s.Segment = event.ContentSegment();
    s.OpenPlacement = std::string(placement);
    s.WithBadgeAnimation = withBadgeAnimation;
    s.AvatarBadge = badge;
    if (!windows->Open<Core::CommonAvatarPromotionPopupVc, Core::CommonAvatarPromotionPopupSettings>(s,
                                                                                                     true)) {
        return false;
    }
    // Recorded only after the window opened, so a failed attempt does not count as shown.
    event.Data().SetIsAvatarPromotionPopupShown(true);
    event.Data().Save();
    return true;
}

// Opens the reward popup at most once per event, guarded by the saved flag. The settings added for
// it are removed through RemoveSets, either when the popup closes or straight away if it fails to
// open.
bool SubControllerUi::TryOpenRewardAvatarPopup(PreparationEvent& event, std::string_view placement) {
    VaneUI::IWindowsManager* windows = Windows();
    PackagesController& packages = event.Packages();
    if (!windows || !event.IsAvatars() || event.Data().IsAvatarRewardPopupShown() ||
        !packages.TryAddThemesSettings(PackageType::Resources) ||
        !packages.TryAddLocalizationSettings(PackageType::Resources)) {
        return false;
    }
    const std::uint32_t id = event.EventId();
    const std::uint32_t avatar = event.AvatarId();
    Core::CommonAvatarRewardPopupSettings s;
    s.ScreenId = "g_avatar_reward";
    s.AvatarId = avatar;
    s.LocalizedTitle = Text(event, "um_holiday_avatar_reward_title");
    s.LocalizedText = Text(event, "um_holiday_avatar_reward_text");
    s.LocalizedApplyButton = Text(event, "um_holiday_avatar_reward_button_apply");
    s.LocalizedLaterButton = Text(event, "um_holiday_avatar_reward_button_later");
    // Applying only puts the avatar on the player; the claim itself is made below and does not
    // depend on this button.
    s.OnApply = [this, avatar] {
        if (const Core::SubControllerAvatars* avatars = _controller->Framework().Avatars) {
            avatars->SetSpecialUserAvatar(avatar);
        }
    };
    // The popup can outlive the event, so nothing is removed if the id no longer finds one.
    s.OnClosed = [this, id] {
        SubControllerProcessor* processor = _controller->Processor();
        if (PreparationEvent* found = processor ? processor->GetEvent(id) : nullptr) {
            RemoveSets(*found);
        }
    };
    s.SoundClick = [this, id] { _controller->PlayClickSound(id); };
    s.AnalyticsEventMeta = event.AnalyticsMeta();
    s.Segment = event.ContentSegment();
    s.OpenPlacement = std::string(placement);
    if (!windows->Open<Core::CommonAvatarRewardPopupVc, Core::CommonAvatarRewardPopupSettings>(s, true)) {
        // OnClosed is not relied on for a window that never opened, so the cleanup is done here.
        RemoveSets(event);
        return false;
    }
    // Claimed as it opens, whichever button the player then presses.
    if (const Core::SubControllerAvatars* avatars = _controller->Framework().Avatars) {
        avatars->ClaimAvatar(avatar, "holiday");
    }
    // Saved at once, so the popup is not offered again even if the player leaves without pressing
    // anything.
    event.Data().SetIsAvatarRewardPopupShown(true);
    event.Data().Save();
    return true;
}

} // namespace Corvane::Tallyrun::Events::Preparation
