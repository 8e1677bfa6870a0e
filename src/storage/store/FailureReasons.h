#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane::LocalDataStorage {

// Why a read of a saved file failed. Reports send the member's name.
enum class ReadFailureReason : std::int32_t {
    None = 0,
    Undefined = 1,
    FileNotFound = 2,
    FileIsEmpty = 3,
    OperationCanceled = 4,
    IncorrectPath = 5,
};

// Why a write of a saved file failed. Reports send the member's name.
enum class WriteFailureReason : std::int32_t {
    None = 0,
    Undefined = 1,
    OutOfDiskSpace = 2,
    DataIsEmpty = 3,
    OperationCanceled = 4,
    IncorrectPath = 5,
};

// Why a migration of old files into the store was refused or failed. The O
// of "On" in the third member is the Cyrillic capital letter O (U+041E): the
// reports have always carried the name spelt so, and their readers match it.
enum class MigrationFailureReason : std::int32_t {
    Undefined = 0,
    InvalidMigrationInfo = 1,
    DataAlreadyExistsОnDisk = 2,
};

std::string_view NameOf(ReadFailureReason reason);
std::string_view NameOf(WriteFailureReason reason);
std::string_view NameOf(MigrationFailureReason reason);

} // namespace Corvane::LocalDataStorage
