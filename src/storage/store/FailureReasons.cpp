/*
 * Turns failure reasons into text, with one overload per enum. The returned views point at string
 * literals, so they stay valid for the whole run.
 */
#include "storage/store/FailureReasons.h"

namespace Corvane::LocalDataStorage {

std::string_view NameOf(ReadFailureReason reason) {
    switch (reason) {
    case ReadFailureReason::None: return "None";
    case ReadFailureReason::Undefined: return "Undefined";
    case ReadFailureReason::FileNotFound: return "FileNotFound";
    case ReadFailureReason::FileIsEmpty: return "FileIsEmpty";
    case ReadFailureReason::OperationCanceled: return "OperationCanceled";
    case ReadFailureReason::IncorrectPath: return "IncorrectPath";
    }
    // A value cast from a number outside the enum, such as 6, matches no case and ends here. With
    // no default label, a compiler can warn when a new member lacks a case.
    return "Unknown";
}

std::string_view NameOf(WriteFailureReason reason) {
    switch (reason) {
    case WriteFailureReason::None: return "None";
    case WriteFailureReason::Undefined: return "Undefined";
    case WriteFailureReason::OutOfDiskSpace: return "OutOfDiskSpace";
    case WriteFailureReason::DataIsEmpty: return "DataIsEmpty";
    case WriteFailureReason::OperationCanceled: return "OperationCanceled";
    case WriteFailureReason::IncorrectPath: return "IncorrectPath";
    }
    return "Unknown";
}

// Zero is Undefined here, not None as in the other two enums, so a zero-initialised reason already
// names a failure.
std::string_view NameOf(MigrationFailureReason reason) {
    switch (reason) {
    case MigrationFailureReason::Undefined: return "Undefined";
    case MigrationFailureReason::InvalidMigrationInfo: return "InvalidMigrationInfo";
    case MigrationFailureReason::DataAlreadyExistsОnDisk: return "DataAlreadyExists\u041EnDisk";
    }
    return "Unknown";
}

} // namespace Corvane::LocalDataStorage
