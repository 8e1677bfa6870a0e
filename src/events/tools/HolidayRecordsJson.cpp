/*
 * Turns a holiday saved record or balance container into JSON, choosing the reader by the payload
 * type in the header. The FieldNames specializations hold the JSON keys, KindOf binds a root type
 * to its payload type and reader, and DumpHolidayRecord runs the first one that matches. The
 * result is empty both for an unknown type and for a matching file that cannot be read, so callers
 * cannot tell the two apart.
 */
#include "events/tools/HolidayRecordsJson.h"

#include "events/framework/records/MasterConfig.h"
#include "events/holiday/records/EventBalance.h"
#include "events/holiday/records/EventConfigData.h"
#include "events/holiday/records/EventPackagesPersistantData.h"
#include "events/holiday/records/EventPersistantData.h"
#include "events/holiday/records/EventsPersistantData.h"
#include "events/holiday/records/SegmentBalance.h"
#include "events/tools/RecordsJson.h"
#include "storage/serialization/GeneratedContainer.h"

#include <functional>
#include <vector>

namespace Corvane::Tallyrun::Events::Tools {

namespace Holiday = Preparation;
namespace Framework = Core::Records;

// These specialize the FieldNames of this namespace, not the one in Serialization that the book
// story records use, and the ToJson called in KindOf is likewise found from here.
template <> struct FieldNames<Holiday::EventsPersistantData> {
    static constexpr std::array Names = {"isTutorialPopUpShown", "cachedEvents", "isPlayButtonPressed",
                                         "version", "additionalFlags"};
};
template <> struct FieldNames<Holiday::CachedEventPersistantData> {
    static constexpr std::array Names = {"eventId", "state"};
};
// The keys are the printed form of the record, so renaming one changes the output for anyone who
// reads it.
template <> struct FieldNames<Holiday::EventPersistantData> {
    static constexpr std::array Names = {"state",
                                         "startTime",
                                         "finishTime",
                                         "isBannerShown",
                                         "currentLevelProgress",
                                         "currentLevelId",
                                         "lastAwardedLevelId",
                                         "contentSegment",
                                         "onboardingValue",
                                         "needSkipFinishPopup",
                                         "isEventScreenShown",
                                         "eventProgress",
                                         "lastAwardedEventProgress",
                                         "additionalFlags",
                                         "vipModeItemsIndices",
                                         "variantIndex",
                                         "balanceIndex",
                                         "variants",
                                         "lastAwardedOnWidgetEventProgress",
                                         "levelsMode",
                                         "isLevelsModeSet"};
};
// All seven keys also occur in EventPersistantData, but not in the same order: here currentLevelId
// comes before currentLevelProgress, there after it. Do not copy a stretch of one list over the
// other.
template <> struct FieldNames<Holiday::EventVariantPersistantData> {
    static constexpr std::array Names = {"currentLevelId",
                                         "eventProgress",
                                         "lastAwardedEventProgress",
                                         "currentLevelProgress",
                                         "lastAwardedOnWidgetEventProgress",
                                         "levelsMode",
                                         "isLevelsModeSet"};
};
template <> struct FieldNames<Holiday::EventPackagesPersistantData> {
    static constexpr std::array Names = {"balance", "packagesCurrent", "packagesUpdate", "flags"};
};
template <> struct FieldNames<Holiday::EventConfigData> { static constexpr std::array Names = {"config"}; };
template <> struct FieldNames<Holiday::EventBalance> {
    static constexpr std::array Names = {"levelsMode", "finishEventMode"};
};
template <> struct FieldNames<Holiday::SegmentBalance> {
    static constexpr std::array Names = {"startItemIds", "levels", "steps"};
};
// LevelBalance and StepBalance share the three item lists, yet at different positions: third to
// fifth here, first to third in the step.
template <> struct FieldNames<Holiday::LevelBalance> {
    static constexpr std::array Names = {"levelId", "difficulty", "hideItemIds", "showItemIds",
                                         "finalHideItemIds"};
};
template <> struct FieldNames<Holiday::StepBalance> {
    static constexpr std::array Names = {"hideItemIds", "showItemIds", "finalHideItemIds", "points"};
};
// The framework's records have capitalised keys, unlike the holiday ones above. They have no entry
// among the kinds below, so a file is not recognised as one of them on its own.
template <> struct FieldNames<Framework::MasterConfigEvent> {
    static constexpr std::array Names = {"Meta", "Packages", "Awards", "SpecificConfigData", "Avatars"};
};
template <> struct FieldNames<Framework::MasterConfigEventMeta> {
    static constexpr std::array Names = {"EventType",   "EventId",     "UpdatedAtUnix",
                                         "AnalyticsId", "DurationSec", "StartConditions"};
};
template <> struct FieldNames<Framework::MasterConfigEventPackage> {
    static constexpr std::array Names = {"PackageType", "PackageId", "UpdatedAtUnix",
                                         "SizeBytes",   "Url",       "Crc"};
};
template <> struct FieldNames<Framework::MasterConfigEventAward> {
    static constexpr std::array Names = {"AwardId", "Value"};
};
template <> struct FieldNames<Framework::MasterConfigEventAvatar> {
    static constexpr std::array Names = {"AvatarId", "Value"};
};

namespace {

// Holds just a payload type and a reader; no description block is kept, so the type number alone
// identifies a file.
struct Kind {
    std::uint16_t PayloadType;
    std::function<std::optional<DumpedRecord>(std::span<const std::uint8_t>)> Dump;
};

// The lambda captures nothing: T is fixed at compile time, and std::function hides it so that
// readers of different records fit one vector.
template <class T> Kind KindOf() {
    return {Serialization::ContainerTraits<T>::ContainerId,
            [](std::span<const std::uint8_t> bytes) -> std::optional<DumpedRecord> {
                auto read = Serialization::GeneratedContainer<T>::DeserializeContainerSafe(bytes);
                // The reader's error is dropped here, which leaves the caller with a general
                // message for a damaged file.
                if (!read) {
                    return std::nullopt;
                }
                return DumpedRecord{Serialization::RecordTraits<T>::Name, ToJson(*read)};
            }};
}

} // namespace

// Since the payload type is the sole test, a container of another module with the same number
// would go to a holiday reader. A caller that handles several modules should ask the stricter ones
// first, as the events tool does with the book story.
std::optional<DumpedRecord> DumpHolidayRecord(std::span<const std::uint8_t> bytes) {
    // The payload type sits after the format byte.
    if (bytes.size() < 3) {
        return std::nullopt;
    }
    // Low byte first: 0x34, 0x12 gives 0x1234. The bytes are promoted to int for the shift, hence
    // the cast back to 16 bits.
    const auto payload = static_cast<std::uint16_t>(bytes[1] | (bytes[2] << 8));
    const std::vector<Kind> kinds = {KindOf<Holiday::EventsPersistantData>(),
                                     KindOf<Holiday::EventPersistantData>(),
                                     KindOf<Holiday::EventPackagesPersistantData>(),
                                     KindOf<Holiday::EventConfigData>(),
                                     KindOf<Holiday::EventBalance>(),
                                     KindOf<Holiday::SegmentBalance>()};
    // The first kind with this payload type has the final say: when its read fails, the empty
    // result is returned and the remaining kinds are not tried.
    for (const Kind& kind : kinds) {
        if (kind.PayloadType == payload) {
            return kind.Dump(bytes);
        }
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::Tools
