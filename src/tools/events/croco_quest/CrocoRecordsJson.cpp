/*
 * Lists the five croco quest records that can be stored as containers of their own and lets
 * DumpModuleRecord pick among them. The folder comes from the module's own constants.
 */
#include "tools/events/croco_quest/CrocoRecordsJson.h"

#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "tools/events/croco_quest/CrocoRecordNames.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace Corvane::Tallyrun::Events::Tools {

std::optional<BookDump> DumpCrocoRecord(const std::string& path, std::span<const std::uint8_t> bytes) {
    namespace Croco = CrocoQuest;
    // The payload types are shared with other modules, so outside the folder a file matches a kind
    // here just when its description block does too.
    const std::vector<ContainerKind> kinds = {
        KindOf<Croco::CrocoQuestCommonData>(), KindOf<Croco::CrocoQuestFinishData>(),
        KindOf<Croco::CrocoQuestEventBalanceData>(), KindOf<Croco::CrocoQuestEventData>(),
        KindOf<Croco::CrocoQuestEventSequenceData>()};
    return DumpModuleRecord(path, bytes, Croco::Constants::Module::Directory, kinds);
}

} // namespace Corvane::Tallyrun::Events::Tools
