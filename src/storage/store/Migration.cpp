/*
 * Turns a record's old files into numbered copies in the target folder. TryMigrate validates the
 * request and turns any exception into a report and false. Behind it, the steps run from harmless
 * to irreversible: look for occupied copy names, create the folder, move files, sync the folder,
 * then delete the old files left over.
 */
#include "storage/store/Migration.h"

#include "core/data/AtomicFile.h"
#include "storage/store/AnalyticEvents.h"
#include "storage/store/BackupNaming.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Corvane::LocalDataStorage {
namespace fs = std::filesystem;
namespace {

// A rename across file systems is done as a copy and a delete.
void MoveFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) {
        return;
    }
    // Only a move between file systems earns the copy; other errors throw and end up in
    // TryMigrate's report.
    if (error != std::errc::cross_device_link) {
        throw fs::filesystem_error("cannot move the old file", from, to, error);
    }
    // With `none` an existing target makes the copy throw, and the source is still there because
    // its removal comes last.
    fs::copy_file(from, to, fs::copy_options::none);
    fs::remove(from);
}

} // namespace

bool MigrationInfo::IsValid() const {
    // The optional is tested before it is dereferenced, so a list never given is simply invalid.
    return !TargetFileName.empty() && !TargetDirectory.empty() && fs::path(TargetDirectory).is_absolute() &&
           FullPathsFromEarlyToLate && !FullPathsFromEarlyToLate->empty();
}

Migration::Migration(int saveFilesCount, std::shared_ptr<AnalyticEvents> analytic)
    : _saveFilesCount(saveFilesCount), _analytic(std::move(analytic)) {}

bool Migration::TryMigrate(const MigrationInfo& migrationInfo) {
    if (!migrationInfo.IsValid()) {
        _analytic->SendMigrationFailure(migrationInfo, MigrationFailureReason::InvalidMigrationInfo);
        return false;
    }
    try {
        return TryMoveAndDeleteFiles(migrationInfo);
    } catch (...) {
        _analytic->SendMigrationFailure(migrationInfo, MigrationFailureReason::Undefined,
                                        std::current_exception());
        return false;
    }
}

bool Migration::TryMoveAndDeleteFiles(const MigrationInfo& migrationInfo) {
    const std::vector<std::string>& oldPaths = *migrationInfo.FullPathsFromEarlyToLate;
    // A negative count becomes 0 before the cast, which would otherwise make it huge. A count of 3
    // with five old paths gives 3, with one path 1.
    const std::size_t moved =
        std::min(static_cast<std::size_t>(std::max(_saveFilesCount, 0)), oldPaths.size());
    const fs::path directory(migrationInfo.TargetDirectory);
    const auto copyPath = [&](std::size_t index) {
        return directory / BackupNaming::CopyName(migrationInfo.TargetFileName, static_cast<int>(index));
    };
    // Every target name is tested before the first move, so a refusal leaves all old files in
    // place.
    for (std::size_t i = 0; i < moved; ++i) {
        std::error_code error;
        if (fs::exists(copyPath(i), error)) {
            _analytic->SendMigrationFailure(migrationInfo, MigrationFailureReason::DataAlreadyExistsOnDisk);
            return false;
        }
    }
    fs::create_directories(directory);
    for (std::size_t i = 0; i < moved; ++i) {
        MoveFile(oldPaths[i], copyPath(i));
    }
    DataManagement::AtomicFile::SyncFolder(directory);
    // Runs after all moves succeeded; a move that throws leaves these files undeleted.
    for (std::size_t i = moved; i < oldPaths.size(); ++i) {
        fs::remove(oldPaths[i]);
    }
    return true;
}

} // namespace Corvane::LocalDataStorage
