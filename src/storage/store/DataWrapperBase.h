#pragma once

#include "storage/store/DeserializationResult.h"
#include "storage/store/UntypedDataWrapper.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <vector>

namespace Corvane::LocalDataStorage {

// The base of a module's saved-file wrapper for record type T. A subclass
// says how to make a fresh record, how to turn one into bytes and back, and
// how to repair one after reading; the store does the rest (copies, queue,
// fallback reads, reports). Subclasses need a public default constructor.
template <typename T> class DataWrapperBase : public UntypedDataWrapper {
protected:
    // A fresh record with its defaults.
    virtual std::shared_ptr<T> Create() = 0;
    // The record the bytes decode to; null, or an exception, when they do not.
    virtual std::shared_ptr<T> TryDeserialize(std::span<const std::uint8_t> bytes) = 0;
    // The record's bytes. An empty result is refused by the writer
    // (DataIsEmpty); an exception reaches the caller of Write, or fails the
    // task of WriteAsync.
    virtual std::vector<std::uint8_t> Serialize(const T& data) = 0;
    // Repairs a record that was read; may replace it.
    virtual void ValidateDataAfterRead(std::shared_ptr<T>& data) = 0;
    // The record to use when no copy decoded. A fresh Create() by default.
    virtual std::shared_ptr<T> OnReadFailed(const DeserializationResult<T>& failedResult) {
        (void)failedResult;
        return Create();
    }

    // The cache is not changed.
    WriteResult Write(const T& data) { return WriteBytes(Serialize(data)); }
    Core::Tasks::Task<WriteResult> WriteAsync(const T& data, Core::Tasks::CancellationToken token = {}) {
        std::vector<std::uint8_t> bytes;
        try {
            bytes = Serialize(data);
        } catch (...) {
            return Core::Tasks::Task<WriteResult>::FromException(std::current_exception());
        }
        return WriteBytesAsync(std::move(bytes), std::move(token));
    }

    // No copy on disk: a fresh record, not validated, nothing written.
    // Otherwise the newest copy that decodes, validated; or OnReadFailed.
    std::shared_ptr<T> ReadOrCreate() {
        if (!IsExistsOnDisk()) {
            return Create();
        }
        std::shared_ptr<T> record;
        bool decoded = false;
        const ReadResult read = ReadDecoded(
            [&](std::span<const std::uint8_t> bytes) {
                std::shared_ptr<T> candidate;
                try {
                    candidate = TryDeserialize(bytes);
                } catch (const std::exception&) {
                    return false;
                }
                if (!candidate) {
                    return false;
                }
                record = std::move(candidate);
                return true;
            },
            decoded);
        const DeserializationResult<T> result(read, decoded ? record : nullptr);
        if (result.IsSuccess()) {
            std::shared_ptr<T> data = result.Data();
            ValidateDataAfterRead(data);
            return data;
        }
        return OnReadFailed(result);
    }

    void ClearCachedData() override { _data.reset(); }

    // The cached record (null until read or created).
    std::shared_ptr<T> _data;
};

} // namespace Corvane::LocalDataStorage
