#include "events/croco_quest/module/SubControllerCommonData.h"

#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/module/CrocoQuestStorageMigration.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"

#include <string>

namespace Corvane::Tallyrun::Events::CrocoQuest {

void SubControllerCommonData::StateRemoved(const CrocoQuestEventMetaData& meta) {
    CrocoQuestAnalytics::StateRemoved(meta);
}

bool SubControllerCommonData::Initialize(Core::CommonEventBinaryFilesProvider& files) {
    CrocoQuestStorageMigration::DoMigrationToLocalStorage(files);
    // A first start has no config of an older module to drop, and the
    // cached config it finds (every module's events, an installed one
    // among them) must survive it.
    const bool firstStart = !files.IsFileExistsSyncable(std::string(Constants::Path::CommonData));
    _common = std::make_unique<CrocoQuestCommonDataProvider>(files);
    _finish = std::make_unique<CrocoQuestFinishDataProvider>(files);
    // No version is listed as compatible with this one, so any other stored
    // version asks for a fresh master config.
    const bool needClearConfig = _common->Version() != Constants::Module::Version;
    _common->SetVersion(Constants::Module::Version);
    return needClearConfig && !firstStart;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
