#include "core/data/DataFolderLock.h"

#include "core/data/AtomicFile.h"
#include "core/data/ChecksumList.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Corvane::DataManagement {

namespace fs = std::filesystem;

namespace {

// The system's reason as part of a sentence: "permission denied".
std::string Reason(int error) {
    std::string text = std::strerror(error);
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

using Problem = Base::Failure<DataFolderFailure>;

// `label` goes before the path in the message ("the data folder ").
std::optional<Problem> CheckWritableFolder(const fs::path& folder, const std::string& label = {}) {
    const std::string name = label + folder.string();
    std::error_code error;
    if (!fs::exists(fs::symlink_status(folder, error))) {
        fs::create_directories(folder, error);
        if (error) {
            return Base::Fail(DataFolderFailure::CannotCreate,
                              "cannot create " + name + ": " + Reason(error.value()));
        }
    }
    if (!fs::is_directory(folder, error)) {
        return Base::Fail(DataFolderFailure::CannotWrite, "cannot write " + name + ": not a folder");
    }
    if (::faccessat(AT_FDCWD, folder.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) != 0) {
        return Base::Fail(DataFolderFailure::CannotWrite, "cannot write " + name + ": " + Reason(errno));
    }
    return std::nullopt;
}

bool IsSpecial(const fs::file_status& status) {
    return fs::is_fifo(status) || fs::is_socket(status) || fs::is_block_file(status) ||
           fs::is_character_file(status);
}

// Saved games lie a few folders deep; the walk stops far below anything the
// game makes, so a planted deep tree costs little.
constexpr int MaxDepth = 16;

std::optional<Problem> CheckTree(const fs::path& folder, int depth) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        return Base::Fail(DataFolderFailure::CannotRead,
                          "cannot read " + folder.string() + ": " + Reason(error.value()));
    }
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        const fs::path path = it->path();
        // Links are not followed: the game never makes one, and reads refuse them.
        const fs::file_status status = it->symlink_status(error);
        std::error_code ignored;
        if (fs::is_directory(status)) {
            if (auto problem = CheckWritableFolder(path)) {
                return problem;
            }
            if (depth < MaxDepth) {
                if (auto problem = CheckTree(path, depth + 1)) {
                    return problem;
                }
            }
        } else if (fs::is_regular_file(status) &&
                   ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0) {
            return Base::Fail(DataFolderFailure::CannotRead,
                              "cannot read " + path.string() + ": " + Reason(errno));
        } else if (fs::is_symlink(status) && fs::is_directory(fs::status(path, ignored))) {
            // Saves through it would land outside the data folder, wherever
            // the link points.
            return Base::Fail(DataFolderFailure::CannotRead,
                              "cannot use " + path.string() +
                                  ": a link to a folder (the game keeps its files inside its data folder; "
                                  "move the folder there, or give the other folder as --data-dir)");
        } else if (IsSpecial(status) || (fs::is_symlink(status) && !fs::exists(fs::status(path, ignored)))) {
            // A FIFO or a dangling link where a saved file lies reads as no file
            // and takes no write: every save would fail and the game play on
            // as a new one.
            return Base::Fail(DataFolderFailure::CannotRead,
                              "cannot read " + path.string() + ": not a regular file");
        }
    }
    if (error) {
        return Base::Fail(DataFolderFailure::CannotRead,
                          "cannot read " + folder.string() + ": " + Reason(error.value()));
    }
    return std::nullopt;
}

} // namespace

Base::Result<DataFolderLock, DataFolderFailure> DataFolderLock::Acquire(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / FileName;
    // Not following a link keeps the lock file inside the folder.
    UniqueFd file(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!file.Valid()) {
        return Base::Fail(DataFolderFailure::CannotCreate,
                          "cannot open " + path.string() + ": " + Reason(errno));
    }
    // A FIFO or a device there is no lock file the game made; it is refused
    // like a file that cannot be opened.
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return Base::Fail(DataFolderFailure::CannotCreate,
                          "cannot open " + path.string() + ": not a regular file");
    }
    while (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno == EWOULDBLOCK) {
            return Base::Fail(DataFolderFailure::InUse, "the folder is in use");
        }
        return Base::Fail(DataFolderFailure::CannotCreate,
                          "cannot lock " + path.string() + ": " + Reason(errno));
    }
    return DataFolderLock(std::move(file));
}

Base::Result<DataFolderLock, DataFolderFailure> OpenDataFolder(const fs::path& folder,
                                                               std::initializer_list<const char*> parts) {
    if (auto problem = CheckWritableFolder(folder, "the data folder ")) {
        return *problem;
    }
    auto lock = DataFolderLock::Acquire(folder);
    if (!lock) {
        if (lock.Error().reason != DataFolderFailure::InUse) {
            return lock.Error();
        }
        std::error_code error;
        const fs::path real = fs::weakly_canonical(fs::absolute(folder, error), error);
        return Base::Fail(DataFolderFailure::InUse,
                          "another Tallyrun is using " + (error ? folder : real).string());
    }
    for (const char* part : parts) {
        if (auto problem = CheckWritableFolder(folder / part)) {
            return *problem;
        }
    }
    if (auto problem = CheckTree(folder, 0)) {
        return *problem;
    }
    AtomicFile::RemoveTemporaryFiles(folder);
    ChecksumList::RemoveOrphans(folder);
    return lock;
}

} // namespace Corvane::DataManagement
