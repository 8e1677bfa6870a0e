#pragma once

#include "base/EnumNames.h"

#include <array>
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

// Why a migration of old files into the store was refused or failed.
enum class MigrationFailureReason : std::int32_t {
    Undefined = 0,
    InvalidMigrationInfo = 1,
    DataAlreadyExistsOnDisk = 2,
};

// Names as the reports send them (an unlisted value is sent as "Unknown").
constexpr auto EnumNames(ReadFailureReason) {
    using enum ReadFailureReason;
    return std::to_array<Base::EnumName<ReadFailureReason>>({{None, "None"},
                                                             {Undefined, "Undefined"},
                                                             {FileNotFound, "FileNotFound"},
                                                             {FileIsEmpty, "FileIsEmpty"},
                                                             {OperationCanceled, "OperationCanceled"},
                                                             {IncorrectPath, "IncorrectPath"}});
}
constexpr auto EnumNames(WriteFailureReason) {
    using enum WriteFailureReason;
    return std::to_array<Base::EnumName<WriteFailureReason>>({{None, "None"},
                                                              {Undefined, "Undefined"},
                                                              {OutOfDiskSpace, "OutOfDiskSpace"},
                                                              {DataIsEmpty, "DataIsEmpty"},
                                                              {OperationCanceled, "OperationCanceled"},
                                                              {IncorrectPath, "IncorrectPath"}});
}
// The O of "On" in the reported name of DataAlreadyExistsOnDisk is the
// Cyrillic capital letter O (U+041E): the reports have always carried the
// name spelt so, and their readers match it.
constexpr auto EnumNames(MigrationFailureReason) {
    using enum MigrationFailureReason;
    return std::to_array<Base::EnumName<MigrationFailureReason>>(
        {{Undefined, "Undefined"},
         {InvalidMigrationInfo, "InvalidMigrationInfo"},
         {DataAlreadyExistsOnDisk, "DataAlreadyExists\u041EnDisk"}});
}

} // namespace Corvane::LocalDataStorage
