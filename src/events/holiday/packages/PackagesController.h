#pragma once

#include "base/Event.h"
#include "events/framework/common/EventKitPackageChain.h"
#include "events/framework/packages/PackagesDownloader.h"
#include "events/holiday/balance/BalanceController.h"
#include "events/holiday/module/EventPreparationFieldSettings.h"
#include "events/holiday/module/EventPreparationSpritesSettings.h"
#include "events/holiday/packages/EventPreparationBannerData.h"
#include "events/holiday/packages/EventPreparationData.h"
#include "events/holiday/packages/EventPreparationPromoWidgetScriptable.h"
#include "events/holiday/packages/IHolidayPackageAssets.h"
#include "events/holiday/packages/IHolidayShowRequests.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

// One event's Banner, Resources and Levels packages: which version the
// event uses (saved in its packages record), their download strictly one
// after the other, cold updates for the next start, and the named objects
// taken out of them. A package whose object is missing or broken is removed
// from disk, so its step of the chain fetches it again. Everything it is
// given outlives it. Main thread.
class PackagesController : private Core::EventKitPackageChain {
public:
    using Package = Core::Records::MasterConfigEventPackage;
    using PackageType = Core::Records::EventPackageType;
    using Reason = Core::PackageCallbackReason;

    PackagesController(IHolidayEventParts& event, Core::ICommonEventPackages& packages,
                       IHolidayPackageAssets& assets, IHolidayShowRequests& show);

    BalanceController& Balance() { return _balance; }
    // The end of the chain past the Banner: Success, or why it stopped.
    Base::Event<Reason>& ResourcesLoaded() { return _resourcesLoaded; }

    // The chain: Banner, then Resources, then Levels; a step whose package
    // is on disk passes at once.
    void DownloadBanner();
    void DownloadResources();
    void DownloadLevels();
    // Brings the pending updates in line with the event's config; saves
    // the packages record once when they change.
    void DownloadUpdates();

    bool IsAllPackagesLoaded();
    bool IsPackageDownloaded(PackageType type);
    // The current package of that type when it is downloaded in its version.
    std::optional<Package> GetDownloadedPackage(PackageType type);

    // A JSON object of a downloaded package; a missing one (or one that is
    // not JSON) is reported and its package removed.
    std::optional<nlohmann::json> GetObject(PackageType type, const std::string& name);
    // As GetObject, for a check: whether the object is there and is JSON.
    bool HasObject(PackageType type, const std::string& name);
    // The picture a sprite object of the package names ({"Sprite": name});
    // null when the object or its picture is missing (a missing object is
    // reported and its package removed, as GetObject).
    std::shared_ptr<Engine::Sprite> GetSpriteObject(PackageType type, const std::string& name);
    // A picture of the downloaded package by its name; null when it is
    // missing or does not decode.
    std::shared_ptr<Engine::Sprite> GetSprite(PackageType type, const std::string& name);
    // The promo card's look at `name` of the Resources package; none when
    // missing (reported and the package removed, as GetObject).
    std::optional<EventPreparationPromoWidgetScriptable> GetPromoWidgetScriptable(const std::string& name);
    // None until the segment balance is prepared, or when the index object
    // or a name it needs is missing or invalid.
    std::optional<EventPreparationBannerData> GetBannerData();
    std::optional<EventPreparationData> GetResourcesData();
    // The name of the banner view for this device, once the banner data,
    // its view and its text, theme and sound sets are all there; those sets
    // are then added to the event with the Banner as their source. None
    // otherwise (each missing part reported, the package removed).
    std::optional<std::string> GetBanner(bool isTablet);

    // The event screen's objects of the Resources package, checked: none
    // when missing or invalid (reported, the package removed).
    std::optional<EventPreparationFieldSettings> GetFieldSettings(const std::string& name);
    std::optional<EventPreparationFieldTabletSettings> GetFieldTabletSettings();
    std::optional<EventPreparationSpritesGroupsSettings> GetSpritesGroupsSettings();
    std::optional<EventPreparationSpritesSettings> GetSpritesSettings(const std::string& group);

    bool TryAddLocalizationSettings(PackageType source);
    bool TryAddThemesSettings(PackageType source);
    bool TryAddSoundSettings(PackageType source);

    void RemovePackage(const Package& package) { _packages.RemovePackage(package); }
    // A package that failed its checks: asked for again, the player told once.
    void RemoveDamagedPackage(const Package& package) { _packages.RemoveDamagedPackage(package); }
    // The event's data is going: its settings, every package and update and
    // the packages record.
    void Clear();
    // Once per event: an older version's balance mode into the progress record.
    void TryMigrateLevelsMode();

private:
    // As GetObject, for a view: whether the name is a view that can be built.
    bool HasView(PackageType type, const std::string& name);
    template <class T, class Read>
    std::optional<T> GetObjectWithValidation(PackageType type, const std::string& name, Read read);
    bool TryAddSettings(HolidaySettingsKind kind, PackageType source, const char* name);
    void OnBannerDone(Reason reason);
    void OnResourcesDone(Reason reason);
    void OnLevelsDone(Reason reason);
    void MarkFirstLoad(bool (EventPackagesDataController::*get)(),
                       void (EventPackagesDataController::*set)(bool));
    void AskToShow();
    std::optional<Package> Current(PackageType type);

    IHolidayEventParts& _event;
    Core::ICommonEventPackages& _packages;
    IHolidayPackageAssets& _assets;
    IHolidayShowRequests& _show;
    BalanceController _balance;
    std::optional<Package> _levelsForBalance;
    Base::Event<Reason> _resourcesLoaded;
};

} // namespace Corvane::Tallyrun::Events::Preparation
