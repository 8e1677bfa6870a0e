/*
 * Builds the outcomes of writes: the base result is made first, and the set of copies is attached
 * to it afterwards.
 */
#include "storage/store/WriteResult.h"

namespace Corvane::LocalDataStorage {

WriteResult WriteResult::FromSuccess(LocalDataStorage::Backups backups) {
    WriteResult result{Outcome::Ok()};
    result.Backups = std::move(backups);
    return result;
}

WriteResult WriteResult::FromFailure(WriteFailureReason reason, LocalDataStorage::Backups backups,
                                     std::exception_ptr exception) {
    WriteResult result{Outcome(Base::Fail(reason, {}, std::move(exception)))};
    result.Backups = std::move(backups);
    return result;
}

WriteResult WriteResult::FromFailure(WriteFailureReason reason, const std::string& fullPath,
                                     std::exception_ptr exception) {
    // Wraps the path in an empty set and hands over to the overload above, so both kinds of
    // failure are built in one place.
    return FromFailure(reason, Backups::CreateEmpty(fullPath), std::move(exception));
}

} // namespace Corvane::LocalDataStorage
