/*
 * Builds and compares the outcomes of reads. A success stores a restore function, which GetBackups
 * calls with the result's current set of copies; a failure stores none, so its sequence ends at
 * the first step.
 */
#include "storage/store/ReadResult.h"

namespace Corvane::LocalDataStorage {
namespace {
class EmptySequence final : public ReadResultSequence {
public:
    std::optional<ReadResult> Next() override { return std::nullopt; }
};
} // namespace

ReadResult ReadResult::FromSuccess(std::vector<std::uint8_t> bytes, LocalDataStorage::Backups backups,
                                   RestoreFunction restore) {
    ReadResult result{Outcome(std::move(bytes))};
    result.Backups = std::move(backups);
    result._restoreBackups = std::move(restore);
    return result;
}

ReadResult ReadResult::FromFailure(ReadFailureReason reason, LocalDataStorage::Backups backups,
                                   std::exception_ptr exception) {
    ReadResult result{Outcome(Base::Fail(reason, {}, std::move(exception)))};
    result.Backups = std::move(backups);
    return result;
}

const std::vector<std::uint8_t>& ReadResult::Bytes() const {
    // The method returns a reference, so the empty fallback has to outlive the call.
    static const std::vector<std::uint8_t> none;
    return HasValue() ? Value() : none;
}

std::unique_ptr<ReadResultSequence> ReadResult::GetBackups() const {
    if (!_restoreBackups) {
        return std::make_unique<EmptySequence>();
    }
    return _restoreBackups(Backups);
}

bool ReadResult::operator==(const ReadResult& other) const {
    // The restore function takes no part, since two std::function objects cannot be compared;
    // results that differ only there are equal.
    return IsSuccess() == other.IsSuccess() && Bytes() == other.Bytes() &&
           FailureReason() == other.FailureReason() && Exception() == other.Exception() &&
           Backups == other.Backups && CopyPath == other.CopyPath;
}

} // namespace Corvane::LocalDataStorage
