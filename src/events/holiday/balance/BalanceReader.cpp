/*
 * Reads a variant's balance and then its segment out of a Levels package, stopping at the first
 * step that fails. TryGetBalanceFull selects the variant, gets the balance, works out which levels
 * modes the segment has to satisfy and passes them to TryGetSegment. Decoding is left to
 * EventBalanceSerializer and the check of the content to HolidayBalance, both handed as callbacks
 * to the framework's reading functions.
 */
#include "events/holiday/balance/BalanceReader.h"

#include "events/framework/common/EventKitBalanceReading.h"
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/balance/PathHelper.h"
#include "events/holiday/module/EventDataController.h"
#include "events/holiday/module/HolidayBalance.h"
#include "events/holiday/records/HolidaySerializers.h"

#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using Core::Analytics::ExceptionReason;
namespace Reading = Core::EventKitBalanceReading;

// GameHandledException is overloaded, so its name alone is ambiguous; the declared pointer type
// picks the overload.
constexpr Reading::PackageReport Report = &EventPreparationAnalytics::GameHandledException;

// The lambda captures nothing and makes a serializer for each call, so it can be passed around
// with no lifetime to mind.
template <class T> auto DecoderOf() {
    return [](const std::vector<std::uint8_t>& bytes) {
        return EventBalanceSerializer().TryDeserialize<T>(bytes);
    };
}

} // namespace

std::shared_ptr<EventBalance> BalanceReader::TryGetBalance(const Core::ICommonEventPackages& packages,
                                                           std::uint32_t eventId, const Package& package,
                                                           std::uint32_t variant) {
    return Reading::TryReadChecked<EventBalance>(
        Report, packages, package, eventId, variant, PathHelper::GetBalancePath(variant),
        DecoderOf<EventBalance>(),
        [](const EventBalance& balance) { return HolidayBalance::IsDataValid(balance); });
}

std::shared_ptr<SegmentBalance> BalanceReader::TryGetSegment(const Core::ICommonEventPackages& packages,
                                                             std::uint32_t eventId, const Package& package,
                                                             std::uint32_t variant, std::uint32_t segment,
                                                             std::span<const LevelsMode> levelsModes) {
    // For variant 2 and segment 5 the paths are those of (2, 5) and (2, 0). The bytes may come
    // from either, which is why the path in the result, not the requested one, goes on to the
    // decoding step.
    const auto read = Reading::TryReadSegmentBytes(Report, packages, package, eventId, variant, segment,
                                                   PathHelper::GetSegmentPath(variant, segment),
                                                   PathHelper::GetSegmentPath(variant, 0));
    if (!read) {
        return nullptr;
    }
    // The check copies the span but not the modes behind it, so the caller's list must live until
    // this returns.
    return Reading::DecodeChecked<SegmentBalance>(
        Report, package, read->Bytes, eventId, variant, read->Path, DecoderOf<SegmentBalance>(),
        [levelsModes](const SegmentBalance& decoded) {
            return HolidayBalance::IsDataValid(decoded, levelsModes);
        });
}

std::optional<BalanceReader::BalanceFull>
BalanceReader::TryGetBalanceFull(Core::ICommonEventPackages& packages, IHolidayEventParts& event,
                                 const Package* package, bool needCheckSavedLevelsMode, std::uint32_t segment,
                                 std::uint32_t variantIndex) {
    // Having no package is not the same as having a damaged one: nothing is reported or removed.
    if (package == nullptr) {
        return std::nullopt;
    }
    const std::uint32_t eventId = event.EventId();
    const auto variant = Reading::TrySelectVariant(Report, packages, *package, eventId, variantIndex);
    if (!variant) {
        packages.RemoveDamagedPackage(*package);
        return std::nullopt;
    }
    // The segment stays null for now, because its check needs the levels mode of a balance that
    // was read successfully.
    BalanceFull full{*variant, TryGetBalance(packages, eventId, *package, *variant), nullptr};
    if (!full.Balance) {
        packages.RemoveDamagedPackage(*package);
        return std::nullopt;
    }
    std::vector<LevelsMode> modes{full.Balance->levelsMode};
    EventDataController& data = event.Data();
    // The record is asked by the index just selected, as TrySetBalance stores that index only
    // after this read succeeds. A balance in Default with a saved ScorePoints asks the segment to
    // be valid for both; equal modes are listed once.
    if (needCheckSavedLevelsMode && data.GetIsLevelsModeSet(full.BalanceIndex)) {
        const LevelsMode saved = data.GetLevelsMode(full.BalanceIndex);
        if (saved != modes.front()) {
            modes.push_back(saved);
        }
    }
    full.Segment = TryGetSegment(packages, eventId, *package, full.BalanceIndex, segment, modes);
    if (!full.Segment) {
        packages.RemoveDamagedPackage(*package);
        return std::nullopt;
    }
    return full;
}

} // namespace Corvane::Tallyrun::Events::Preparation
