/*
 * Opens a log once and appends lines to it, dropping them silently when the descriptor is invalid
 * or a write fails.
 */
#include "core/data/AppendOnlyFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane::DataManagement {

AppendOnlyFile::AppendOnlyFile(const std::filesystem::path& path)
    : _file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666)) {
    struct stat info {};
    // Checks the opened descriptor rather than the path, which could name another file by now.
    if (_file.Valid() && (::fstat(_file.Get(), &info) != 0 || !S_ISREG(info.st_mode))) {
        _file.Reset();
    }
}

void AppendOnlyFile::WriteLine(std::string_view line) {
    if (!_file.Valid()) {
        return;
    }
    std::string text(line);
    // Joined to the text first, so that both go out in the same write call.
    text += '\n';
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t n = ::write(_file.Get(), rest.data(), rest.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace Corvane::DataManagement
