#include "events/book_story/balance/BalanceReader.h"

#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/balance/BookStoryBalance.h"
#include "events/book_story/balance/PathHelper.h"
#include "storage/serialization/GeneratedContainer.h"

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using Core::Analytics::ExceptionReason;
using Package = BalanceReader::Package;

std::string Head(std::uint32_t eventId, std::uint32_t variant) {
    return "event_id: " + std::to_string(eventId) + ", variant: " + std::to_string(variant);
}

std::string WithError(std::uint32_t eventId, std::uint32_t variant, const std::string& error) {
    return Head(eventId, variant) + ", error: '" + error + "'";
}

void Report(const Package& package, ExceptionReason reason, std::string_view subject,
            const std::string& message) {
    EventsBookStoryAnalytics::GameHandledException(package, reason, subject, message);
}

// Both records are value containers: a read that succeeds is never null.
template <class T>
std::shared_ptr<T> Decode(const std::vector<std::uint8_t>& bytes, const Package& package,
                          std::uint32_t eventId, std::uint32_t variant, const std::string& name) {
    auto decoded = Serialization::GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    if (!decoded) {
        Report(package, ExceptionReason::parse_error, name,
               WithError(eventId, variant, decoded.Error().message));
        return nullptr;
    }
    return std::make_shared<T>(std::move(*decoded));
}

} // namespace

Core::BalanceVariantsUtils::VariantsResult<std::uint32_t>
BalanceReader::TryGetBalanceVariant(const Core::ICommonEventPackages& packages, const Package& package,
                                    std::uint32_t variantIndex) {
    return Core::BalanceVariantsUtils::TrySelectBalanceVariant(packages, &package, variantIndex);
}

std::shared_ptr<EventBalance> BalanceReader::TryGetBalance(const Core::ICommonEventPackages& packages,
                                                           const Package& package, std::uint32_t eventId,
                                                           std::uint32_t variant) {
    const std::string name = PathHelper::GetBalancePath(variant);
    const auto bytes = packages.GetCvrResourceBytes(package.PackageType, package.PackageId, name);
    if (!bytes) {
        Report(package, ExceptionReason::no_data, name, Head(eventId, variant));
        return nullptr;
    }
    auto balance = Decode<EventBalance>(*bytes, package, eventId, variant, name);
    if (!balance) {
        return nullptr;
    }
    if (auto error = BookStoryBalance::IsDataValid(*balance)) {
        Report(package, ExceptionReason::invalid_value, name, WithError(eventId, variant, *error));
        return nullptr;
    }
    return balance;
}

std::optional<SegmentReader::SegmentBytes>
SegmentReader::TryReadSegmentBytes(const Core::ICommonEventPackages& packages, const Package& package,
                                   std::uint32_t eventId, std::uint32_t variant, std::uint32_t segment) {
    std::string name = PathHelper::GetSegmentPath(variant, segment);
    if (auto bytes = packages.GetCvrResourceBytes(package.PackageType, package.PackageId, name)) {
        return SegmentBytes{segment, std::move(name), std::move(*bytes)};
    }
    Report(package, ExceptionReason::invalid_value, name, WithError(eventId, variant, "missing segment"));
    if (segment == 0) {
        return std::nullopt;
    }
    name = PathHelper::GetSegmentPath(0, 0);
    if (auto bytes = packages.GetCvrResourceBytes(package.PackageType, package.PackageId, name)) {
        return SegmentBytes{0, std::move(name), std::move(*bytes)};
    }
    Report(package, ExceptionReason::no_data, name,
           "event_id:" + std::to_string(eventId) + ", variant: " + std::to_string(variant) +
               ", error: 'missing default segment'");
    return std::nullopt;
}

std::shared_ptr<SegmentBalance> SegmentReader::TryGetSegment(const Core::ICommonEventPackages& packages,
                                                             const Package& package, bool isAnyLevels,
                                                             std::uint32_t eventId, std::uint32_t variant,
                                                             std::uint32_t segment) {
    const auto read = TryReadSegmentBytes(packages, package, eventId, variant, segment);
    if (!read) {
        return nullptr;
    }
    auto decoded = Decode<SegmentBalance>(read->Bytes, package, eventId, variant, read->Path);
    if (!decoded) {
        return nullptr;
    }
    if (auto error = BookStoryBalance::IsDataValid(*decoded, false, -1, isAnyLevels)) {
        Report(package, ExceptionReason::invalid_value, read->Path, WithError(eventId, variant, *error));
        return nullptr;
    }
    BookStoryBalance::Prepare(*decoded);
    return decoded;
}

std::optional<BalanceReader::BalanceFull>
BalanceReader::TryGetBalanceFull(Core::ICommonEventPackages& packages, const Package* package,
                                 std::uint32_t eventId, std::uint32_t variantIndex, std::uint32_t segment) {
    if (package == nullptr) {
        EventsBookStoryAnalytics::GameHandledException(
            Core::Records::EventPackageType::Levels, ExceptionReason::no_data, "balance",
            "event_id:" + std::to_string(eventId) + ". error: 'levels package is null'");
        return std::nullopt;
    }
    auto variant = TryGetBalanceVariant(packages, *package, variantIndex);
    if (!variant) {
        Report(*package, ExceptionReason::invalid_value, "balance_variant_table",
               "event_id: " + std::to_string(eventId) + ". variant_index: " + std::to_string(variantIndex) +
                   ", error: '" + variant.Error().message + "'");
        packages.RemovePackage(*package);
        return std::nullopt;
    }
    BalanceFull full{*variant, TryGetBalance(packages, *package, eventId, *variant), nullptr};
    if (!full.Balance) {
        packages.RemovePackage(*package);
        return std::nullopt;
    }
    full.Segment = SegmentReader::TryGetSegment(
        packages, *package, full.Balance->LevelsMode == LevelsMode::AnyLevel, eventId, full.Variant, segment);
    if (!full.Segment) {
        packages.RemovePackage(*package);
        return std::nullopt;
    }
    return full;
}

} // namespace Corvane::Tallyrun::Events::BookStory
