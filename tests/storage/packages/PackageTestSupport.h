#pragma once

#include "storage/packages/PackageLog.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace PackageTests {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text);
std::string ToText(const Bytes& bytes);

// A package laid out by hand, so that tests can state any header, also
// broken ones.
struct RawPackage {
    std::uint16_t Magic = 2020;
    std::uint16_t Version = 1000;
    std::uint8_t DataType = 1;
    std::vector<std::pair<std::uint32_t, std::uint16_t>> Categories;
    struct Resource {
        std::uint32_t Hash;
        std::uint32_t Offset;
        std::uint32_t Length;
    };
    std::vector<Resource> Resources;
    Bytes Data;
    // When set, written as the counts instead of the table sizes.
    std::int64_t CategoriesCount = -1;
    std::int64_t ResourcesCount = -1;

    Bytes Build() const;
};

// The package of one uncompressed resource "abc" holding "xyz" (28 bytes).
Bytes WorkedPackage();

// A folder under the system's temporary folder, removed with its content.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // Writes a file below the folder, making its folders.
    std::filesystem::path Write(const std::string& relative, std::string_view content) const;

private:
    std::filesystem::path _path;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

// Records what the package readers log while it lives.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // The messages logged so far; clears them.
    std::vector<std::string> Take();

private:
    std::vector<std::string> _messages;
    Corvane::CVR::PackageLogSink _previous;
};

// Open file descriptors of this process, to see that readers release theirs.
int OpenFileCount();

} // namespace PackageTests
