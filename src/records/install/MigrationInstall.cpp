/*
 * Runs the file migration through a controller that lives only for this call.
 */
#include "records/install/MigrationInstall.h"

#include "records/migration/VersionMigrationController.h"

namespace Corvane::Tallyrun::Data {

void MigrateFiles(const MigrationServices& services) {
    VersionMigrationController(services).MigrateFilesBeforeInitialization();
}

} // namespace Corvane::Tallyrun::Data
