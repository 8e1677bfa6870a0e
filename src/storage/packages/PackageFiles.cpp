#include "storage/packages/PackageFiles.h"

#include "storage/packages/FileReadStream.h"
#include "storage/packages/PackageErrors.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

namespace Corvane::CVR::Detail {

namespace {

std::filesystem::path NormalFolder(const std::filesystem::path& path) {
    auto normal = std::filesystem::absolute(path).lexically_normal();
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path()) {
        normal = normal.parent_path();
    }
    return normal;
}

} // namespace

std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path) {
    const auto stream = FileReadStream::Open(path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stream->Length()));
    if (stream->ReadFully(bytes) != bytes.size()) {
        throw IOException("Could not read '" + path.string() + "': the file changed while it was read");
    }
    return bytes;
}

void CreateDirectories(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        throw IOException("Could not create the folder '" + path.string() + "': " + error.message());
    }
}

std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& destination,
                                                   std::string_view relative) {
    if (relative.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const auto folder = NormalFolder(destination);
    const auto target = std::filesystem::path(folder.native() + std::string(relative)).lexically_normal();
    auto f = folder.begin();
    auto t = target.begin();
    for (; f != folder.end(); ++f, ++t) {
        if (t == target.end() || *f != *t) {
            return std::nullopt;
        }
    }
    // Something must remain, and it must name a file rather than the folder.
    if (t == target.end() || !target.has_filename()) {
        return std::nullopt;
    }
    // A link already standing in the destination could lead the write out
    // of it. The file itself is replaced by a rename, which never follows a
    // link; the folders on the way must not be links.
    std::filesystem::path step = folder;
    for (auto last = std::prev(target.end()); t != last; ++t) {
        step /= *t;
        std::error_code error;
        if (std::filesystem::symlink_status(step, error).type() == std::filesystem::file_type::symlink) {
            return std::nullopt;
        }
    }
    return target;
}

} // namespace Corvane::CVR::Detail
