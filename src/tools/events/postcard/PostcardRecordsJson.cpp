/*
 * Prints a postcard container as JSON by listing the module's five container kinds and handing
 * them, with the path, the bytes and the module's folder name, to the dump shared by the modules,
 * whose answer is returned unchanged.
 */
#include "tools/events/postcard/PostcardRecordsJson.h"

#include "events/postcard/records/PostcardBalanceData.h"
#include "events/postcard/records/PostcardCommonData.h"
#include "events/postcard/records/PostcardEventData.h"
#include "events/postcard/records/PostcardSyncData.h"
#include "tools/events/postcard/PostcardRecordNames.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace Corvane::Tallyrun::Events::Tools {

std::optional<PostcardDump> DumpPostcardRecord(const std::string& path, std::span<const std::uint8_t> bytes) {
    // A container type missing from this list is never offered to DumpModuleRecord.
    const std::vector<ContainerKind> kinds = {
        KindOf<Postcard::PostcardEventBalanceData>(), KindOf<Postcard::PostcardCommonData>(),
        KindOf<Postcard::PostcardFinishData>(), KindOf<Postcard::PostcardEventData>(),
        KindOf<Postcard::SyncData::PostcardSyncData>()};
    return DumpModuleRecord(path, bytes, "com.corvane.events.postcard", kinds);
}

} // namespace Corvane::Tallyrun::Events::Tools
