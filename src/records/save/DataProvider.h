#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/data/IDataProvider.h"
#include "records/save/IDiskOperations.h"
#include "records/save/ISerializer.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::DataSave {

// The game's key-value save layer: one file per key ("save/profile.bin"),
// converted by the serializer and kept by the disk. Nothing is cached: a
// read converts the file, a write the whole value. No error leaves it: a
// value that cannot be written is reported (write_exception) and the file
// stays as it was; a file that cannot be read is reported
// (converting_exception) and set aside as "<key>.corrupt", and the caller's
// default comes back; for a simple value other than text (numbers, bools)
// GetValue gives the type's zero instead, as the game has always read them
// (ReadValue tells such an entry apart as Unreadable).
// Over a queued disk, writes return before they reach the disk and
// ForceSave waits until they have.
template <class TStorage> class DataProvider : public DataManagement::IDataProvider {
public:
    // Without `errors`, unreadable entries go unreported.
    DataProvider(std::shared_ptr<const ISerializer<TStorage>> serializer,
                 std::shared_ptr<IDiskOperations<TStorage>> disk,
                 std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = {});

    void DeleteAll() final;
    void ForceSave() final;
    // Held writes go to the disk's WriteTogether at the last release (the
    // backup provider's own writes are never held).
    void HoldWrites() final;
    void ReleaseWrites() final;

    void SetEntry(const std::string& key, const DataManagement::DataValue& value) override;
    DataManagement::EntryRead ReadEntry(const std::string& key,
                                        DataManagement::DataSlot& slot) const override;
    void DeleteEntry(const std::string& key) override;
    bool HasEntry(const std::string& key) const final;

    const ISerializer<TStorage>& Serializer() const { return *_serializer; }
    std::shared_ptr<const ISerializer<TStorage>> SharedSerializer() const { return _serializer; }
    IDiskOperations<TStorage>& Disk() const { return *_disk; }

protected:
    // The class name the reports carry.
    virtual std::string_view SourceName() const { return "DataProvider`1"; }
    void LogException(const std::string& key, const Base::Failure<ConversionError>& failure,
                      Platform::ExceptionReason reason) const;
    // Converts `stored`, read from the file `path`, into the slot of `key`;
    // under the rate-us counter's key it tries the counter's form first.
    // Bytes that fail the store's checksum are damaged even if they decode.
    // A failure is reported here, once, and comes back Unreadable.
    DataManagement::EntryRead Convert(const std::string& key, const std::string& path, const TStorage& stored,
                                      DataManagement::DataSlot& slot) const;

    // Hands what is held to the disk, when `key` is one of it (any key
    // when empty).
    void WriteHeld(const std::string& key = {}) const;

private:
    const std::shared_ptr<const ISerializer<TStorage>> _serializer;
    const std::shared_ptr<IDiskOperations<TStorage>> _disk;
    const std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _errors;
    // The main thread's: holds are taken and writes made there.
    int _holds = 0;
    mutable std::vector<std::pair<std::string, TStorage>> _held;
};

// Values the platform keeps by value (numbers, bools, characters) as opposed
// to texts, byte arrays and records.
bool IsValueType(const DataManagement::DataSlot& slot);

} // namespace Corvane::Tallyrun::DataSave
