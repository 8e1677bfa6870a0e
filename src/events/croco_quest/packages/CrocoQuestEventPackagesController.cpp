/*
 * Connects an event's packages to the framework's package handling. The constructor collects the
 * current packages, their validators and the updates from the event and starts the base class with
 * them; Prepare brings the stored package record in line with the config and saves it when needed.
 */
#include "events/croco_quest/packages/CrocoQuestEventPackagesController.h"

#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/module/SubControllerCommonData.h"
#include "events/framework/common/CommonEventPackagesUpdatesPreparer.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {
using Core::Records::MasterConfigEventPackage;

CrocoQuestEventPackagesController::CrocoQuestEventPackagesController(Deps deps) {
    // The lambdas below capture the event pointer and not deps, which ends with this constructor;
    // the event must live for as long as they can be called.
    CrocoQuestEventPackagesRegistrar* registrar = &deps.Registrar;
    ICrocoEventParts* event = &deps.Event;
    // The config check refuses an event that lacks a package type before it
    // gets here.
    const auto current = Core::EventKitPackageCurrent(event->MetaData());
    const auto& meta = event->AnalyticsMeta();
    auto validators = AdoptRegistered(current, deps.Bundles, deps.Packages, meta, deps.IsTablet, registrar,
                                      [event] { return event->Segment(); });
    Start(deps.Packages, meta, current, Core::EventKitPackageUpdates(event->MetaData()),
          std::move(validators), [event] { CrocoQuestAnalytics::StateWait(*event); });
}

void CrocoQuestEventPackagesUpdatesPreparer::Prepare(CrocoQuestEventMetaData& meta,
                                                     std::span<const MasterConfigEventPackage> configPackages,
                                                     SubControllerCommonData& commonData) {
    // The preparer needs a record to work on. Creating one does not save by itself; that happens
    // only when the preparer returns true.
    if (!meta.PackagesData) {
        meta.PackagesData = std::make_shared<CrocoQuestEventPackagesData>();
    }
    if (Core::CommonEventPackagesUpdatesPreparer::Prepare(*meta.PackagesData, configPackages)) {
        commonData.SaveCommon();
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
