#pragma once

#include "base/Event.h"
#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/module/EventPackagesDataController.h"
#include "events/book_story/packages/EventsBookStoryData.h"
#include "events/book_story/packages/IBookPackageAssets.h"
#include "events/book_story/packages/IBookPackagesOwner.h"
#include "events/book_story/packages/IEventsBookStoryValidation.h"
#include "events/framework/common/EventKitPackageChain.h"
#include "events/framework/common/ICommonEventPackages.h"

#include <concepts>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {

// An asset type read from a package's JSON: none when the text does not
// describe one.
template <class T>
concept PackageJsonObject = requires(const nlohmann::json& json) {
    { T::FromJson(json) } -> std::same_as<std::optional<T>>;
};

// An asset kept as its JSON (text files, theme sets); held by pointer, so
// that naming it needs only the library's declarations.
struct JsonAsset {
    std::shared_ptr<const nlohmann::json> Json;
    static std::optional<JsonAsset> FromJson(const nlohmann::json& json);
};

// What a lookup found: the object (null when missing) and the package it
// was looked up in (none when no package of the type is downloaded).
template <class T> struct PackageObject {
    std::shared_ptr<T> Object;
    std::optional<Core::Records::MasterConfigEventPackage> Package;
};

// One event's packages: the versions it uses (saved in its packages
// record), their download one after the other (Banner, Resources, Levels),
// updates for the next start, which of them are on disk, and the named
// objects taken out of them. A missing or broken object is reported and
// removes its package from disk, so the next chain run fetches it again.
// Without an owner (SetOwner) only the lookups work. Everything it is given
// outlives it. Main thread.
class PackagesController : private Core::EventKitPackageChain {
public:
    using Package = Core::Records::MasterConfigEventPackage;
    using PackageType = Core::Records::EventPackageType;
    using Reason = Core::PackageCallbackReason;

    PackagesController(std::uint32_t eventId, EventPackagesDataController& data,
                       Core::ICommonEventPackages& packages, IBookPackageAssets& assets)
        : EventKitPackageChain(packages), _eventId(eventId), _data(data), _packages(packages),
          _assets(assets) {}

    // The first current package of the type, when it is on disk in its version.
    std::optional<Package> GetDownloadedPackage(PackageType type);
    bool IsPackageDownloaded(PackageType type) { return GetDownloadedPackage(type).has_value(); }
    void RemovePackage(const Package& package) { _packages.RemovePackage(package); }

    void SetOwner(IBookPackagesOwner& owner) { _owner = &owner; }
    // The end of the chain past the Banner: Success, or why it stopped.
    Base::Event<Reason>& ResourcesLoaded() { return _resourcesLoaded; }
    // The current and pending sets from the saved ones and the config's.
    void SelectPackages();
    // The chain; a step whose package is on disk passes at once.
    void DownloadBanner();
    void DownloadResources();
    void DownloadLevels();
    // Brings the pending updates in line with the config; writes the
    // packages record once when they changed.
    void DownloadUpdates();
    bool AreAllPackagesLoaded();
    // The current set names a Resources package and it is on disk.
    bool AreResourcesLoaded() { return IsPackageDownloaded(PackageType::Resources); }
    bool IsResourcesValidated() const { return _isResourcesValidated; }
    // Null unless the Banner data and the sets it names are there; the sets
    // are then added to the event with the Banner as their source.
    std::shared_ptr<EventsBookStoryBannerData> GetBannerData();
    // Null unless the Resources data passes its checks and every name it
    // needs is in the package; a null answer removes the package.
    std::shared_ptr<EventsBookStoryData> GetResourcesData();
    bool TryAddLocalizationSettings(PackageType source);
    // The bytes of the downloaded `type` package's asset `name` (a picture),
    // or none.
    std::optional<std::vector<std::uint8_t>> GetAssetBytes(PackageType type, const std::string& name);
    bool TryAddThemesSettings(PackageType source);
    // The event's data goes: its sets, every package and update, the record.
    void Clear();

    // Null, with no report, when no package of the type is downloaded; a
    // missing object (or one whose JSON does not read) is reported as no_data.
    template <PackageJsonObject T> PackageObject<T> GetObject(PackageType type, const std::string& name) {
        PackageObject<T> found{nullptr, GetDownloadedPackage(type)};
        if (!found.Package) {
            return found;
        }
        ReadObject(*found.Package, name, [&found](const nlohmann::json& json) {
            if (auto object = T::FromJson(json)) {
                found.Object = std::make_shared<T>(std::move(*object));
                return true;
            }
            return false;
        });
        return found;
    }

    // GetObject, and an object that fails its own check is reported as
    // invalid_value and treated as missing.
    template <PackageJsonObject T>
    requires std::derived_from<T, IEventsBookStoryValidation> PackageObject<T>
    GetObjectWithValidation(PackageType type, const std::string& name) {
        PackageObject<T> found = GetObject<T>(type, name);
        if (!found.Object) {
            return found;
        }
        if (auto error = found.Object->IsDataValid()) {
            Invalid(*found.Package, name, *error);
            found.Object = nullptr;
        }
        return found;
    }

private:
    std::optional<nlohmann::json> ReadJson(const Package& package, const std::string& name);
    // Gives the object's JSON to `read`; an object that is missing, is not
    // JSON or that `read` refuses (false) is reported as no_data.
    void ReadObject(const Package& package, const std::string& name,
                    const std::function<bool(const nlohmann::json&)>& read);
    void Missing(const Package& package, const std::string& name);
    void Invalid(const Package& package, const std::string& name, const std::string& error);
    std::optional<Package> Current(PackageType type);
    void OnBannerDone(Reason reason);
    void OnResourcesDone(Reason reason);
    void OnLevelsDone(Reason reason);
    bool TryAddSettings(BookSettingsKind kind, PackageType source, const char* name);
    bool AllResourcesPresent(const Package& package, const EventsBookStoryData& data);

    std::uint32_t _eventId;
    EventPackagesDataController& _data;
    Core::ICommonEventPackages& _packages;
    IBookPackageAssets& _assets;
    IBookPackagesOwner* _owner = nullptr;
    bool _isResourcesValidated = false;
    Base::Event<Reason> _resourcesLoaded;
};

} // namespace Corvane::Tallyrun::Events::BookStory
