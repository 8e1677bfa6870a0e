#pragma once

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/common/BalanceVariantsUtils.h"
#include "events/framework/common/ICommonEventPackages.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The reads of a balance record from an event's Levels package that the
// modules keeping their own balance share. Every failure goes to the
// module's `report(package, reason, subject, message)` with the record's
// name as its subject; the message begins with the event id and the variant.
namespace Corvane::Tallyrun::Events::Core::EventKitBalanceReading {

using Package = Records::MasterConfigEventPackage;
// The module's handled-exception report with the package as its source.
using PackageReport = void (*)(const Package& package, Analytics::ExceptionReason reason,
                               std::string_view subject, std::string_view message);

inline std::string Head(std::uint32_t eventId, std::uint32_t variant) {
    return "event_id: " + std::to_string(eventId) + ", variant: " + std::to_string(variant);
}

inline std::string WithError(std::uint32_t eventId, std::uint32_t variant, const std::string& error) {
    return Head(eventId, variant) + ", error: '" + error + "'";
}

// The balance variant that `variantIndex` maps to in the package's variants
// table (index 0 reads nothing); a table that cannot answer is an
// invalid_value of "balance_variant_table", none then.
inline std::optional<std::uint32_t> TrySelectVariant(PackageReport report,
                                                     const ICommonEventPackages& packages,
                                                     const Package& package, std::uint32_t eventId,
                                                     std::uint32_t variantIndex) {
    auto variant = BalanceVariantsUtils::TrySelectBalanceVariant(packages, &package, variantIndex);
    if (!variant) {
        report(package, Analytics::ExceptionReason::invalid_value, "balance_variant_table",
               "event_id: " + std::to_string(eventId) + ". variant_index: " + std::to_string(variantIndex) +
                   ", error: '" + variant.Error().message + "'");
        return std::nullopt;
    }
    return *variant;
}

// `decode(bytes)` answers a result of T; `check(record)` an error text or
// none. A record that does not decode is a parse_error, one that `check`
// refuses an invalid_value; null then.
template <class T, class Decode, class Check>
std::shared_ptr<T> DecodeChecked(PackageReport report, const Package& package,
                                 const std::vector<std::uint8_t>& bytes, std::uint32_t eventId,
                                 std::uint32_t variant, const std::string& name, Decode&& decode,
                                 Check&& check) {
    auto decoded = decode(bytes);
    if (!decoded) {
        report(package, Analytics::ExceptionReason::parse_error, name,
               WithError(eventId, variant, decoded.Error().message));
        return nullptr;
    }
    auto record = std::make_shared<T>(std::move(*decoded));
    if (const std::optional<std::string> error = check(*record)) {
        report(package, Analytics::ExceptionReason::invalid_value, name, WithError(eventId, variant, *error));
        return nullptr;
    }
    return record;
}

// The record `name` of the package as DecodeChecked reads it; a missing
// one is no_data.
template <class T, class Decode, class Check>
std::shared_ptr<T> TryReadChecked(PackageReport report, const ICommonEventPackages& packages,
                                  const Package& package, std::uint32_t eventId, std::uint32_t variant,
                                  const std::string& name, Decode&& decode, Check&& check) {
    const auto bytes = packages.GetCvrResourceBytes(package.PackageType, package.PackageId, name);
    if (!bytes) {
        report(package, Analytics::ExceptionReason::no_data, name, Head(eventId, variant));
        return nullptr;
    }
    return DecodeChecked<T>(report, package, *bytes, eventId, variant, name, decode, check);
}

struct SegmentBytes {
    bool FromFallback = false;
    std::string Path;
    std::vector<std::uint8_t> Bytes;
};

// The bytes at `path`, else (for a segment other than 0) at `fallbackPath`;
// a missing one is an invalid_value, a missing fallback no_data.
inline std::optional<SegmentBytes> TryReadSegmentBytes(PackageReport report,
                                                       const ICommonEventPackages& packages,
                                                       const Package& package, std::uint32_t eventId,
                                                       std::uint32_t variant, std::uint32_t segment,
                                                       std::string path, std::string fallbackPath) {
    if (auto bytes = packages.GetCvrResourceBytes(package.PackageType, package.PackageId, path)) {
        return SegmentBytes{false, std::move(path), std::move(*bytes)};
    }
    report(package, Analytics::ExceptionReason::invalid_value, path,
           WithError(eventId, variant, "missing segment"));
    if (segment == 0) {
        return std::nullopt;
    }
    if (auto bytes = packages.GetCvrResourceBytes(package.PackageType, package.PackageId, fallbackPath)) {
        return SegmentBytes{true, std::move(fallbackPath), std::move(*bytes)};
    }
    report(package, Analytics::ExceptionReason::no_data, fallbackPath,
           "event_id:" + std::to_string(eventId) + ", variant: " + std::to_string(variant) +
               ", error: 'missing default segment'");
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::Core::EventKitBalanceReading
