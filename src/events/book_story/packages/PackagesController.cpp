/*
 * Turns a package type and an asset name into parsed JSON or raw bytes. A lookup picks the current
 * package of the type that is on disk and then reads the asset from it; the header's templates
 * enter through ReadObject and build the typed object in its callback. A failed JSON read is
 * reported and drops the package, while GetAssetBytes only answers none and leaves it in place.
 */
#include "events/book_story/packages/PackagesController.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::BookStory {

using Core::Analytics::ExceptionReason;

std::optional<JsonAsset> JsonAsset::FromJson(const nlohmann::json& json) {
    // Copies the document, so the asset does not depend on the lifetime of `json`; any JSON value
    // is accepted, null included.
    return JsonAsset{std::make_shared<const nlohmann::json>(json)};
}

std::optional<PackagesController::Package> PackagesController::GetDownloadedPackage(PackageType type) {
    for (const Package& package : _data.PackagesCurrent()) {
        if (package.PackageType == static_cast<std::uint32_t>(type)) {
            if (_packages.IsPackageDownloaded(package, true)) {
                return package;
            }
            // The first entry of the type decides: when it is not on disk, a later entry of the
            // same type is not tried.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<nlohmann::json> PackagesController::ReadJson(const Package& package, const std::string& name) {
    const auto bytes = _assets.GetAssetBytes(package, _eventId, name);
    if (!bytes) {
        return std::nullopt;
    }
    // The last `false` turns exceptions off, so a syntax error, or empty input, comes back as a
    // discarded value.
    auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return json;
}

void PackagesController::ReadObject(const Package& package, const std::string& name,
                                    const std::function<bool(const nlohmann::json&)>& read) {
    if (const auto json = ReadJson(package, name); json && read(*json)) {
        return;
    }
    Missing(package, name);
}

std::optional<std::vector<std::uint8_t>> PackagesController::GetAssetBytes(PackageType type,
                                                                           const std::string& name) {
    const auto package = GetDownloadedPackage(type);
    return package ? _assets.GetAssetBytes(*package, _eventId, name) : std::nullopt;
}

void PackagesController::Missing(const Package& package, const std::string& name) {
    EventsBookStoryAnalytics::GameHandledException(package, ExceptionReason::no_data, name,
                                                   "event_id:" + std::to_string(_eventId));
    _packages.RemoveDamagedPackage(package);
}

// GetObjectWithValidation gets here only with an object that was read, so one lookup never reports
// through both Missing and Invalid.
void PackagesController::Invalid(const Package& package, const std::string& name, const std::string& error) {
    EventsBookStoryAnalytics::GameHandledException(package, ExceptionReason::invalid_value, name,
                                                   "event_id:" + std::to_string(_eventId) +
                                                       ". error: " + error);
    _packages.RemoveDamagedPackage(package);
}

} // namespace Corvane::Tallyrun::Events::BookStory
