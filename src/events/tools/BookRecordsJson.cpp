/*
 * Recognises a saved book story record or balance container from its raw bytes and turns it into
 * JSON. The FieldNames specializations hold the JSON keys; KindOf pairs a root type's payload type
 * with its description block and a reader, and DumpBookRecord walks those pairs in order. A match
 * needs the payload type plus either the module's folder in the path or the exact description
 * bytes. Three outcomes leave here: nothing for a foreign file, a BookDump with an error for a
 * damaged one, and a BookDump with a record otherwise.
 */
#include "events/tools/BookRecordsJson.h"

#include "events/book_story/records/CommonModuleModel.h"
#include "events/book_story/records/EventBalance.h"
#include "events/book_story/records/EventPackagesModel.h"
#include "events/book_story/records/EventProgressModel.h"
#include "events/book_story/records/SegmentBalance.h"
#include "events/framework/records/MasterConfigNames.h"
#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/RecordJson.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <vector>

namespace Corvane::Serialization {

namespace Book = Tallyrun::Events::BookStory;

// The array's size is deduced from its initializers, so adding a name needs no count to be
// updated. A specialization has to be declared before anything instantiates it, which is why these
// stand ahead of KindOf.
template <> struct FieldNames<Book::CommonModuleModel> {
    static constexpr std::array Names = {"IsTutorialPopUpShown", "CachedEvents", "Version", "Flags"};
};
template <> struct FieldNames<Book::CachedEventModel> { static constexpr std::array Names = {"EventId", "State"}; };
template <> struct FieldNames<Book::EventProgressModel> {
    static constexpr std::array Names = {"State",
                                         "StartTime",
                                         "FinishTime",
                                         "CurrentLevelProgress",
                                         "CurrentLevelId",
                                         "CurrentStage",
                                         "CurrentChapter",
                                         "LastAwardedLevelIndex",
                                         "ContentSegment",
                                         "OnboardingValue",
                                         "IsBannerShown",
                                         "IsDisappearedFromConfig",
                                         "IsFinishPopupShown",
                                         "IsWinPopupShown",
                                         "IsCompleted",
                                         "IsEventScreenShown",
                                         "WasSegmentSet",
                                         "Flags",
                                         "VariantIndex",
                                         "BalanceIndex",
                                         "VariantProgress"};
};
// Six of these keys are also keys of EventProgressModel; CurrentLevelIndex is found only here.
// Rename a shared key in both lists, or the event and its variants will print it differently.
template <> struct FieldNames<Book::EventProgressVariantModel> {
    static constexpr std::array Names = {"CurrentLevelProgress",  "CurrentLevelId", "CurrentStage",     "CurrentChapter",
                                         "LastAwardedLevelIndex", "Flags",          "CurrentLevelIndex"};
};
template <> struct FieldNames<Book::EventPackagesModel> {
    static constexpr std::array Names = {"PackagesCurrent", "PackagesUpdate"};
};
template <> struct FieldNames<Book::EventBalance> { static constexpr std::array Names = {"LevelsMode"}; };
template <> struct FieldNames<Book::SegmentBalance> { static constexpr std::array Names = {"Levels", "Rewards"}; };
template <> struct FieldNames<Book::LevelBalance> {
    static constexpr std::array Names = {"LevelId", "Difficulty", "OpenPiece", "OpenChapter"};
};
template <> struct FieldNames<Book::EventBalanceReward> {
    static constexpr std::array Names = {"RewardType", "Amount"};
};

} // namespace Corvane::Serialization

namespace Corvane::Tallyrun::Events::Tools {

namespace {

using Bytes = std::span<const std::uint8_t>;

// Where the header keeps the payload type and the description's length.
constexpr std::size_t PayloadAt = 1;
// U16 reads two bytes here, at 9 and 10. The description itself starts later, at 19, and what lies
// between is not looked at.
constexpr std::size_t DescriptionLengthAt = 9;
constexpr std::size_t DescriptionAt = 19;

// Type-erased so that one array can hold readers of different record types. Description is an
// owned copy, compared byte by byte with the file's.
struct Kind {
    std::uint16_t PayloadType;
    std::vector<std::uint8_t> Description;
    std::function<BookDump(Bytes)> Dump;
};

// The reader fails only with the format's own errors, all std::exception.
std::string MessageOf(const std::exception_ptr& error, const std::string& fallback) {
    // An error without an exception still has its plain message, passed in as the fallback.
    if (!error) {
        return fallback;
    }
    // An exception_ptr cannot be inspected directly, so it is thrown again just to reach what().
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

template <class T> Kind KindOf() {
    using Container = Serialization::GeneratedContainer<T>;
    // A default record is written for its header alone: the description block is cut out of the
    // result, and the vector is dropped on return.
    const std::vector<std::uint8_t> written = Container::SerializeContainer(T{});
    const auto description = written.begin() + DescriptionAt;
    return {Serialization::ContainerTraits<T>::ContainerId,
            {description, description + Container::DescriptionLength()}, [](Bytes bytes) {
                // A failed read becomes a BookDump without a record, so the caller can tell a
                // damaged book record from a file of another module.
                auto read = Container::DeserializeContainerSafe(bytes);
                if (!read) {
                    return BookDump{std::nullopt, MessageOf(read.Error().exception, read.Error().message)};
                }
                return BookDump{DumpedRecord{Serialization::RecordTraits<T>::Name, Serialization::ToJson(*read)}, {}};
            }};
}

// Low byte first: 0x2C, 0x01 gives 44 + 256 = 300. There is no bounds check, so callers must make
// sure that at + 1 is inside the span.
std::uint16_t U16(Bytes bytes, std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)); }

// The order of the tests matters: the first keeps U16 within the header, the last keeps subspan
// within the bytes. A 40-byte description needs a file of at least 59 bytes.
bool HasDescription(Bytes bytes, const std::vector<std::uint8_t>& description) {
    if (bytes.size() < DescriptionAt || U16(bytes, DescriptionLengthAt) != description.size() ||
        bytes.size() < DescriptionAt + description.size()) {
        return false;
    }
    return std::ranges::equal(bytes.subspan(DescriptionAt, description.size()), description);
}

} // namespace

std::optional<BookDump> DumpBookRecord(const std::string& path, Bytes bytes) {
    // Three bytes are enough to read the payload type; anything shorter is no record, even in the
    // book folder.
    if (bytes.size() < PayloadAt + 2) {
        return std::nullopt;
    }
    const std::uint16_t payload = U16(bytes, PayloadAt);
    const std::array kinds = {KindOf<BookStory::CommonModuleModel>(), KindOf<BookStory::EventProgressModel>(),
                              KindOf<BookStory::EventPackagesModel>(), KindOf<BookStory::EventBalance>(),
                              KindOf<BookStory::SegmentBalance>()};
    // Being in the folder replaces the description test, so a file whose description is damaged
    // still reaches the reader and gets its error text.
    const bool inBookFolder = path.find("com.corvane.events.bookstory") != std::string::npos;
    // The first match decides, and its result is returned even when it is an error; later kinds
    // are not tried.
    for (const Kind& kind : kinds) {
        if (kind.PayloadType == payload && (inBookFolder || HasDescription(bytes, kind.Description))) {
            return kind.Dump(bytes);
        }
    }
    return std::nullopt;
}

} // namespace Corvane::Tallyrun::Events::Tools
