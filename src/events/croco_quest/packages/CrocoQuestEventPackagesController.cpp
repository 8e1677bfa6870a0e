#include "events/croco_quest/packages/CrocoQuestEventPackagesController.h"

#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/data/SubControllerCommonData.h"
#include "events/framework/common/CommonEventPackagesUpdatesPreparer.h"
#include "events/framework/records/MasterConfigRules.h"

#include <initializer_list>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using Core::Records::EventPackageType;
using Core::Records::MasterConfigEventPackage;

// The first package of `type` in use; an empty one of that type when there
// is none (the config check refuses such an event before it gets here).
MasterConfigEventPackage PackageOfType(std::span<const MasterConfigEventPackage> packages,
                                       EventPackageType type) {
    if (const MasterConfigEventPackage* found =
            Core::Records::MasterConfigEventPackageExt::GetPackage(packages, type)) {
        return *found;
    }
    MasterConfigEventPackage none;
    none.PackageType = static_cast<std::uint32_t>(type);
    return none;
}

std::span<const MasterConfigEventPackage> Current(const CrocoQuestEventMetaData& meta) {
    return meta.PackagesData ? std::span<const MasterConfigEventPackage>(meta.PackagesData->Current)
                             : std::span<const MasterConfigEventPackage>();
}

std::span<const MasterConfigEventPackage> Update(const CrocoQuestEventMetaData& meta) {
    return meta.PackagesData ? std::span<const MasterConfigEventPackage>(meta.PackagesData->Update)
                             : std::span<const MasterConfigEventPackage>();
}

} // namespace

CrocoQuestEventPackagesController::CrocoQuestEventPackagesController(Deps deps) {
    CrocoQuestEventPackagesRegistrar* registrar = &deps.Registrar;
    ICrocoEventParts* event = &deps.Event;
    const auto current = Current(event->MetaData());
    const auto& meta = event->AnalyticsMeta();
    _banner = std::make_shared<CrocoQuestValidatorBanner>(
        PackageOfType(current, EventPackageType::Banner), deps.Bundles, meta, deps.IsTablet,
        [registrar](const std::string& view, const ByteList& texts, const ByteList& themes) {
            registrar->RegisterBanner(view, texts, themes);
        });
    _resources = std::make_shared<CrocoQuestValidatorResources>(
        PackageOfType(current, EventPackageType::Resources), deps.Bundles, meta,
        [registrar](const CrocoQuestEventBundleData& bundle, const ByteList& scene, const ByteList& themes,
                    const ByteList& sounds) { registrar->RegisterResources(bundle, scene, themes, sounds); });
    _localization = std::make_shared<CrocoQuestValidatorLocalization>(
        PackageOfType(current, EventPackageType::Localization), deps.Bundles, meta,
        [registrar](const ByteList& texts) { registrar->RegisterLocalization(texts); });
    _levels = std::make_shared<CrocoQuestValidatorLevels>(
        PackageOfType(current, EventPackageType::Levels), deps.Packages, meta,
        [registrar](const auto& balance, const auto& sequence, bool isSegmentChanged, std::uint8_t segment) {
            registrar->RegisterLevels(balance, sequence, isSegmentChanged, segment);
        },
        [event] { return event->Segment(); });

    // Subscribed before the framework's own handlers, so the flags are
    // cleared and the package is on its way again before the framework
    // counts the failure.
    for (CrocoQuestValidatorBase* validator : std::initializer_list<CrocoQuestValidatorBase*>{
             _banner.get(), _resources.get(), _localization.get(), _levels.get()}) {
        _subscriptions.push_back(
            validator->Fail().Subscribe([this, validator] { OnValidatorFailed(*validator); }));
    }
    Validators validators;
    validators.emplace(EventPackageType::Banner, _banner);
    validators.emplace(EventPackageType::Resources, _resources);
    validators.emplace(EventPackageType::Localization, _localization);
    validators.emplace(EventPackageType::Levels, _levels);
    Initialize(deps.Packages, meta, current, Update(event->MetaData()), std::move(validators), std::nullopt,
               nullptr);
    _subscriptions.push_back(
        PackageDownloaded().Subscribe([event](EventPackageType) { CrocoQuestAnalytics::StateWait(*event); }));
}

void CrocoQuestEventPackagesController::OnValidatorFailed(CrocoQuestValidatorBase& validator) {
    validator.ResetFlags();
    const auto type = static_cast<EventPackageType>(validator.Package().PackageType);
    if (Core::CommonEventPackageFileController* file = GetPackageFileController(type)) {
        file->ReDownloadBrokenPackage(true);
    }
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
