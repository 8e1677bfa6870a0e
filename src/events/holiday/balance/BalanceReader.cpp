#include "events/holiday/balance/BalanceReader.h"

#include "events/holiday/module/EventDataController.h"
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/module/HolidayBalance.h"
#include "events/holiday/balance/PathHelper.h"
#include "events/holiday/records/HolidaySerializers.h"

#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using Core::Analytics::ExceptionReason;

std::string Head(std::uint32_t eventId, std::uint32_t variant) {
    return "event_id: " + std::to_string(eventId) + ", variant: " + std::to_string(variant);
}

std::string WithError(std::uint32_t eventId, std::uint32_t variant, const std::string& error) {
    return Head(eventId, variant) + ", error: '" + error + "'";
}

void Report(const BalanceReader::Package& package, ExceptionReason reason, std::string_view subject,
            const std::string& message) {
    EventPreparationAnalytics::GameHandledException(package, reason, subject, message);
}

// Both records are value containers: a read that succeeds is never null.
template <class T>
std::shared_ptr<T> Decode(const std::vector<std::uint8_t>& bytes, std::uint32_t eventId,
                          const BalanceReader::Package& package, std::uint32_t variant,
                          const std::string& name) {
    auto decoded = EventBalanceSerializer().TryDeserialize<T>(bytes);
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
                                                           std::uint32_t eventId, const Package& package,
                                                           std::uint32_t variant) {
    const std::string name = PathHelper::GetBalancePath(variant);
    const auto bytes = packages.GetCvrResourceBytes(package.PackageType, package.PackageId, name);
    if (!bytes) {
        Report(package, ExceptionReason::no_data, name, Head(eventId, variant));
        return nullptr;
    }
    auto balance = Decode<EventBalance>(*bytes, eventId, package, variant, name);
    if (!balance) {
        return nullptr;
    }
    if (auto error = HolidayBalance::IsDataValid(*balance)) {
        Report(package, ExceptionReason::invalid_value, name, WithError(eventId, variant, *error));
        return nullptr;
    }
    return balance;
}

std::shared_ptr<SegmentBalance> BalanceReader::TryGetSegment(const Core::ICommonEventPackages& packages,
                                                             std::uint32_t eventId, const Package& package,
                                                             std::uint32_t variant, std::uint32_t segment,
                                                             std::span<const LevelsMode> levelsModes) {
    std::string name = PathHelper::GetSegmentPath(variant, segment);
    auto bytes = packages.GetCvrResourceBytes(package.PackageType, package.PackageId, name);
    if (!bytes) {
        Report(package, ExceptionReason::invalid_value, name, WithError(eventId, variant, "missing segment"));
        if (segment == 0) {
            return nullptr;
        }
        name = PathHelper::GetSegmentPath(variant, 0);
        bytes = packages.GetCvrResourceBytes(package.PackageType, package.PackageId, name);
        if (!bytes) {
            Report(package, ExceptionReason::no_data, name,
                   "event_id:" + std::to_string(eventId) + ", variant: " + std::to_string(variant) +
                       ", error: 'missing default segment'");
            return nullptr;
        }
    }
    auto read = Decode<SegmentBalance>(*bytes, eventId, package, variant, name);
    if (!read) {
        return nullptr;
    }
    if (auto error = HolidayBalance::IsDataValid(*read, levelsModes)) {
        Report(package, ExceptionReason::invalid_value, name, WithError(eventId, variant, *error));
        return nullptr;
    }
    return read;
}

std::optional<BalanceReader::BalanceFull>
BalanceReader::TryGetBalanceFull(Core::ICommonEventPackages& packages, IHolidayEventParts& event,
                                 const Package* package, bool needCheckSavedLevelsMode, std::uint32_t segment,
                                 std::uint32_t variantIndex) {
    if (package == nullptr) {
        return std::nullopt;
    }
    const std::uint32_t eventId = event.EventId();
    auto variant = TryGetBalanceVariant(packages, *package, variantIndex);
    if (!variant) {
        Report(*package, ExceptionReason::invalid_value, "balance_variant_table",
               "event_id: " + std::to_string(eventId) + ". variant_index: " + std::to_string(variantIndex) +
                   ", error: '" + variant.Error().message + "'");
        packages.RemoveDamagedPackage(*package);
        return std::nullopt;
    }
    BalanceFull full{*variant, TryGetBalance(packages, eventId, *package, *variant), nullptr};
    if (!full.Balance) {
        packages.RemoveDamagedPackage(*package);
        return std::nullopt;
    }
    std::vector<LevelsMode> modes{full.Balance->levelsMode};
    EventDataController& data = event.Data();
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
