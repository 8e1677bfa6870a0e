/*
 * Hands the payloads that passed validation to the event and to the framework's services, one
 * Register method per package. Each of them gives its data to the event or the services first and
 * calls its base-class Registered method last, because that call can launch the event, which must
 * find everything in place by then. Services are optional: a null one is skipped and the package
 * still counts as registered. UnregisterAll reads the same registered flags to decide which
 * services have something to remove.
 */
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

// The view borrows the bytes without copying them, so it is good only while the vector lives and
// stays unchanged.
std::string_view TextOf(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// "croco quest event 7001", with a part: "croco quest event 7001's banner".
std::string Where(std::uint32_t eventId, const char* part = nullptr) {
    return "croco quest event " + std::to_string(eventId) +
           (part ? std::string("'s ") + part : std::string());
}

} // namespace

void CrocoQuestEventPackagesRegistrar::AddTexts(const Bytes& texts, bool isBanner) const {
    Core::SubControllerLocalization* localization = _services->Localization;
    if (!localization) {
        return;
    }
    const std::string where = Where(EventId(), isBanner ? "banner texts" : "texts");
    // A null result means the asset did not read. Only the texts are dropped then: the caller goes
    // on to mark its package as registered, so bad texts do not hold back the launch.
    const auto files = Core::LocalizationUtils::ReadFlatTextFiles(texts, where);
    if (!files) {
        Log::Write(Log::LogType::Warning,
                   "croco quest: " + where + " are not a list of texts and are left out");
        return;
    }
    // Banner and full texts share the event type and id and differ in part and priority, so both
    // can be registered for event 7001 at once, and UnregisterAll takes them away with a single
    // call.
    localization->TryAddLocalizationEvent(localization->CreateAdditionalProvider(
        Constants::Module::EventTypeId, EventId(), files, isBanner ? BannerTextsPart : std::string_view{},
        isBanner ? BannerTextsPriority : FullTextsPriority, true));
}

void CrocoQuestEventPackagesRegistrar::RegisterBanner(const std::string& bannerView,
                                                      const Bytes& localization, const Bytes& themes) {
    _event->SetBanner(bannerView);
    AddTexts(localization, true);
    if (_services->Themes) {
        // This overload carries the part number; RegisterResources uses the one without it for the
        // event's own themes.
        _services->Themes->AddThemesProvider(
            EventId(), BannerThemesPart,
            Core::EventThemesJson::ReadSimple(_services->Assets, TextOf(themes), Where(EventId(), "banner")));
    }
    RegisteredBanner();
}

void CrocoQuestEventPackagesRegistrar::RegisterResources(const CrocoQuestEventBundleData& bundle,
                                                         const Bytes& sceneSettings, const Bytes& themes,
                                                         const Bytes& sounds) {
    _event->SetBundle(bundle);
    // Both are checked because calling an empty std::function throws std::bad_function_call.
    if (_services->Ui && _services->BuildSceneSettings) {
        if (auto settings = _services->BuildSceneSettings(EventId(), sceneSettings)) {
            _services->Ui->AddSceneSettingsEvent(Constants::Module::EventTypeId, EventId(),
                                                 std::move(settings));
        }
    }
    if (_services->Themes) {
        _services->Themes->AddThemesProvider(
            EventId(),
            Core::EventThemesJson::ReadSimple(_services->Assets, TextOf(themes), Where(EventId())));
    }
    if (_services->Sounds) {
        auto set =
            Sound::SoundSettingsAssets::Parse(_services->Assets, TextOf(sounds), Where(EventId(), "sounds"));
        if (set) {
            _services->Sounds->AddSettings(EventId(), *set);
        } else {
            // Unreadable sounds cost only the sounds: control still reaches RegisteredResources
            // below.
            Log::Write(Log::LogType::Warning, set.Error().message + "; they are left out");
        }
    }
    RegisteredResources();
}

void CrocoQuestEventPackagesRegistrar::RegisterLocalization(const Bytes& localization) {
    AddTexts(localization, false);
    RegisteredLocalization();
}

void CrocoQuestEventPackagesRegistrar::RegisterLevels(
    const std::shared_ptr<CrocoQuestEventBalanceData>& balance,
    const std::shared_ptr<CrocoQuestEventSequenceData>& sequence, bool isSegmentChanged,
    std::uint8_t newSegment) {
    // The balance must reach the event before RegisteredLevels, as this may be the fourth package
    // and the launch then runs inside that call.
    _event->SetBalance(balance, sequence, isSegmentChanged, newSegment);
    RegisteredLevels();
}

void CrocoQuestEventPackagesRegistrar::UnregisterAll() {
    // Texts come from two packages, so either flag is enough to require the removal; the themes
    // below follow the same rule with the banner and the resources.
    if ((IsRegisteredBanner() || IsRegisteredLocalization()) && _services->Localization) {
        _services->Localization->TryRemoveLocalizationEvent(Constants::Module::EventTypeId, EventId());
    }
    if ((IsRegisteredBanner() || IsRegisteredResources()) && _services->Themes) {
        _services->Themes->RemoveThemesProvider(EventId());
    }
    if (IsRegisteredResources()) {
        if (_services->Sounds) {
            _services->Sounds->RemoveSettings(EventId());
        }
        if (_services->Ui) {
            _services->Ui->RemoveSceneSettingsEvent(Constants::Module::EventTypeId, EventId());
        }
    }
    // Runs whatever the flags say, so an event whose packages were registered only in part is told
    // as well.
    _event->UnregisterAll();
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
