#pragma once

#include "events/croco_quest/event/ICrocoEventParts.h"
#include "events/croco_quest/packages/CrocoQuestEventPackagesRegistrar.h"
#include "events/croco_quest/validation/CrocoQuestValidators.h"
#include "events/framework/common/EventKitPackagesController.h"

#include <span>

namespace Corvane::Tallyrun::Events::CrocoQuest {

class SubControllerCommonData;

// The packages of one croco quest event: the framework's downloads and
// validations run with the module's four validators, whose passes go to the
// event's registrar. A package that fails its check has its validator's
// flags reset and is downloaded again at the next session, then checked
// again; there is no limit on the rounds. No device utilities are given, so
// the framework's own free-space test always passes. Every door, the
// registrar and the event must outlive it. Main thread.
class CrocoQuestEventPackagesController final
    : public Core::EventKitPackagesController<CrocoQuestValidatorBanner, CrocoQuestValidatorResources,
                                              CrocoQuestValidatorLocalization, CrocoQuestValidatorLevels> {
public:
    struct Deps {
        Core::ICommonEventPackages& Packages;
        Core::ICommonEventBundles& Bundles;
        CrocoQuestEventPackagesRegistrar& Registrar;
        ICrocoEventParts& Event;
        bool IsTablet = false;
    };

    // Over the event meta's PackagesData: Current in use, Update pending.
    explicit CrocoQuestEventPackagesController(Deps deps);
};

namespace CrocoQuestEventPackagesUpdatesPreparer {
// A changed config's packages become the event's pending updates, type by
// type; the module's common record is saved once when any changed. An
// absent PackagesData gets one.
void Prepare(CrocoQuestEventMetaData& meta,
             std::span<const Core::Records::MasterConfigEventPackage> configPackages,
             SubControllerCommonData& commonData);
} // namespace CrocoQuestEventPackagesUpdatesPreparer

} // namespace Corvane::Tallyrun::Events::CrocoQuest
