#pragma once

#include "storage/packages/PackageLog.h"
#include "support/TempFiles.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace PackageTests {

using Corvane::Tests::Bytes;
using Corvane::Tests::ReadFileText;
using Corvane::Tests::TempDirectory;
using Corvane::Tests::ToBytes;
using Corvane::Tests::WriteFileBytes;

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
