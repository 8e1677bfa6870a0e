/*
 * Tries a file against the five croco quest containers in the order listed and returns the first
 * match's dump, error included; the module's folder in the path stands in for a matching
 * description block.
 */
#include "events/tools/CrocoRecordsJson.h"

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/tools/CrocoRecordNames.h"
#include "events/tools/DescribedRecordDump.h"

namespace Corvane::Tallyrun::Events::Tools {

std::optional<BookDump> DumpCrocoRecord(const std::string& path, std::span<const std::uint8_t> bytes) {
    namespace Croco = CrocoQuest;
    return DescribedRecords::Dump<Croco::CrocoQuestCommonData, Croco::CrocoQuestFinishData,
                                  Croco::CrocoQuestEventBalanceData, Croco::CrocoQuestEventData,
                                  Croco::CrocoQuestEventSequenceData>(Croco::Constants::Module::Directory, path, bytes);
}

} // namespace Corvane::Tallyrun::Events::Tools
