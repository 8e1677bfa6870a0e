/*
 * Reads a postcard container into JSON by handing DumpModuleRecord five container kinds, two of
 * them made from sample records whose nested parts are filled in first.
 */
#include "events/tools/PostcardRecordsJson.h"

#include "events/postcard/records/PostcardBalanceData.h"
#include "events/postcard/records/PostcardCommonData.h"
#include "events/postcard/records/PostcardEventData.h"
#include "events/postcard/records/PostcardSyncData.h"
#include "events/tools/PostcardRecordNames.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Events::Tools {

std::optional<PostcardDump> DumpPostcardRecord(const std::string& path, std::span<const std::uint8_t> bytes) {
    // The nested records a writer requires, present and empty.
    Postcard::PostcardEventBalanceData balance;
    // Has to come before the list below, since KindOf receives the sample in the state it has at
    // that point.
    balance.Meta = std::make_shared<Postcard::PostcardEventBalanceMeta>();
    Postcard::PostcardEventData event;
    event.ProgressData = std::make_shared<Postcard::PostcardEventProgressData>();
    // Balance and event go in as samples; the other three need no nested record set here, so their
    // type is enough.
    const std::vector<ContainerKind> kinds = {KindOf(balance), KindOf<Postcard::PostcardCommonData>(),
                                              KindOf<Postcard::PostcardFinishData>(), KindOf(event),
                                              KindOf<Postcard::SyncData::PostcardSyncData>()};
    return DumpModuleRecord(path, bytes, "com.corvane.events.postcard", kinds);
}

} // namespace Corvane::Tallyrun::Events::Tools
