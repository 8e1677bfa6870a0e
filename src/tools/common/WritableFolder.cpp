/*
 * Makes a folder ready for saving and proves it by creating a real file there, which also meets
 * obstacles that permission bits do not show, such as a read-only file system.
 */
#include "tools/common/WritableFolder.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Corvane::Tallyrun::Tools {

Base::Result<void, FolderFailure> PrepareWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return Base::Fail(FolderFailure::CannotCreate, error.message());
    }
    if (!std::filesystem::is_directory(folder, error)) {
        return Base::Fail(FolderFailure::CannotCreate, "not a folder");
    }
    // mkstemp replaces the six X's in place, so it needs a writable buffer; afterwards `probe`
    // holds the real name, which unlink removes.
    std::string probe = (folder / ".write-check-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return Base::Fail(FolderFailure::CannotWrite, std::strerror(errno));
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

} // namespace Corvane::Tallyrun::Tools
