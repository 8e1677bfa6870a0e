#include "events/croco_quest/packages/CrocoQuestEventPackagesRegistrar.h"

#include "core/log/Logging.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"
#include "l10n/sound/SoundSettingsAssets.h"

#include <string_view>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// The banner's themes are the event's theme provider of part 0.
constexpr std::uint32_t BannerThemesPart = 0;
constexpr std::string_view BannerTextsPart = "banner";
constexpr int BannerTextsPriority = 0;
constexpr int FullTextsPriority = 1;

std::string_view TextOf(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// "croco quest event 7001", with a part: "croco quest event 7001's banner".
std::string Where(std::uint32_t eventId, const char* part = nullptr) {
    return "croco quest event " + std::to_string(eventId) +
           (part ? std::string("'s ") + part : std::string());
}

} // namespace

void CrocoQuestEventPackagesRegistrar::Registered(bool& flag) {
    flag = true;
    _event->TryLaunch();
}

void CrocoQuestEventPackagesRegistrar::AddTexts(const Bytes& texts, bool isBanner) const {
    Core::SubControllerLocalization* localization = _services->Localization;
    if (!localization) {
        return;
    }
    const std::string where = Where(_eventId, isBanner ? "banner texts" : "texts");
    const auto files = Core::LocalizationUtils::ReadFlatTextFiles(texts, where);
    if (!files) {
        Log::Write(Log::LogType::Warning,
                   "croco quest: " + where + " are not a list of texts and are left out");
        return;
    }
    localization->TryAddLocalizationEvent(localization->CreateAdditionalProvider(
        Constants::Module::EventTypeId, _eventId, files, isBanner ? BannerTextsPart : std::string_view{},
        isBanner ? BannerTextsPriority : FullTextsPriority, true));
}

void CrocoQuestEventPackagesRegistrar::RegisterBanner(const std::string& bannerView,
                                                      const Bytes& localization, const Bytes& themes) {
    _event->SetBanner(bannerView);
    AddTexts(localization, true);
    if (_services->Themes) {
        _services->Themes->AddThemesProvider(
            _eventId, BannerThemesPart,
            Core::EventThemesJson::ReadSimple(_services->Assets, TextOf(themes), Where(_eventId, "banner")));
    }
    Registered(_isRegisteredBanner);
}

void CrocoQuestEventPackagesRegistrar::RegisterResources(const CrocoQuestEventBundleData& bundle,
                                                         const Bytes& sceneSettings, const Bytes& themes,
                                                         const Bytes& sounds) {
    _event->SetBundle(bundle);
    if (_services->Ui && _services->BuildSceneSettings) {
        if (auto settings = _services->BuildSceneSettings(_eventId, sceneSettings)) {
            _services->Ui->AddSceneSettingsEvent(Constants::Module::EventTypeId, _eventId,
                                                 std::move(settings));
        }
    }
    if (_services->Themes) {
        _services->Themes->AddThemesProvider(
            _eventId, Core::EventThemesJson::ReadSimple(_services->Assets, TextOf(themes), Where(_eventId)));
    }
    if (_services->Sounds) {
        auto set =
            Sound::SoundSettingsAssets::Parse(_services->Assets, TextOf(sounds), Where(_eventId, "sounds"));
        if (set) {
            _services->Sounds->AddSettings(_eventId, *set);
        } else {
            Log::Write(Log::LogType::Warning, set.Error().message + "; they are left out");
        }
    }
    Registered(_isRegisteredResources);
}

void CrocoQuestEventPackagesRegistrar::RegisterLocalization(const Bytes& localization) {
    AddTexts(localization, false);
    Registered(_isRegisteredLocalization);
}

void CrocoQuestEventPackagesRegistrar::RegisterLevels(
    const std::shared_ptr<CrocoQuestEventBalanceData>& balance,
    const std::shared_ptr<CrocoQuestEventSequenceData>& sequence, bool isSegmentChanged,
    std::uint8_t newSegment) {
    _event->SetBalance(balance, sequence, isSegmentChanged, newSegment);
    Registered(_isRegisteredLevels);
}

void CrocoQuestEventPackagesRegistrar::UnregisterAll() {
    if ((_isRegisteredBanner || _isRegisteredLocalization) && _services->Localization) {
        _services->Localization->TryRemoveLocalizationEvent(Constants::Module::EventTypeId, _eventId);
    }
    if ((_isRegisteredBanner || _isRegisteredResources) && _services->Themes) {
        _services->Themes->RemoveThemesProvider(_eventId);
    }
    if (_isRegisteredResources) {
        if (_services->Sounds) {
            _services->Sounds->RemoveSettings(_eventId);
        }
        if (_services->Ui) {
            _services->Ui->RemoveSceneSettingsEvent(Constants::Module::EventTypeId, _eventId);
        }
    }
    _event->UnregisterAll();
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
