// The module's popups: the framework's tutorial, reward and time-over
// popups with the event's pages and content, the get-more-moves popup, the
// action sheet's colours and the popup icon.
#include "events/water_sort/ui/SubControllerUi.h"

#include "engine/Sprite.h"
#include "engine/image/TextureLoader.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/ui/EventActionSheetData.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/popups/CommonFinishPopupSettings.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/water_sort/WaterSortConstants.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/analytics/WaterSortAnalyticsSource.h"
#include "events/water_sort/module/WaterSortBannerTemplate.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/onboarding/WaterSortEventOnboardingController.h"
#include "events/water_sort/ui/WaterSortGetMoreMovesPopupController.h"
#include "events/water_sort/ui/screen/WaterSortEventScreenController.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"

#include <any>
#include <array>
#include <tuple>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

constexpr std::uint32_t EventType = WaterSortConstants::EventTypeId;
using PackageType = Core::Records::EventPackageType;

// A common popup TVc opened over the framework's windows; with animated
// false the popup's own next question about its animation answers false.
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

// The asset read from `bytes`; none without bytes or when they do not read.
template <typename T>
std::optional<T> Read(const std::optional<std::vector<std::uint8_t>>& bytes,
                      Base::Result<T, WaterSortAssetFailure> (*read)(std::span<const std::uint8_t>)) {
    if (!bytes) {
        return std::nullopt;
    }
    auto data = read(*bytes);
    return data ? std::optional<T>(std::move(*data)) : std::nullopt;
}

} // namespace

std::optional<std::vector<std::uint8_t>>
SubControllerUi::ResourceAsset(const IWaterSortEvent& ev, std::string WaterSortEventBundleData::*path) const {
    const WaterSortEventMetaDataModel* meta = const_cast<IWaterSortEvent&>(ev).MetaData();
    const WaterSortEventBundleData* bundle = ev.BundleData();
    Core::ICommonEventBundles* bundles = _controller->Bundles();
    if (!meta || !meta->PackagesData || !bundle || !bundles || (bundle->*path).empty()) {
        return std::nullopt;
    }
    const auto* resources = PackageInUse(*meta->PackagesData, PackageType::Resources);
    return resources ? bundles->LoadBytes(*resources, ev.EventId(), bundle->*path) : std::nullopt;
}

WaterSortPopupTemplates::Pictures SubControllerUi::Pictures(const IWaterSortEvent& ev) const {
    const WaterSortEventMetaDataModel* meta = const_cast<IWaterSortEvent&>(ev).MetaData();
    const auto* resources =
        meta && meta->PackagesData ? PackageInUse(*meta->PackagesData, PackageType::Resources) : nullptr;
    Core::ICommonEventBundles* bundles = _controller->Bundles();
    if (!resources || !bundles) {
        return {};
    }
    return [package = *resources, bundles, eventId = ev.EventId()](
               const std::string& name) -> std::shared_ptr<Engine::Sprite> {
        const auto bytes = name.empty() ? std::nullopt : bundles->LoadBytes(package, eventId, name);
        if (!bytes) {
            return nullptr;
        }
        const auto texture = Engine::TextureLoader::FromPngBytes(*bytes);
        if (!texture) {
            return nullptr;
        }
        const Engine::Rect rect{0, 0, static_cast<float>((*texture)->width()),
                                static_cast<float>((*texture)->height())};
        return Engine::Sprite::Create(*texture, rect);
    };
}

std::shared_ptr<const Core::EventActionSheetData> SubControllerUi::GetActionSheetData(std::uint32_t eventId) {
    IWaterSortEvent* ev = FindEvent(eventId);
    const Core::SubControllerThemes* themes = _controller->Themes();
    if (!ev || ev->IsTerminated() || !ev->IsCanShowFullUi() || !themes) {
        return nullptr;
    }
    auto data = std::make_shared<Core::EventActionSheetData>();
    const std::array<std::tuple<const char*, const char*, Engine::Color*>, 5> colours{{
        {"um_sort_action_sheet_text", "text_default", &data->TextDefault},
        {"um_sort_action_sheet_text_disabled", "text_disabled", &data->TextDisabled},
        {"um_sort_action_sheet_background", "sheet_bg", &data->SheetBackground},
        {"um_sort_action_sheet_pressed", "bg_pressed", &data->BackgroundPressed},
        {"um_sort_action_sheet_separator", "separator", &data->Separator},
    }};
    std::string missing;
    for (const auto& [key, name, into] : colours) {
        if (const auto colour = themes->GetColor(EventType, eventId, key, false, false)) {
            *into = *colour;
        } else {
            missing += std::string(missing.empty() ? "" : ",") + name;
        }
    }
    if (missing.empty()) {
        return data;
    }
    if (const WaterSortAnalyticsSource* reports = ev->Reports()) {
        WaterSortAnalytics::ActionSheetDataError(*reports, "action sheet. has no values for: " + missing);
    }
    return nullptr;
}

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
        std::string text = texts ? texts->GetTranslation(key, EventType, id, true, false).value_or("") : "";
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

bool SubControllerUi::OpenTutorial(IWaterSortEvent& ev, int startIndex, std::function<void()> onClosed,
                                   bool animated) {
    Core::SubControllerUi* ui = FrameworkUi();
    const auto bytes = ResourceAsset(ev, &WaterSortEventBundleData::TutorialsPath);
    const auto pages = Read(bytes, &WaterSortEventAssets::ReadTutorialPages);
    if (!ui || !pages || pages->TutorialPages.empty()) {
        return false;
    }
    Core::CommonTutorialPopupSettings s;
    s.ScreenId = "g_event_tutorial";
    FillSliderSettings(s, ev, "um_sort_tutorial_title");
    s.PagesTemplates =
        _templates.TutorialPages(ev.EventId(), ev.BundleData()->TutorialsPath, *pages, Pictures(ev));
    const std::uint32_t id = ev.EventId();
    s.OnOpen = [this, id] {
        if (IWaterSortEvent* found = FindEvent(id); found && found->Onboarding()) {
            found->Onboarding()->OpenTutorial();
        }
    };
    s.OnPageChanged = [this, id](int page) {
        if (IWaterSortEvent* found = FindEvent(id); found && found->Onboarding()) {
            found->Onboarding()->ChangeTutorialSlide(static_cast<std::uint32_t>(page));
        }
    };
    s.OnClosed = std::move(onClosed);
    s.StartIndex = startIndex;
    return OpenCommonPopup<Core::CommonTutorialPopupVc>(*ui, s, animated);
}

bool SubControllerUi::OpenFinishPopupLose(IWaterSortEvent& ev, const std::string& placement,
                                          std::function<void()> onOpen, std::function<void()> onClosed,
                                          bool animated) {
    Core::SubControllerUi* ui = FrameworkUi();
    if (!ui || !ev.IsCanShowFullUi()) {
        return false;
    }
    const auto bytes = ResourceAsset(ev, &WaterSortEventBundleData::FinishContentLosePath);
    const auto content = Read(bytes, &WaterSortEventAssets::ReadFinishContent);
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
    s.OnButtonPressed = [&sounds] { sounds.SoundClick(); };
    s.PopupContentTemplate =
        _templates.FinishContent(id, ev.BundleData()->FinishContentLosePath, *content, Pictures(ev));
    if (const WaterSortAnalyticsSource* reports = ev.Reports()) {
        s.AnalyticsEventMeta = reports->AnalyticsMeta();
        s.Segment = reports->MetaData().Segment;
    }
    s.OpenPlacement = placement;
    std::tie(s.IsOverrideSorting, s.SortingIndex) = ui->GetOverrideSettings();
    return OpenCommonPopup<Core::CommonFinishPopupVc>(*ui, s, animated);
}

bool SubControllerUi::OpenRewardPopup(IWaterSortEvent& ev, const std::string& /*placement*/,
                                      std::function<void()> onOpen, std::function<void()> onClosed, bool animated,
                                      int startIndex) {
    Core::SubControllerUi* ui = FrameworkUi();
    if (!ui || !ev.IsCanShowFullUi()) {
        return false;
    }
    const auto bytes = ResourceAsset(ev, &WaterSortEventBundleData::RewardsPath);
    const auto pages = Read(bytes, &WaterSortEventAssets::ReadRewardPages);
    if (!pages || !pages->AwardPageSolo) {
        return false;
    }
    Core::CommonRewardPopupSettings s;
    s.ScreenId = "g_event_reward";
    FillSliderSettings(s, ev, "um_sort_finish_win_title");
    s.PagesTemplates = {_templates.AwardPage(ev.EventId(), ev.BundleData()->RewardsPath, *pages->AwardPageSolo,
                                             Pictures(ev))};
    s.SpecificPagesObjects = {std::any(ev.AwardId())};
    s.OnOpen = std::move(onOpen);
    s.OnClosed = std::move(onClosed);
    s.StartIndex = startIndex;
    // The framework's answer: a caller told true waits for a close that
    // would never come.
    return OpenCommonPopup<Core::CommonRewardPopupVc>(*ui, s, animated);
}

void SubControllerUi::SetCurrent(const IWaterSortEvent& ev) {
    Core::SubControllerUi* ui = FrameworkUi();
    if (!ui) {
        return;
    }
    if (!_windows) {
        _windows = std::make_shared<VaneUI::UiSceneSettings>();
        for (const char* name : {WaterSortGetMoreMovesPopupController::TemplateName,
                                 WaterSortEventScreenController::TemplateName}) {
            if (!Engine::TemplateRegistry::Find(name)) {
                continue;
            }
            const auto window = Engine::TemplateReference::ByName(name);
            _windows->Phone().AddViewController(window);
            _windows->Tablet().AddViewController(window);
        }
        ui->AddSceneSettingsSub(EventType, _windows);
    }
    ui->SetCurrent(EventType, ev.EventId());
}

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
    data.ContentView = content->View.empty() ? std::string(GetMoreMovesBodyView) : content->View;
    std::tie(data.IsOverrideSorting, data.SortingIndex) = ui->GetOverrideSettings();
    return manager->Open<WaterSortGetMoreMovesPopupController>(data, true) != nullptr;
}

void SubControllerUi::CloseFinishPopup() {
    Core::SubControllerUi* ui = FrameworkUi();
    VaneUI::IWindowsManager* manager = ui ? ui->GetWindowsManager() : nullptr;
    if (manager) {
        manager->Close<Core::CommonFinishPopupVc>(true);
        manager->Close<Core::CommonRewardPopupVc>(true);
    }
}

bool SubControllerUi::IsUseCustomPopupIconFromBundle(const IWaterSortEvent* ev) const {
    const WaterSortEventBundleData* bundle = ev ? ev->BundleData() : nullptr;
    return bundle && bundle->UseCustomPopupIconFromBundle;
}

std::optional<WaterSortAppIconData> SubControllerUi::GetAppIconScriptableData(IWaterSortEvent& ev) const {
    return Read(ResourceAsset(ev, &WaterSortEventBundleData::AppIconScriptableDataPath),
                &WaterSortEventAssets::ReadAppIcon);
}

std::shared_ptr<Engine::Sprite> SubControllerUi::GetPopupIcon(IWaterSortEvent& ev) const {
    if (!IsUseCustomPopupIconFromBundle(&ev)) {
        return nullptr;
    }
    const auto icon = GetAppIconScriptableData(ev);
    const auto pictures = Pictures(ev);
    return icon && pictures ? pictures(icon->AppIconForPopups) : nullptr;
}

std::optional<WaterSortMoreMovesContentData> SubControllerUi::GetMoreMovesPopupContent(IWaterSortEvent& ev) const {
    return Read(ResourceAsset(ev, &WaterSortEventBundleData::MoreMovesPopupContentPath),
                &WaterSortEventAssets::ReadMoreMovesContent);
}

bool SubControllerUi::OpenEventScreen(std::uint32_t eventId, const std::string& placement) {
    IWaterSortEvent* ev = FindEvent(eventId);
    if (!ev) {
        return false;
    }
    SetCurrent(*ev);
    _isOpenFromWinScreen = false;
    return OpenEventScreenInternal(*ev, placement);
}

std::optional<std::pair<WaterSortEventScreenSettings, WaterSortEventScreenFlowerSettings>>
SubControllerUi::GetEventScreenSettings(IWaterSortEvent& ev) const {
    auto screen = Read(ResourceAsset(ev, &WaterSortEventBundleData::EventScreenScriptableDataPath),
                       &WaterSortEventAssets::ReadEventScreenSettings);
    auto flower = Read(ResourceAsset(ev, &WaterSortEventBundleData::EventScreenFlowerScriptableDataPath),
                       &WaterSortEventAssets::ReadEventScreenFlowerSettings);
    if (!screen || !flower) {
        return std::nullopt;
    }
    return std::pair{std::move(*screen), std::move(*flower)};
}

bool SubControllerUi::OpenEventScreenInternal(IWaterSortEvent& ev, const std::string& placement) {
    Core::SubControllerUi* ui = FrameworkUi();
    VaneUI::IWindowsManager* manager = ui ? ui->GetWindowsManager() : nullptr;
    auto settings = GetEventScreenSettings(ev);
    if (!manager || !settings) {
        return false;
    }
    auto level = ev.GetActualLevelSave(&settings->first.FlaskColors);
    if (!level) {
        const auto where = Base::ParseEnum<Core::Analytics::OpenPlacement>(placement);
        ShowAlertPopupInternal(ev, Core::Analytics::EventsAlertPopupType::SomethingWrong, {}, {},
                               where.value_or(Core::Analytics::OpenPlacement::ge_screen), true);
        return false;
    }
    SetCurrent(ev);
    WaterSortEventScreenData data;
    data.Ui = this;
    data.EventId = ev.EventId();
    data.Placement = placement;
    data.IsFromWinScreen = _isOpenFromWinScreen;
    data.ScriptableData = std::move(settings->first);
    data.FlowerScriptableData = settings->second;
    data.Level = std::move(level);
    data.UseRewardedModule = ev.BundleData() && ev.BundleData()->UseRewardedModule;
    return manager->Open<WaterSortEventScreenController>(data, false) != nullptr;
}

void SubControllerUi::CloseEventScreen() {
    Core::SubControllerUi* ui = FrameworkUi();
    if (VaneUI::IWindowsManager* manager = ui ? ui->GetWindowsManager() : nullptr) {
        manager->Close<WaterSortEventScreenController>(true);
    }
}

void SubControllerUi::RequestLevelStart(IWaterSortEvent& ev, std::optional<ScreenRect> playButton) {
    _controller->InvokeRequestLevelStart(ev, playButton);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
