#pragma once

#include "events/framework/common/ICommonEventPackages.h"
#include "events/water_sort/records/WaterSortSequenceDataModel.h"
#include "events/water_sort/validation/WaterSortValidatorBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {

// Reads and checks the sequence of the event's segment in its levels
// package, with the sequence's first level; a segment whose own sequence is
// missing or broken is reported and falls back to "Sequence1". The other
// levels are checked when they are played. `packages` must outlive the
// validator.
// isSegmentChanged: the segment's own sequence was not usable and
// newSegment (1) is the one read.
using WaterSortLevelsDelegate = std::function<void(const WaterSortSequenceDataModel& sequence,
                                                   bool isSegmentChanged, std::uint8_t newSegment)>;

class WaterSortValidatorLevels final
    : public Core::EventKitPackageValidator<WaterSortValidatorBase, Core::ICommonEventPackages,
                                            WaterSortLevelsDelegate> {
public:
    // The event's segment, 1 to 6.
    using SegmentRequestDelegate = std::function<std::uint8_t()>;

    WaterSortValidatorLevels(Core::Records::MasterConfigEventPackage package,
                             Core::ICommonEventPackages& packages,
                             Core::Analytics::AnalyticsEventMeta analyticsEventMeta, ValidDelegate onValid,
                             SegmentRequestDelegate segmentRequest);

    void Validate() override;

    // The sequence at `pathSequence` when it and its first level pass;
    // otherwise none, the cause reported (a sequence without levels fails
    // its own check first).
    std::optional<WaterSortSequenceDataModel> TryReadAndValidateSequence(const std::string& pathSequence);

private:
    SegmentRequestDelegate _segmentRequest;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
