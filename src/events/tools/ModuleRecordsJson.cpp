// The book's, the croco quest's and the postcard's records as JSON: one unit, so that
// the JSON library is parsed once for the three.
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/postcard/records/PostcardBalanceData.h"
#include "events/postcard/records/PostcardCommonData.h"
#include "events/postcard/records/PostcardEventData.h"
#include "events/postcard/records/PostcardSyncData.h"
#include "events/tools/BookRecordNames.h"
#include "events/tools/BookRecordsJson.h"
#include "events/tools/CrocoRecordNames.h"
#include "events/tools/CrocoRecordsJson.h"
#include "events/tools/PostcardRecordNames.h"
#include "events/tools/PostcardRecordsJson.h"

#include <array>
#include <nlohmann/json.hpp>
#include <vector>

namespace Corvane::Tallyrun::Events::Tools {

// Reads and checks nothing itself: the path, the bytes, the book's folder name and its five
// container types go to DumpModuleRecord, whose answer is returned as it is.
std::optional<BookDump> DumpBookRecord(const std::string& path, std::span<const std::uint8_t> bytes) {
    // A container type missing from this list is not offered to the shared dumper, so a new book
    // record has to be added here as well. The list is local, so calls share no state.
    const std::vector<ContainerKind> kinds = {
        KindOf<BookStory::CommonModuleModel>(), KindOf<BookStory::EventProgressModel>(),
        KindOf<BookStory::EventPackagesModel>(), KindOf<BookStory::EventBalance>(),
        KindOf<BookStory::SegmentBalance>()};
    return DumpModuleRecord(path, bytes, "com.corvane.events.bookstory", kinds);
}

} // namespace Corvane::Tallyrun::Events::Tools

namespace Corvane::Tallyrun::Events::Tools {

// Works as DumpBookRecord does and returns the same BookDump type, so a caller can treat both
// results alike.
std::optional<BookDump> DumpCrocoRecord(const std::string& path, std::span<const std::uint8_t> bytes) {
    namespace Croco = CrocoQuest;
    const std::vector<ContainerKind> kinds = {
        KindOf<Croco::CrocoQuestCommonData>(), KindOf<Croco::CrocoQuestFinishData>(),
        KindOf<Croco::CrocoQuestEventBalanceData>(), KindOf<Croco::CrocoQuestEventData>(),
        KindOf<Croco::CrocoQuestEventSequenceData>()};
    // The folder comes from the quest's own constant, so a change there reaches this call by
    // itself; the book and the postcard spell theirs out as literals.
    return DumpModuleRecord(path, bytes, Croco::Constants::Module::Directory, kinds);
}

} // namespace Corvane::Tallyrun::Events::Tools

namespace Corvane::Tallyrun::Events::Tools {

std::optional<PostcardDump> DumpPostcardRecord(const std::string& path, std::span<const std::uint8_t> bytes) {
    // The five types are named by template argument alone, with no sample record passed in.
    const std::vector<ContainerKind> kinds = {
        KindOf<Postcard::PostcardEventBalanceData>(), KindOf<Postcard::PostcardCommonData>(),
        KindOf<Postcard::PostcardFinishData>(), KindOf<Postcard::PostcardEventData>(),
        KindOf<Postcard::SyncData::PostcardSyncData>()};
    return DumpModuleRecord(path, bytes, "com.corvane.events.postcard", kinds);
}

} // namespace Corvane::Tallyrun::Events::Tools
