/*
 * Chooses the level sequence an event will use and passes it on once it and its first level have
 * been read and checked. Validate tries the sequence of the event's segment, then the default one,
 * and TryReadAndValidateSequence does the reading for both. A failed try reports its cause itself,
 * so one run can send a report and still pass with the default sequence.
 */
#include "events/water_sort/validation/WaterSortValidatorLevels.h"

#include "base/Format.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/game/WaterSortValidationHelper.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/records/WaterSortSerializer.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace Helper = WaterSortValidationHelper;

// Defined here for the shared base class, so the module's other validators report through it as
// well.
void WaterSortValidatorBase::ReportInvalid(std::string_view message) const {
    WaterSortAnalytics::PackageInvalid(AnalyticsEventMeta(), Package(), message);
}

WaterSortValidatorLevels::WaterSortValidatorLevels(Core::Records::MasterConfigEventPackage package,
                                                   Core::ICommonEventPackages& packages,
                                                   Core::Analytics::AnalyticsEventMeta analyticsEventMeta,
                                                   ValidDelegate onValid,
                                                   SegmentRequestDelegate segmentRequest)
    : EventKitPackageValidator(std::move(package), packages, std::move(analyticsEventMeta),
                               std::move(onValid)),
      _segmentRequest(std::move(segmentRequest)) {}

void WaterSortValidatorLevels::Validate() {
    // Without a segment delegate the default segment is used, and the first try below is skipped.
    const std::uint8_t segment = _segmentRequest ? _segmentRequest() : WaterSortConstants::DefaultSegment;
    bool isSegmentChanged = false;
    if (segment != WaterSortConstants::DefaultSegment) {
        if (const auto sequence =
                TryReadAndValidateSequence(Base::Format(WaterSortConstants::SequencePathMask, segment))) {
            Pass(*sequence, false, segment);
            return;
        }
        // Remembered for the callback. If segment 3 has a broken sequence and the default one is
        // good, Pass receives true and the default segment; if the event was in the default
        // segment from the start, it receives false.
        isSegmentChanged = true;
    }
    if (const auto sequence =
            TryReadAndValidateSequence(std::string(WaterSortConstants::DefaultSequencePath))) {
        Pass(*sequence, isSegmentChanged, WaterSortConstants::DefaultSegment);
        return;
    }
    // Each try has reported its own cause.
    FailLogic();
}

std::optional<WaterSortSequenceDataModel>
WaterSortValidatorLevels::TryReadAndValidateSequence(const std::string& pathSequence) {
    // Bad or absent content is reported by this lambda, parse failures by the next one as
    // exceptions. Both return nullopt, so a caller can report and leave in one statement.
    const auto invalid = [this](std::string_view message) {
        ReportInvalid(message);
        return std::nullopt;
    };
    const auto unreadable = [this](const std::string& message) {
        WaterSortAnalytics::PackageException(AnalyticsEventMeta(), Package(), message,
                                             Core::Analytics::ExceptionReason::parse_error);
        return std::nullopt;
    };
    const auto bytes =
        Sources().GetCvrResourceBytes(Package().PackageType, Package().PackageId, pathSequence);
    if (!bytes) {
        return invalid("balance bytes are null. path: " + pathSequence);
    }
    auto sequence = WaterSortSerializer::TryDeserialize<WaterSortSequenceDataModel>(*bytes);
    if (!sequence) {
        return unreadable("cant deserialize.path:" + pathSequence + ",error:" + sequence.Error().message);
    }
    if (const auto reason = Helper::ValidateSequence(&*sequence);
        reason != Helper::ValidationFailReason::None) {
        return invalid("path:" + pathSequence + ".error:" + std::string(Base::NameOf(reason)));
    }
    // Keeps the access to Sequence[0] below within range, whatever the check above accepts.
    if (sequence->Sequence.empty()) {
        return std::nullopt;
    }
    // The level is found by the Id of the first entry, not by its position: an Id of 42 puts 42
    // into the path mask.
    const std::string levelPath = Base::Format(WaterSortConstants::LevelPathMask, sequence->Sequence[0].Id);
    const auto levelBytes =
        Sources().GetCvrResourceBytes(Package().PackageType, Package().PackageId, levelPath);
    if (!levelBytes) {
        return invalid("firstLevelBytes null. path:" + levelPath);
    }
    const auto level = WaterSortSerializer::TryDeserialize<WaterSortLevelDataModel>(*levelBytes);
    if (!level) {
        return unreadable("cant deserialize.path:" + levelPath);
    }
    if (const auto reason = Helper::ValidateLevel(&*level, nullptr);
        reason != Helper::ValidationFailReason::None) {
        return invalid(Base::Format("path: {0}. error: {1}", levelPath, Base::NameOf(reason)));
    }
    // `*sequence` is an lvalue inside the parse result, so without the move the whole sequence
    // would be copied.
    return std::move(*sequence);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
