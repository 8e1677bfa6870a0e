/*
 * Makes and removes the tests' temporary folders and reads and writes whole files. The byte and
 * text versions share OpenForReading and WriteAll, which use binary mode, so no line ending is
 * translated, and turn a failed stream into an exception that names the path. TempDirectory lists
 * and writes through the same free functions.
 */
#include "support/TempFiles.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>
#include <system_error>

namespace Corvane::Tests {
namespace fs = std::filesystem;

TempDirectory::TempDirectory() {
    std::string pattern = (fs::temp_directory_path() / "tallyrun-test-XXXXXX").string();
    // mkdtemp replaces the X's in this buffer, so `_path` can be set only after it succeeds.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    _path = pattern;
}

TempDirectory::~TempDirectory() {
    // A test may have taken the owner's rights away to provoke failures.
    std::error_code ignored;
    // The overloads taking an error code keep a failed cleanup from throwing out of the
    // destructor.
    fs::permissions(_path, fs::perms::owner_all, ignored);
    fs::remove_all(_path, ignored);
}

std::vector<std::string> TempDirectory::List() const {
    return ListFolder(_path);
}

std::vector<std::string> ListFolder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory_iterator gives its entries in no set order; sorting lets tests compare whole
    // lists.
    std::sort(names.begin(), names.end());
    return names;
}

fs::path TempDirectory::Write(const fs::path& relative, std::string_view content) const {
    // An absolute `relative` would replace `_path` here.
    const fs::path path = _path / relative;
    WriteFileText(path, content);
    return path;
}

Bytes ToBytes(std::string_view text) {
    // Each char converts modulo 256, so '\x9c' becomes 156 even where char is signed.
    return Bytes(text.begin(), text.end());
}

std::string ToText(std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

namespace {
std::ifstream OpenForReading(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return in;
}

void WriteAll(const fs::path& path, const char* data, std::size_t size) {
    // A bare file name has an empty parent path, and there is no folder to make.
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}
} // namespace

Bytes ReadFileBytes(const fs::path& path) {
    std::ifstream in = OpenForReading(path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadFileText(const fs::path& path) {
    std::ifstream in = OpenForReading(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void WriteFileText(const fs::path& path, std::string_view text) {
    WriteAll(path, text.data(), text.size());
}

} // namespace Corvane::Tests
