#pragma once

#include "records/migration/MigrationServices.h"

namespace Corvane::Tallyrun::Data {

// Brings the saves of older versions to today's layout. Call it once the save
// stacks exist and before any record manager is made; a failing migrator is
// reported through `services.Errors` and runs again at the next start.
void MigrateFiles(const MigrationServices& services);

} // namespace Corvane::Tallyrun::Data
