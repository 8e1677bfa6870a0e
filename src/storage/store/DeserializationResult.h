#pragma once

#include <exception>
#include <memory>

#include "storage/store/ReadResult.h"

namespace Corvane::LocalDataStorage {

// A read together with the record decoded from it. A read that succeeded but
// did not decode carries FailureReason None and no record.
template <typename T>
struct DeserializationResult {
    bool IsSuccess = false;
    std::shared_ptr<T> Data;
    ReadFailureReason FailureReason = ReadFailureReason::None;
    std::exception_ptr Exception;

    DeserializationResult(const ReadResult& read, std::shared_ptr<T> data)
        : IsSuccess(data != nullptr && read.IsSuccess), Data(std::move(data)), FailureReason(read.FailureReason),
          Exception(read.Exception) {}
};

} // namespace Corvane::LocalDataStorage
