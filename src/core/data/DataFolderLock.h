#pragma once

#include "base/Result.h"
#include "core/data/UniqueFd.h"

#include <filesystem>
#include <initializer_list>

namespace Corvane::DataManagement {

enum class DataFolderFailure {
    // Another process (or another open of the same folder) holds the lock.
    InUse,
    // The folder (or a part of it) cannot be made, or the lock file opened.
    CannotCreate,
    // A folder in it cannot be written.
    CannotWrite,
    // A file or folder in it cannot be read.
    CannotRead,
};

// One game per data folder: an advisory lock (flock) on FOLDER/.lock, held
// while the object lives and let go by the system when the process ends, so
// a crash never leaves the folder locked. Each Acquire opens the file anew,
// so two acquisitions conflict even within one process.
class DataFolderLock {
public:
    static constexpr const char* FileName = ".lock";

    // Never waits: a folder in use fails at once.
    static Base::Result<DataFolderLock, DataFolderFailure> Acquire(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&&) noexcept = default;
    DataFolderLock& operator=(DataFolderLock&&) noexcept = default;

private:
    explicit DataFolderLock(UniqueFd file) : _file(std::move(file)) {}

    UniqueFd _file;
};

// Makes a data folder ready for a run that saves into it, before anything is
// played: makes the folder and its `parts` (relative folders) when missing,
// takes its lock, refuses a folder in it that cannot be written or a file
// that cannot be read (lack of rights is not damage: the run must not start
// over a save it cannot see or keep), and then removes the temporary files
// and the checksum lists of never written files that killed writes left
// (only now that no other run can be writing them).
// The failure's message is the line to show ("another Tallyrun is using
// /home/a/.local/share/tallyrun", "cannot read DATA/persistent/save/
// profile.bin: permission denied").
Base::Result<DataFolderLock, DataFolderFailure> OpenDataFolder(const std::filesystem::path& folder,
                                                               std::initializer_list<const char*> parts);

} // namespace Corvane::DataManagement
