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
#include "events/holiday/packages/PackagesController.h"
#include "events/holiday/packages/PackagesValidator.h"
#include "events/holiday/processor/SubControllerProcessor.h"
#include "events/holiday/screen/EventPreparationScreenHelper.h"
#include "events/holiday/strategies/FinishEventStrategy.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/holiday/ui/screen/EventPreparationScreenController.h"
#include "events/holiday/ui/HolidayTemplates.h"
#include "events/holiday/ui/SubControllerUi.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"

#include <map>
#include <tuple>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {
using PackageType = Core::Records::EventPackageType;
} // namespace

bool SubControllerUi::OpenEventScreen(std::uint32_t eventId, const std::string& placement, bool returnToWinScreen) {
    SubControllerProcessor* processor = _controller->Processor();
    PreparationEvent* event = processor ? processor->GetEvent(eventId) : nullptr;
    const SegmentBalance* segment = event ? event->Segment() : nullptr;
    VaneUI::IWindowsManager* windows = Windows();
    Core::SubControllerUi* framework = _controller->Framework().Ui;
    if (!segment || !segment->IsPrepared || !windows) {
        return false;
    }
    const auto content = LoadScreenContent(*event);
    if (!content) {
        return false;
    }
    const auto screens = HolidayTemplates::ScreenSceneSettings();
    PackagesController& packages = event->Packages();
    if (!packages.TryAddThemesSettings(PackageType::Resources) ||
        !packages.TryAddLocalizationSettings(PackageType::Resources) ||
        !packages.TryAddSoundSettings(PackageType::Resources)) {
        return false;
    }
    if (framework) {
        framework->AddSceneSettingsEvent(PreparationEvent::EventTypeId, eventId, screens);
        framework->SetCurrent(PreparationEvent::EventTypeId, eventId);
    }
    // The screen's unload drops what its opening added but the texts.
    const auto unload = [this, eventId] {
        SubControllerProcessor* held = _controller->Processor();
        if (PreparationEvent* found = held ? held->GetEvent(eventId) : nullptr) {
            found->RemoveSettings(PackageType::Resources, {HolidaySettingsKind::Themes, HolidaySettingsKind::Sound});
        }
        if (Core::SubControllerUi* ui = _controller->Framework().Ui) {
            ui->RemoveSceneSettingsEvent(PreparationEvent::EventTypeId, eventId);
        }
    };
    EventPreparationScreenSettings s;
    s.Controller = _controller;
    s.Ui = this;
    s.EventId = eventId;
    s.Placement = placement;
    s.ReturnToWinScreen = returnToWinScreen;
    s.ScorePointsStepsPanel = event->LevelsMode() == LevelsMode::ScorePoints;
    std::tie(s.IsOverrideSortingOrder, s.SortingOrder) =
        framework ? framework->GetOverrideSettings() : std::pair<bool, int>{false, 0};
    s.Background = packages.GetSprite(PackageType::Resources, content->Field.background);
    if (content->Tablet) {
        s.HasTabletSettings = true;
        s.TabletLeft = packages.GetSprite(PackageType::Resources, content->Tablet->leftSide);
        s.TabletRight = packages.GetSprite(PackageType::Resources, content->Tablet->rightSide);
    }
    s.FieldSettings = content->Field;
    s.ItemsSpritesSettings = content->SpriteGroups;
    s.ItemSprite = ItemSprites(eventId, content->SpriteGroups);
    s.FinishWinContent = HolidayTemplates::ContentPrototype<Core::CommonFinishPopupContent>(HolidayTemplates::FinishContentWin);
    if (const auto* page = HolidayTemplates::ContentPrototype<Core::CommonTutorialSliderPage>(HolidayTemplates::TutorialPageWithAppIcon)) {
        s.TutorialPages.push_back(page);
    }
    s.OnUnload = unload;
    Log::Write(Log::LogType::Log, "holiday: event screen of " + std::to_string(eventId) + " from \"" + placement + "\"");
    if (!windows->Open<EventPreparationScreenController, EventPreparationScreenSettings>(s, false)) {
        unload();
        return false;
    }
    return true;
}

std::function<std::shared_ptr<Engine::Sprite>(std::uint32_t)>
SubControllerUi::ItemSprites(std::uint32_t eventId, const std::vector<EventPreparationSpritesSettings>& groups) {
    // Each picture is read from the package once per opening.
    auto read = std::make_shared<std::map<std::uint32_t, std::shared_ptr<Engine::Sprite>>>();
    return [this, eventId, groups, read](std::uint32_t id) -> std::shared_ptr<Engine::Sprite> {
        if (const auto at = read->find(id); at != read->end()) {
            return at->second;
        }
        SubControllerProcessor* processor = _controller->Processor();
        PreparationEvent* event = processor ? processor->GetEvent(eventId) : nullptr;
        std::shared_ptr<Engine::Sprite> sprite;
        for (const EventPreparationSpritesSettings& group : groups) {
            if (const std::string* name = group.GetSprite(id); name && event) {
                sprite = event->Packages().GetSprite(PackageType::Resources, *name);
                break;
            }
        }
        (*read)[id] = sprite;
        return sprite;
    };
}

bool SubControllerUi::OpenTutorialPopup(PreparationEvent& event, const std::vector<const Core::CommonTutorialSliderPage*>& pages,
                                        int startIndex, std::function<void()> onClosed) {
    VaneUI::IWindowsManager* windows = Windows();
    PackagesController& packages = event.Packages();
    if (!windows || pages.empty() || !packages.TryAddLocalizationSettings(PackageType::Resources)) {
        return false;
    }
    const std::uint32_t id = event.EventId();
    Core::SubControllerLocalization* texts = _controller->Framework().Localization;
    Core::CommonTutorialPopupSettings s;
    s.ScreenId = "g_event_tutorial";
    s.LocalizedTitle = Text(event, "um_holiday_tutorial_title");
    s.LocalizedButtonNext = Text(event, "um_holiday_tutorial_button_next");
    s.LocalizedButtonDone = Text(event, "um_holiday_tutorial_button_ok");
    s.PagesTemplates = pages;
    s.OnClosed = std::move(onClosed);
    s.SoundClick = [this, id] { _controller->PlayClickSound(id); };
    s.Translator = [texts, id](const std::string& key) {
        const std::string text =
            texts ? texts->GetTranslation(key, PreparationEvent::EventTypeId, id, false, true).value_or("") : std::string();
        return std::pair{text, texts && texts->IsArabic()};
    };
    s.AnalyticsEventMeta = event.AnalyticsMeta();
    s.Segment = event.ContentSegment();
    s.StartIndex = startIndex;
    if (Core::SubControllerUi* framework = _controller->Framework().Ui) {
        std::tie(s.IsOverrideSorting, s.SortingIndex) = framework->GetOverrideSettings();
    }
    return windows->Open<Core::CommonTutorialPopupVc, Core::CommonTutorialPopupSettings>(s, true) != nullptr;
}

std::optional<SubControllerUi::ScreenContent> SubControllerUi::LoadScreenContent(PreparationEvent& event) {
    PackagesController& packages = event.Packages();
    const std::uint32_t id = event.EventId();
    const auto resources = packages.GetDownloadedPackage(PackageType::Resources);
    // A part missing or broken: the Resources are fetched again.
    const auto broken = [&]() -> std::optional<ScreenContent> {
        if (resources) {
            packages.RemovePackage(*resources);
        }
        return std::nullopt;
    };
    const auto data = packages.GetResourcesData();
    if (!resources || !data) {
        return broken();
    }
    const LevelsMode mode = event.LevelsMode();
    const std::string& tutorials = mode == LevelsMode::AnyLevel      ? data->TutorialsAnyLevelPath
                                   : mode == LevelsMode::ScorePoints ? data->TutorialsScorePointsPath
                                                                     : data->TutorialsPath;
    for (const std::string* name : {&data->UiSceneSettingsPath, &tutorials, &data->FinishContentWinPath,
                                    &data->LocalizationTextFilesPath, &data->ThemesProviderPath,
                                    &data->SoundEngineSettingsPath}) {
        if (!packages.GetObject(PackageType::Resources, *name)) {
            return broken();
        }
    }
    auto field = packages.GetFieldSettings(data->FieldSettingsPath);
    if (!field || !field->items || !field->items->items ||
        !PackagesValidator::IsScreenViewValid(HolidayTemplates::ScreenSceneSettings() != nullptr, id, *resources)) {
        return broken();
    }
    ScreenContent content;
    if (_isTablet && _isTablet()) {
        content.Tablet = packages.GetFieldTabletSettings();
        if (!content.Tablet) {
            return broken();
        }
    }
    const EventPreparationItemsSettings& items = *field->items;
    const auto levels = packages.GetDownloadedPackage(PackageType::Levels);
    const LightingList* lighting = items.lighting ? &*items.lighting : nullptr;
    if (!levels || !PackagesValidator::IsDataValid(*event.Segment(), *items.items, lighting, id, *levels)) {
        // The balance does not fit the field: both come again.
        packages.Balance().ResetState();
        if (levels) {
            packages.RemovePackage(*levels);
        }
        return std::nullopt;
    }
    const auto groups = packages.GetSpritesGroupsSettings();
    if (!PackagesValidator::IsDataValid(items, groups ? &*groups : nullptr, id, *resources)) {
        return broken();
    }
    const auto wanted = EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(event, items);
    const auto names = PackagesValidator::IsDataValidAndGetGroupsNames(wanted, &*groups, id, *resources);
    if (!names) {
        return broken();
    }
    for (const std::string& name : *names) {
        auto sprites = packages.GetSpritesSettings(name);
        if (!sprites) {
            return broken();
        }
        content.SpriteGroups.push_back(std::move(*sprites));
    }
    content.Field = std::move(*field);
    return content;
}

bool SubControllerUi::OpenEventScreenFromBanner(PreparationEvent& event) {
    const std::uint32_t id = event.EventId();
    if (event.Packages().IsAllPackagesLoaded() && event.Segment() && event.Segment()->IsPrepared) {
        return OpenEventScreenFromBanner(Core::PackageCallbackReason::Success, id);
    }
    if (!Corvane::Utils::ApplicationUtils::IsInternetConnection()) {
        return OpenEventScreenFromBanner(Core::PackageCallbackReason::NoInternet, id);
    }
    Core::SubControllerUi* ui = _controller->Framework().Ui;
    _loading.reset();
    auto loading = std::make_shared<Loading>();
    loading->EventId = id;
    loading->Started = Corvane::Core::CTime::Now();
    // The player closing the loading screen gives up the opening.
    const std::weak_ptr<Loading> weak = loading;
    const auto closed = [this, weak] {
        if (const auto held = weak.lock(); held && held == _loading && !held->Closing) {
            _loading.reset();
        }
    };
    loading->Loaded = event.Packages().ResourcesLoaded().Subscribe(
        [this, weak](Core::PackageCallbackReason reason) { OnResourcesLoaded(weak.lock(), reason); });
    _loading = loading;
    if (ui) {
        ui->ShowLoadingScreen(closed, event.AnalyticsMeta());
    }
    event.Packages().DownloadResources();
    return false;
}

void SubControllerUi::OnResourcesLoaded(const std::shared_ptr<Loading>& loading, Core::PackageCallbackReason reason) {
    if (!loading || loading != _loading) {
        return;
    }
    loading->Loaded.Reset();
    const double elapsed = (Corvane::Core::CTime::Now() - loading->Started).TotalMilliseconds();
    const auto open = [this, weak = std::weak_ptr<Loading>(loading), reason] {
        const auto held = weak.lock();
        if (!held || held != _loading) {
            return;
        }
        const std::uint32_t id = held->EventId;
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
    loading->Delay = Engine::Tweens::DelayedCall(static_cast<float>((MinLoadingMs - elapsed) / 1000.0), open, false);
}

bool SubControllerUi::OpenEventScreenFromBanner(Core::PackageCallbackReason reason, std::uint32_t eventId) {
    SubControllerProcessor* processor = _controller->Processor();
    PreparationEvent* event = processor ? processor->GetEvent(eventId) : nullptr;
    if (!event) {
        Log::Write(Log::LogType::Log, "holiday: event " + std::to_string(eventId) + " left before its screen opened");
        return false;
    }
    using Reason = Core::PackageCallbackReason;
    using Alert = Core::Analytics::EventsAlertPopupType;
    switch (reason) {
    case Reason::Success:
        if (OpenEventScreen(eventId, BannerPlacement, false)) {
            return true;
        }
        OpenAlert(*event, Alert::SomethingWrong);
        return false;
    case Reason::NoInternet: OpenAlert(*event, Alert::NoInternet); return false;
    case Reason::NoSpace: OpenAlert(*event, Alert::NoDiskSpace); return false;
    case Reason::Error: OpenAlert(*event, Alert::SomethingWrong); return false;
    default: return false;
    }
}

void SubControllerUi::OpenAlert(PreparationEvent& event, Core::Analytics::EventsAlertPopupType type) {
    Core::SubControllerUi* ui = _controller->Framework().Ui;
    if (!ui) {
        return;
    }
    const std::uint32_t id = event.EventId();
    const auto click = [this, id] { _controller->PlayClickSound(id); };
    const auto [overrideSorting, sorting] = ui->GetOverrideSettings();
    ui->ShowAlertPopup(type, click, click, Core::Analytics::OpenPlacement::g_event_banner_active, event.AnalyticsMeta(), event.ContentSegment(), {},
                       overrideSorting, sorting, true);
}

bool SubControllerUi::TryOpenPromotionAvatarPopup(PreparationEvent& event, std::string_view placement,
                                                  std::function<void()> onButtonClick, std::function<void()> onClosed,
                                                  bool withBadgeAnimation, Engine::Handle<Core::CommonAvatarBadge> badge) {
    VaneUI::IWindowsManager* windows = Windows();
    PackagesController& packages = event.Packages();
    if (!windows || !event.IsAvatars() || !packages.TryAddThemesSettings(PackageType::Resources) ||
        !packages.TryAddLocalizationSettings(PackageType::Resources)) {
        return false;
    }
    const std::uint32_t id = event.EventId();
    Core::CommonAvatarPromotionPopupSettings s;
    s.ScreenId = "g_avatar_prom";
    s.EventType = PreparationEvent::EventTypeId;
    s.AvatarId = event.AvatarId();
    s.LocalizedTitle = Text(event, "um_holiday_avatar_promo_title");
    s.LocalizedText = Text(event, "um_holiday_avatar_promo_text");
    s.LocalizedButton = Text(event, "um_holiday_avatar_promo_button_ok");
    s.FinishDateTime = Core::Records::DateTimeExt::FromUnixTimestamp(event.Data().FinishTime());
    s.OnButtonClick = std::move(onButtonClick);
    s.OnClosed = std::move(onClosed);
    s.SoundClick = [this, id] { _controller->PlayClickSound(id); };
    s.AnalyticsEventMeta = event.AnalyticsMeta();
    s.Segment = event.ContentSegment();
    s.OpenPlacement = std::string(placement);
    s.WithBadgeAnimation = withBadgeAnimation;
    s.AvatarBadge = badge;
    s.LocDKey = "um_holiday_timer_d";
    s.LocHKey = "um_holiday_timer_h";
    s.LocMKey = "um_holiday_timer_m";
    s.LocSKey = "um_holiday_timer_s";
    if (!windows->Open<Core::CommonAvatarPromotionPopupVc, Core::CommonAvatarPromotionPopupSettings>(s, true)) {
        return false;
    }
    event.Data().SetIsAvatarPromotionPopupShown(true);
    event.Data().Save();
    return true;
}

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
    s.OnApply = [this, avatar] {
        if (const Core::SubControllerAvatars* avatars = _controller->Framework().Avatars) {
            avatars->SetSpecialUserAvatar(avatar);
        }
    };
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
        RemoveSets(event);
        return false;
    }
    // Claimed as it opens, whichever button the player then presses.
    if (const Core::SubControllerAvatars* avatars = _controller->Framework().Avatars) {
        avatars->ClaimAvatar(avatar, "holiday");
    }
    event.Data().SetIsAvatarRewardPopupShown(true);
    event.Data().Save();
    return true;
}

} // namespace Corvane::Tallyrun::Events::Preparation
