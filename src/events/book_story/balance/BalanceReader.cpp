/*
 * Reads an event's balance from its Levels package in three dependent steps: choose the variant,
 * read and check the balance, then read and check the segment. The variant picks the paths and the
 * balance's levels mode affects the segment's check, so the order is fixed. The framework's
 * reading helpers are given Report for problems. TryGetBalanceFull returns all or nothing, and a
 * failed step removes the package.
 */
#include "events/book_story/balance/BalanceReader.h"

#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/balance/BookStoryBalance.h"
#include "events/book_story/balance/PathHelper.h"
#include "events/framework/common/EventKitBalanceReading.h"
#include "storage/serialization/GeneratedContainer.h"

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using Core::Analytics::ExceptionReason;
using Package = BalanceReader::Package;
namespace Reading = Core::EventKitBalanceReading;

// The declared type PackageReport picks one of the GameHandledException overloads; with auto the
// address would be ambiguous and not compile.
constexpr Reading::PackageReport Report = &EventsBookStoryAnalytics::GameHandledException;

// Both records are value containers: a read that succeeds is never null.
template <class T> auto DecoderOf() {
    return [](const std::vector<std::uint8_t>& bytes) {
        return Serialization::GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    };
}

} // namespace

std::shared_ptr<EventBalance> BalanceReader::TryGetBalance(const Core::ICommonEventPackages& packages,
                                                           const Package& package, std::uint32_t eventId,
                                                           std::uint32_t variant) {
    return Reading::TryReadChecked<EventBalance>(
        Report, packages, package, eventId, variant, PathHelper::GetBalancePath(variant),
        DecoderOf<EventBalance>(),
        [](const EventBalance& balance) { return BookStoryBalance::IsDataValid(balance); });
}

std::optional<SegmentReader::SegmentBytes>
SegmentReader::TryReadSegmentBytes(const Core::ICommonEventPackages& packages, const Package& package,
                                   std::uint32_t eventId, std::uint32_t variant, std::uint32_t segment) {
    auto read = Reading::TryReadSegmentBytes(Report, packages, package, eventId, variant, segment,
                                             PathHelper::GetSegmentPath(variant, segment),
                                             PathHelper::GetSegmentPath(0, 0));
    if (!read) {
        return std::nullopt;
    }
    // A fallback read is labelled segment 0 to match its file: a request for variant 2, segment 3
    // that ends in the fallback returns segment 0 with the path that was read.
    return SegmentBytes{read->FromFallback ? 0 : segment, std::move(read->Path), std::move(read->Bytes)};
}

std::shared_ptr<SegmentBalance> SegmentReader::TryGetSegment(const Core::ICommonEventPackages& packages,
                                                             const Package& package, bool isAnyLevels,
                                                             std::uint32_t eventId, std::uint32_t variant,
                                                             std::uint32_t segment) {
    const auto read = TryReadSegmentBytes(packages, package, eventId, variant, segment);
    if (!read) {
        return nullptr;
    }
    // The path comes from the read, so after a fallback it names the fallback file, not the
    // segment asked for.
    auto decoded = Reading::DecodeChecked<SegmentBalance>(
        Report, package, read->Bytes, eventId, variant, read->Path, DecoderOf<SegmentBalance>(),
        [isAnyLevels](const SegmentBalance& decodedSegment) {
            return BookStoryBalance::IsDataValid(decodedSegment, false, -1, isAnyLevels);
        });
    if (decoded) {
        BookStoryBalance::Prepare(*decoded);
    }
    return decoded;
}

std::optional<BalanceReader::BalanceFull>
BalanceReader::TryGetBalanceFull(Core::ICommonEventPackages& packages, const Package* package,
                                 std::uint32_t eventId, std::uint32_t variantIndex, std::uint32_t segment) {
    // With no package there is nothing to remove, so this case is reported here and returns before
    // the pointer is dereferenced.
    if (package == nullptr) {
        EventsBookStoryAnalytics::GameHandledException(
            Core::Records::EventPackageType::Levels, ExceptionReason::no_data, "balance",
            "event_id:" + std::to_string(eventId) + ". error: 'levels package is null'");
        return std::nullopt;
    }
    const auto variant = Reading::TrySelectVariant(Report, packages, *package, eventId, variantIndex);
    if (!variant) {
        packages.RemovePackage(*package);
        return std::nullopt;
    }
    // Later steps use the variant chosen here, not variantIndex, which may differ. Segment starts
    // null because its check needs the balance's levels mode.
    BalanceFull full{*variant, TryGetBalance(packages, *package, eventId, *variant), nullptr};
    if (!full.Balance) {
        packages.RemovePackage(*package);
        return std::nullopt;
    }
    full.Segment = SegmentReader::TryGetSegment(
        packages, *package, full.Balance->LevelsMode == LevelsMode::AnyLevel, eventId, full.Variant, segment);
    // The balance is dropped too, though it passed its own check: a caller never gets one record
    // without the other.
    if (!full.Segment) {
        packages.RemovePackage(*package);
        return std::nullopt;
    }
    return full;
}

} // namespace Corvane::Tallyrun::Events::BookStory
