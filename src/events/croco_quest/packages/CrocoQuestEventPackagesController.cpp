#include "events/croco_quest/packages/CrocoQuestEventPackagesController.h"

#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/data/SubControllerCommonData.h"
#include "events/framework/common/CommonEventPackagesUpdatesPreparer.h"

#include <memory>

namespace Corvane::Tallyrun::Events::CrocoQuest {
using Core::PackageKitPackageOfType;
using Core::Records::EventPackageType;
using Core::Records::MasterConfigEventPackage;

CrocoQuestEventPackagesController::CrocoQuestEventPackagesController(Deps deps) {
    CrocoQuestEventPackagesRegistrar* registrar = &deps.Registrar;
    ICrocoEventParts* event = &deps.Event;
    // The config check refuses an event that lacks a package type before it
    // gets here.
    const auto current = Core::PackageKitCurrent(event->MetaData());
    const auto& meta = event->AnalyticsMeta();
    auto validators = Adopt(
        std::make_shared<CrocoQuestValidatorBanner>(
            PackageKitPackageOfType(current, EventPackageType::Banner), deps.Bundles, meta, deps.IsTablet,
            [registrar](const std::string& view, const ByteList& texts, const ByteList& themes) {
                registrar->RegisterBanner(view, texts, themes);
            }),
        std::make_shared<CrocoQuestValidatorResources>(
            PackageKitPackageOfType(current, EventPackageType::Resources), deps.Bundles, meta,
            [registrar](const CrocoQuestEventBundleData& bundle, const ByteList& scene,
                        const ByteList& themes, const ByteList& sounds) {
                registrar->RegisterResources(bundle, scene, themes, sounds);
            }),
        std::make_shared<CrocoQuestValidatorLocalization>(
            PackageKitPackageOfType(current, EventPackageType::Localization), deps.Bundles, meta,
            [registrar](const ByteList& texts) { registrar->RegisterLocalization(texts); }),
        std::make_shared<CrocoQuestValidatorLevels>(
            PackageKitPackageOfType(current, EventPackageType::Levels), deps.Packages, meta,
            [registrar](const auto& balance, const auto& sequence, bool isSegmentChanged,
                        std::uint8_t segment) {
                registrar->RegisterLevels(balance, sequence, isSegmentChanged, segment);
            },
            [event] { return event->Segment(); }));
    Initialize(deps.Packages, meta, current, Core::PackageKitUpdates(event->MetaData()),
               std::move(validators), std::nullopt, nullptr);
    ReportDownloads([event] { CrocoQuestAnalytics::StateWait(*event); });
}

void CrocoQuestEventPackagesUpdatesPreparer::Prepare(CrocoQuestEventMetaData& meta,
                                                     std::span<const MasterConfigEventPackage> configPackages,
                                                     SubControllerCommonData& commonData) {
    if (!meta.PackagesData) {
        meta.PackagesData = std::make_shared<CrocoQuestEventPackagesData>();
    }
    if (Core::CommonEventPackagesUpdatesPreparer::Prepare(*meta.PackagesData, configPackages)) {
        commonData.SaveCommon();
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
