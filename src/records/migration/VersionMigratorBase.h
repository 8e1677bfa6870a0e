#pragma once

#include "records/migration/VersionMigrationId.h"

#include <string_view>

namespace Corvane::Tallyrun::Data {

// One step of the migration chain. Upgrading may throw: the chain then stops
// with that step's number unstored, so the step runs again, from its first
// action, at the next start. A step therefore deletes a source only after its
// target was written and read back.
class VersionMigratorBase {
public:
    virtual ~VersionMigratorBase() = default;

    virtual VersionMigrationId Version() const = 0;
    // The class name, for reports.
    virtual std::string_view Name() const = 0;

    bool IsUpgradeRequired(VersionMigrationId versionFrom) const { return versionFrom < Version(); }
    void Upgrade(VersionMigrationId versionFrom) {
        if (IsUpgradeRequired(versionFrom)) {
            Upgrading(versionFrom);
        }
    }

protected:
    friend class VersionMigrationController;
    virtual void Upgrading(VersionMigrationId versionFrom) = 0;
};

} // namespace Corvane::Tallyrun::Data
