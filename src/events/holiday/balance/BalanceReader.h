#pragma once

#include "events/framework/common/BalanceVariantsUtils.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "events/holiday/module/IHolidayEventParts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

// Reads and checks an event's balance from its Levels package. Every
// failure is reported with the package as its source; the Full read also
// removes the package from disk, so the next chain run fetches it again.
namespace Corvane::Tallyrun::Events::Preparation::BalanceReader {

using Package = Core::Records::MasterConfigEventPackage;

struct BalanceFull {
    std::uint32_t BalanceIndex = 0;
    std::shared_ptr<EventBalance> Balance;
    std::shared_ptr<SegmentBalance> Segment;
};

// Asking for a balance index other than 0 creates and saves that index's
// variant entry in the event's progress record. `package` may be null.
std::optional<BalanceFull> TryGetBalanceFull(Core::ICommonEventPackages& packages, IHolidayEventParts& event,
                                             const Package* package, bool needCheckSavedLevelsMode,
                                             std::uint32_t segment, std::uint32_t variantIndex);

std::shared_ptr<EventBalance> TryGetBalance(const Core::ICommonEventPackages& packages, std::uint32_t eventId,
                                            const Package& package, std::uint32_t variant);

// A missing segment other than 0 falls back to segment 0 of the variant.
std::shared_ptr<SegmentBalance> TryGetSegment(const Core::ICommonEventPackages& packages,
                                              std::uint32_t eventId, const Package& package,
                                              std::uint32_t variant, std::uint32_t segment,
                                              std::span<const LevelsMode> levelsModes);

} // namespace Corvane::Tallyrun::Events::Preparation::BalanceReader
