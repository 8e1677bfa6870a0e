#pragma once

#include "base/Subscription.h"
#include "events/framework/common/CommonEventPackageValidatorBase.h"
#include "events/framework/common/CommonEventPackagesController.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The first package of `type` in `packages`; an empty one of that type when
// there is none (nothing downloads for it, so its validator never runs).
Records::MasterConfigEventPackage
EventKitPackageOfType(std::span<const Records::MasterConfigEventPackage> packages,
                      Records::EventPackageType type);

// The packages in use and the pending updates of a module's event meta;
// empty when the meta has no PackagesData.
template <class Meta>
std::span<const Records::MasterConfigEventPackage> EventKitPackageCurrent(const Meta& meta) {
    return meta.PackagesData ? std::span<const Records::MasterConfigEventPackage>(meta.PackagesData->Current)
                             : std::span<const Records::MasterConfigEventPackage>();
}
template <class Meta>
std::span<const Records::MasterConfigEventPackage> EventKitPackageUpdates(const Meta& meta) {
    return meta.PackagesData ? std::span<const Records::MasterConfigEventPackage>(meta.PackagesData->Update)
                             : std::span<const Records::MasterConfigEventPackage>();
}

// A validator's callback that hands what passed to `registrar`'s `method`;
// `registrar` outlives it.
template <class Registrar, class... Args>
auto EventKitPackageForward(Registrar* registrar, void (Registrar::*method)(Args...)) {
    return [registrar, method](Args... args) { (registrar->*method)(std::forward<Args>(args)...); };
}

// The framework's packages of one event with a module's validators: a
// package that fails its check has its validator's flags reset and is
// downloaded again (no limit on the rounds), then checked again.
class EventKitPackagesBase : public CommonEventPackagesController {
protected:
    // Subscribed before the framework's own handlers (so call it before
    // Initialize): the flags are cleared and the package is on its way again
    // before the framework counts the failure.
    void WatchFailures(std::initializer_list<CommonEventPackageValidatorBase*> validators);
    // Each download of the event's packages also goes to `report` (the wait
    // report); an empty one reports nothing.
    void ReportDownloads(std::function<void()> report);
    // Initialize without cross validators, then ReportDownloads.
    void Start(ICommonEventPackages& packages, const Analytics::AnalyticsEventMeta& analyticsEventMeta,
               std::span<const Package> current, std::span<const Package> update, Validators validators,
               std::function<void()> reportDownload, Platform::IVaneUtils* vaneUtils = nullptr);
    // Before a refused package's validator is reset and the package asked
    // for again.
    virtual void OnPackageRefused(PackageType) {}

private:
    void OnValidatorFailed(CommonEventPackageValidatorBase& validator);

    std::vector<Base::Subscription> _subscriptions;
};

// The same over the module's four validator types, one per package type.
template <class Banner, class Resources, class Localization, class Levels>
class EventKitPackagesController : public EventKitPackagesBase {
public:
    Banner& ValidatorBanner() const { return *_banner; }
    Resources& ValidatorResources() const { return *_resources; }
    Localization& ValidatorLocalization() const { return *_localization; }
    Levels& ValidatorLevels() const { return *_levels; }
    // Drops the validators' callbacks: a later pass registers nothing.
    void TerminateValidators() {
        _banner->Terminate();
        _resources->Terminate();
        _localization->Terminate();
        _levels->Terminate();
    }

protected:
    using Packages = std::span<const Package>;

    // Each validator over its type's first package of `current` (an empty
    // one when there is none), made of the validator's other arguments.
    template <class... Args> static std::shared_ptr<Banner> MakeBanner(Packages current, Args&&... args) {
        return Make<Banner>(current, PackageType::Banner, std::forward<Args>(args)...);
    }
    template <class... Args>
    static std::shared_ptr<Resources> MakeResources(Packages current, Args&&... args) {
        return Make<Resources>(current, PackageType::Resources, std::forward<Args>(args)...);
    }
    template <class... Args>
    static std::shared_ptr<Localization> MakeLocalization(Packages current, Args&&... args) {
        return Make<Localization>(current, PackageType::Localization, std::forward<Args>(args)...);
    }
    template <class... Args> static std::shared_ptr<Levels> MakeLevels(Packages current, Args&&... args) {
        return Make<Levels>(current, PackageType::Levels, std::forward<Args>(args)...);
    }

    // Keeps the validators and watches their failures; the map goes to
    // Initialize.
    Validators Adopt(std::shared_ptr<Banner> banner, std::shared_ptr<Resources> resources,
                     std::shared_ptr<Localization> localization, std::shared_ptr<Levels> levels) {
        _banner = std::move(banner);
        _resources = std::move(resources);
        _localization = std::move(localization);
        _levels = std::move(levels);
        WatchFailures({_banner.get(), _resources.get(), _localization.get(), _levels.get()});
        Validators validators;
        validators.emplace(PackageType::Banner, _banner);
        validators.emplace(PackageType::Resources, _resources);
        validators.emplace(PackageType::Localization, _localization);
        validators.emplace(PackageType::Levels, _levels);
        return validators;
    }

    // Adopt over the usual four: banner, resources and localisation made of
    // the event's `bundles`, levels of its `packages` and `levelsArgs`; each
    // hands what passed to `registrar`'s Register… method of its type.
    // `registrar` outlives the validators.
    template <class Registrar, class Bundles, class LevelPackages, class... LevelsArgs>
    Validators AdoptRegistered(Packages current, Bundles& bundles, LevelPackages& packages,
                               const Analytics::AnalyticsEventMeta& meta, bool isTablet, Registrar* registrar,
                               LevelsArgs&&... levelsArgs) {
        return Adopt(MakeBanner(current, bundles, meta, isTablet,
                                EventKitPackageForward(registrar, &Registrar::RegisterBanner)),
                     MakeResources(current, bundles, meta,
                                   EventKitPackageForward(registrar, &Registrar::RegisterResources)),
                     MakeLocalization(current, bundles, meta,
                                      EventKitPackageForward(registrar, &Registrar::RegisterLocalization)),
                     MakeLevels(current, packages, meta,
                                EventKitPackageForward(registrar, &Registrar::RegisterLevels),
                                std::forward<LevelsArgs>(levelsArgs)...));
    }

private:
    template <class Validator, class... Args>
    static std::shared_ptr<Validator> Make(Packages current, PackageType type, Args&&... args) {
        return std::make_shared<Validator>(EventKitPackageOfType(current, type), std::forward<Args>(args)...);
    }

    std::shared_ptr<Banner> _banner;
    std::shared_ptr<Resources> _resources;
    std::shared_ptr<Localization> _localization;
    std::shared_ptr<Levels> _levels;
};

} // namespace Corvane::Tallyrun::Events::Core
