/*
 * Moves values between their typed form and one file per key, with a serializer for the conversion
 * and a disk for the files. A write is serialized at once, then goes to the disk or, while a hold
 * is open, waits in _held. Reads, deletes and existence checks first hand over what waits if their
 * key is part of it, so they act on the newest state. Convert does the checking and decoding for
 * this class and for the backup provider, and reports failures itself.
 */
#include "records/save/DataProvider.h"

#include "core/api/NoGameErrors.h"
#include "core/data/RequiredArgument.h"
#include "core/json/JsonForm.h"
#include "records/save/RecordValues.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace Corvane::Tallyrun::DataSave {

using DataManagement::DataSlot;
using DataManagement::DataValue;
using DataManagement::TypedDataSlot;
using Platform::ExceptionReason;

namespace {

// The rate-us module reads its failed-level counter under this key as text,
// while the migration of its old values stores the counter record.
constexpr std::string_view RateUsCounterKey = "rate_actual_level_fail_array";

struct FailedCounter {
    std::vector<std::int32_t> Array;
};
// The member name is also the JSON field name, so renaming it would lose stored counters. An
// object without the field reads as an empty list.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FailedCounter, Array)

} // namespace

bool IsValueType(const DataSlot& slot) {
    return slot.IsSimple() && !slot.IsText();
}

template <class TStorage>
DataProvider<TStorage>::DataProvider(
    std::shared_ptr<const ISerializer<TStorage>> serializer, std::shared_ptr<IDiskOperations<TStorage>> disk,
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors)
    : _serializer(DataManagement::RequiredArgument(std::move(serializer), "serializer")),
      _disk(DataManagement::RequiredArgument(std::move(disk), "disk")),
      _errors(Platform::NoGameErrors::Or(std::move(errors))) {}

template <class TStorage>
void DataProvider<TStorage>::LogException(const std::string& key,
                                          const Base::Failure<ConversionError>& failure,
                                          ExceptionReason reason) const {
    _errors->SendGameHandledException(SourceName(), reason, key, failure.message);
}

template <class TStorage>
void DataProvider<TStorage>::SetEntry(const std::string& key, const DataValue& value) {
    // Done before the hold is looked at, so a failure is reported at the call itself and an
    // earlier held value of the key survives it.
    auto stored = _serializer->Serialize(value);
    if (!stored) {
        LogException(key, stored.Error(), ExceptionReason::write_exception);
        return;
    }
    if (_holds > 0) {
        const auto same =
            std::find_if(_held.begin(), _held.end(), [&](const auto& held) { return held.first == key; });
        // A key is held once, with its latest bytes and in its first place: saving A, B and A
        // again leaves A and B.
        if (same != _held.end()) {
            same->second = std::move(*stored);
        } else {
            _held.emplace_back(key, std::move(*stored));
        }
        return;
    }
    _disk->Write(key, std::move(*stored));
}

template <class TStorage> void DataProvider<TStorage>::HoldWrites() {
    ++_holds;
}

template <class TStorage> void DataProvider<TStorage>::ReleaseWrites() {
    // Holds nest: after two holds the first release only takes the count from 2 to 1. A release
    // without a hold is ignored, so the count never drops below zero.
    if (_holds > 0 && --_holds == 0) {
        WriteHeld();
    }
}

template <class TStorage> void DataProvider<TStorage>::WriteHeld(const std::string& key) const {
    // One matching key sends out the whole group, not just its own file, so writes meant to land
    // together are not split.
    if (_held.empty() || (!key.empty() && std::none_of(_held.begin(), _held.end(), [&](const auto& held) {
            return held.first == key;
        }))) {
        return;
    }
    // Emptied before the disk is called; writes made later under the same hold start a new group.
    auto files = std::exchange(_held, {});
    if (files.size() == 1) {
        _disk->Write(files.front().first, std::move(files.front().second));
    } else {
        _disk->WriteTogether(std::move(files));
    }
}

template <class TStorage>
DataManagement::EntryRead DataProvider<TStorage>::Convert(const std::string& key, const std::string& path,
                                                          const TStorage& stored, DataSlot& slot) const {
    // `path` is the file the bytes came from and differs from `key` for a backup; reports are
    // filed under `key`.
    if (!_disk->Checks(path, stored)) {
        const auto damaged = Base::Fail(ConversionError::ParseError,
                                        "The checksum of '" + path + "' does not match its content");
        LogException(key, damaged, ExceptionReason::converting_exception);
        return DataManagement::EntryUnreadable(damaged.message);
    }
    // Matches the end of the key, so a folder prefix before it makes no difference.
    if (slot.IsText() && key.ends_with(RateUsCounterKey)) {
        // Read as the counter first, so the text is the counter's own compact
        // form whichever way it was stored.
        TypedDataSlot<FailedCounter> counter;
        // A failure here is not reported; the bytes then take the ordinary way below. A counter
        // holding 3 and 5 becomes {"Array":[3,5]}.
        if (_serializer->Deserialize(stored, counter) && counter.HasValue()) {
            slot.SetFromText(nlohmann::json(counter.Take()).dump());
            return {};
        }
    }
    const auto converted = _serializer->Deserialize(stored, slot);
    if (converted) {
        return {};
    }
    LogException(key, converted.Error(), ExceptionReason::converting_exception);
    return DataManagement::EntryUnreadable(converted.Error().message);
}

template <class TStorage>
DataManagement::EntryRead DataProvider<TStorage>::ReadEntry(const std::string& key, DataSlot& slot) const {
    WriteHeld(key);
    const std::optional<TStorage> stored = _disk->TryRead(key);
    if (!stored) {
        return DataManagement::EntryMissing();
    }
    DataManagement::EntryRead read = Convert(key, key, *stored, slot);
    if (read) {
        return read;
    }
    // Convert has already reported the failure, so nothing is logged again here.
    _disk->SetAside(key);
    // The slot gets its zero, yet the result stays Unreadable, so callers can tell it from a
    // stored zero.
    if (IsValueType(slot)) {
        slot.EmplaceObject();
    }
    return read;
}

template <class TStorage> void DataProvider<TStorage>::DeleteEntry(const std::string& key) {
    // Without this, a held write of the key would bring the file back at the last release.
    WriteHeld(key);
    _disk->Delete(key);
}

template <class TStorage> bool DataProvider<TStorage>::HasEntry(const std::string& key) const {
    WriteHeld(key);
    return _disk->Exists(key);
}

template <class TStorage> void DataProvider<TStorage>::DeleteAll() {
    // Dropped rather than written, or the next release could recreate files removed here.
    _held.clear();
    _disk->DeleteAll();
}

template <class TStorage> void DataProvider<TStorage>::ForceSave() {
    // Works inside an open hold too; the count stays, so later writes are gathered again.
    WriteHeld();
    _disk->Flush();
}

// The member templates are defined in this source file, so each storage type in use has to be
// instantiated here; another one would not link.
template class DataProvider<std::vector<std::uint8_t>>;
template class DataProvider<std::string>;

} // namespace Corvane::Tallyrun::DataSave

TALLYRUN_RECORDS_DATA_VALUES(TALLYRUN_MAKE_DATA_VALUE)
