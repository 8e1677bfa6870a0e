#pragma once

#include "base/Result.h"
#include "storage/store/ReadResult.h"

#include <exception>
#include <memory>

namespace Corvane::LocalDataStorage {

// A read together with the record decoded from it: the record, or why not.
// A read that succeeded but did not decode is a failure of reason None.
template <typename T>
class DeserializationResult : public Base::Result<std::shared_ptr<T>, ReadFailureReason> {
public:
    using Outcome = Base::Result<std::shared_ptr<T>, ReadFailureReason>;

    DeserializationResult(const ReadResult& read, std::shared_ptr<T> data)
        : Outcome(data != nullptr && read.IsSuccess()
                      ? Outcome(std::move(data))
                      : Outcome(Base::Fail(read.FailureReason(), {}, read.Exception()))) {}

    bool IsSuccess() const { return this->HasValue(); }
    // The record; null on failure.
    std::shared_ptr<T> Data() const { return this->HasValue() ? this->Value() : nullptr; }
    ReadFailureReason FailureReason() const { return this->ReasonOr(ReadFailureReason::None); }
    std::exception_ptr Exception() const { return this->HasValue() ? nullptr : this->Error().exception; }
};

} // namespace Corvane::LocalDataStorage
