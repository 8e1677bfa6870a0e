#pragma once

#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/data/EventPackagesDataController.h"
#include "events/book_story/packages/IBookPackageAssets.h"
#include "events/book_story/packages/IEventsBookStoryValidation.h"
#include "events/framework/common/ICommonEventPackages.h"

#include <concepts>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {

// An asset type read from a package's JSON: none when the text does not
// describe one.
template <class T>
concept PackageJsonObject = requires(const nlohmann::json& json) {
    { T::FromJson(json) } -> std::same_as<std::optional<T>>;
};

// What a lookup found: the object (null when missing) and the package it
// was looked up in (none when no package of the type is downloaded).
template <class T> struct PackageObject {
    std::shared_ptr<T> Object;
    std::optional<Core::Records::MasterConfigEventPackage> Package;
};

// One event's packages: which of its current packages are on disk, and the
// named objects taken out of them. A missing or broken object is reported
// and removes its package from disk, so the next chain run fetches it
// again. Everything it is given outlives it. Main thread.
class PackagesController {
public:
    using Package = Core::Records::MasterConfigEventPackage;
    using PackageType = Core::Records::EventPackageType;

    PackagesController(std::uint32_t eventId, EventPackagesDataController& data, Core::ICommonEventPackages& packages,
                       IBookPackageAssets& assets)
        : _eventId(eventId), _data(data), _packages(packages), _assets(assets) {}

    // The first current package of the type, when it is on disk in its version.
    std::optional<Package> GetDownloadedPackage(PackageType type);
    bool IsPackageDownloaded(PackageType type) { return GetDownloadedPackage(type).has_value(); }
    void RemovePackage(const Package& package) { _packages.RemovePackage(package); }

    // Null, with no report, when no package of the type is downloaded; a
    // missing object (or one whose JSON does not read) is reported as no_data.
    template <PackageJsonObject T> PackageObject<T> GetObject(PackageType type, const std::string& name) {
        PackageObject<T> found{nullptr, GetDownloadedPackage(type)};
        if (!found.Package) {
            return found;
        }
        if (auto json = ReadJson(*found.Package, name)) {
            if (auto object = T::FromJson(*json)) {
                found.Object = std::make_shared<T>(std::move(*object));
                return found;
            }
        }
        Missing(*found.Package, name);
        return found;
    }

    // GetObject, and an object that fails its own check is reported as
    // invalid_value and treated as missing.
    template <PackageJsonObject T>
        requires std::derived_from<T, IEventsBookStoryValidation>
    PackageObject<T> GetObjectWithValidation(PackageType type, const std::string& name) {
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
    void Missing(const Package& package, const std::string& name);
    void Invalid(const Package& package, const std::string& name, const std::string& error);

    std::uint32_t _eventId;
    EventPackagesDataController& _data;
    Core::ICommonEventPackages& _packages;
    IBookPackageAssets& _assets;
};

} // namespace Corvane::Tallyrun::Events::BookStory
