/*
 * Lists the five book story records that can be stored as containers of their own and lets
 * DumpModuleRecord pick among them. Building the list parses nothing; a reader runs once its kind
 * is chosen.
 */
#include "tools/events/book_story/BookRecordsJson.h"

#include "tools/events/book_story/BookRecordNames.h"

#include <array>
#include <nlohmann/json.hpp>
#include <vector>

namespace Corvane::Tallyrun::Events::Tools {

std::optional<BookDump> DumpBookRecord(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::vector<ContainerKind> kinds = {
        KindOf<BookStory::CommonModuleModel>(), KindOf<BookStory::EventProgressModel>(),
        KindOf<BookStory::EventPackagesModel>(), KindOf<BookStory::EventBalance>(),
        KindOf<BookStory::SegmentBalance>()};
    // This text is searched for anywhere in the path, not just at its start.
    return DumpModuleRecord(path, bytes, "com.corvane.events.bookstory", kinds);
}

} // namespace Corvane::Tallyrun::Events::Tools
