#pragma once

#include "events/book_story/records/EventBalance.h"
#include "events/book_story/records/SegmentBalance.h"
#include "events/framework/common/BalanceVariantsUtils.h"
#include "events/framework/common/ICommonEventPackages.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Reads and checks an event's balance and segment from its Levels package.
// Every failure is reported with the package as its source; the Full read
// also removes the package from disk, so the next chain run fetches it
// again.
namespace Corvane::Tallyrun::Events::BookStory::BalanceReader {

using Package = Core::Records::MasterConfigEventPackage;

struct BalanceFull {
    std::uint32_t Variant = 0; // the balance variant the variant index maps to
    std::shared_ptr<EventBalance> Balance;
    std::shared_ptr<SegmentBalance> Segment; // checked and prepared
};

// `package` may be null: reported as no_data, nothing removed.
std::optional<BalanceFull> TryGetBalanceFull(Core::ICommonEventPackages& packages, const Package* package,
                                             std::uint32_t eventId, std::uint32_t variantIndex,
                                             std::uint32_t segment);

std::shared_ptr<EventBalance> TryGetBalance(const Core::ICommonEventPackages& packages,
                                            const Package& package, std::uint32_t eventId,
                                            std::uint32_t variant);

} // namespace Corvane::Tallyrun::Events::BookStory::BalanceReader

namespace Corvane::Tallyrun::Events::BookStory::SegmentReader {

struct SegmentBytes {
    std::uint32_t Segment = 0; // 0 after the fallback
    std::string Path;
    std::vector<std::uint8_t> Bytes;
};

// A missing segment other than 0 falls back to "segment0", the default
// variant's, whatever the variant (packages rely on it).
std::optional<SegmentBytes> TryReadSegmentBytes(const Core::ICommonEventPackages& packages,
                                                const BalanceReader::Package& package, std::uint32_t eventId,
                                                std::uint32_t variant, std::uint32_t segment);

// Read, checked (level ids may be empty when `isAnyLevels`) and prepared.
std::shared_ptr<SegmentBalance> TryGetSegment(const Core::ICommonEventPackages& packages,
                                              const BalanceReader::Package& package, bool isAnyLevels,
                                              std::uint32_t eventId, std::uint32_t variant,
                                              std::uint32_t segment);

} // namespace Corvane::Tallyrun::Events::BookStory::SegmentReader
