#include "events/framework/packages/CvrReader.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/paths/PackagesUtils.h"
#include "storage/packages/OptimizedSingleResourceCvrPackageParser.h"

namespace Corvane::Tallyrun::Events::Core {

std::optional<std::vector<std::uint8_t>>
CvrReader::GetBytesReal(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t hash) {
    if (!PathFilesUtils::IsFileExistsDownloadable(
            PackagesUtils::GetPackagePathSave(packageType, packageId))) {
        return std::nullopt;
    }
    const auto path = PackagesUtils::GetPackagePathSaveFull(packageType, packageId);
    auto bytes = CVR::OptimizedSingleResourceCvrPackageParser::TryGetBytes(path, hash);
    if (bytes) {
        return std::move(*bytes);
    }
    if (bytes.Error().reason != CVR::CvrFailReason::ResourceNotFound) {
        Analytics::EventsCoreAnalytics::GameHandledExceptionInternal(
            path.string(), Analytics::ExceptionReason::read_exception,
            "package_" + std::to_string(packageType) + "_" + std::to_string(packageId),
            CVR::GetAsStringMessage(bytes.Error()).value_or(""));
    }
    return std::nullopt;
}

std::string CvrReader::GetString(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t hash) {
    const auto bytes = GetBytesReal(packageType, packageId, hash);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

} // namespace Corvane::Tallyrun::Events::Core
