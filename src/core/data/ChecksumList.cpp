#include "core/data/ChecksumList.h"

#include "core/data/Crc32c.h"
#include "core/data/IOException.h"
#include "core/data/RegularFile.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace Corvane::DataManagement::ChecksumList {

namespace fs = std::filesystem;

fs::path PathOf(const fs::path& file) {
    return file.parent_path() / ("." + file.filename().string() + Suffix);
}

std::optional<std::vector<std::uint32_t>> Read(const fs::path& file) {
    const fs::path path = PathOf(file);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> text;
    try {
        text = RegularFile::ReadAll(path, 64);
    } catch (const IOException&) {
        return std::vector<std::uint32_t>{};
    }
    std::vector<std::uint32_t> sums;
    std::uint32_t value = 0;
    int digits = 0;
    for (const std::uint8_t c : text) {
        if (c == '\n' && digits == 8) {
            sums.push_back(value);
            value = 0;
            digits = 0;
            continue;
        }
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0 || ++digits > 8) {
            return std::vector<std::uint32_t>{};
        }
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    if (digits != 0) {
        return std::vector<std::uint32_t>{};
    }
    return sums;
}

std::string Text(std::span<const std::uint32_t> sums) {
    std::string text;
    for (const std::uint32_t sum : sums) {
        char line[10];
        std::snprintf(line, sizeof line, "%08x\n", sum);
        text += line;
    }
    return text;
}

bool Matches(const fs::path& file, std::span<const std::uint8_t> content) {
    const auto sums = Read(file);
    return !sums || std::find(sums->begin(), sums->end(), Crc32c::Of(content)) != sums->end();
}

namespace {

// The sum of the content now at `file`, when it has one that checks.
std::optional<std::uint32_t> CurrentSum(const fs::path& file, std::size_t maxBytes) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    try {
        const std::vector<std::uint8_t> current = RegularFile::ReadAll(file, maxBytes);
        if (Matches(file, current)) {
            return Crc32c::Of(current);
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

void WriteWithList(const fs::path& file, std::span<const std::uint8_t> bytes,
                   const AtomicFile::WriteOptions& options, std::size_t maxCurrentBytes) {
    WriteWithList(file, bytes, options, CurrentSum(file, maxCurrentBytes));
}

void WriteWithList(const fs::path& file, std::span<const std::uint8_t> bytes,
                   const AtomicFile::WriteOptions& options, std::optional<std::uint32_t> currentSum) {
    std::vector<std::uint32_t> sums{Crc32c::Of(bytes)};
    if (currentSum && *currentSum != sums.front()) {
        sums.push_back(*currentSum);
    }
    const std::string text = Text(sums);
    // The list sits beside the file, so the file's own folder flush makes
    // both renames durable, in order.
    AtomicFile::WriteOptions listOptions = options;
    listOptions.FolderFlushedByNextWrite = true;
    if (options.Recycle) {
        // The recycled file's own list goes the same way.
        listOptions.Recycle = PathOf(*options.Recycle);
    }
    AtomicFile::WriteAllBytes(PathOf(file), {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                              listOptions);
    AtomicFile::WriteAllBytes(file, bytes, options);
}

void Remove(const fs::path& file) {
    std::error_code ignored;
    fs::remove(PathOf(file), ignored);
}

int RemoveOrphans(const fs::path& folder) {
    const std::string_view suffix = Suffix;
    std::vector<fs::path> orphans;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code kindError;
        if (name.size() <= 1 + suffix.size() || name.front() != '.' || !name.ends_with(suffix) ||
            !it->is_regular_file(kindError)) {
            continue;
        }
        const fs::path file = it->path().parent_path() / name.substr(1, name.size() - 1 - suffix.size());
        std::error_code statusError;
        if (!fs::exists(fs::symlink_status(file, statusError))) {
            orphans.push_back(it->path());
        }
    }
    int removed = 0;
    for (const fs::path& orphan : orphans) {
        std::error_code removeError;
        removed += fs::remove(orphan, removeError) ? 1 : 0;
    }
    return removed;
}

} // namespace Corvane::DataManagement::ChecksumList
