#pragma once

#include "base/Result.h"
#include "core/data/DataValue.h"

#include <string>

namespace Corvane::DataManagement {

// Why a read of an entry gave no value.
enum class EntryReadFailure {
    // No entry, or one with nothing in it.
    Missing,
    // An entry that does not read as the type; the message says why. The
    // provider has reported it (once) by the time the read returns.
    Unreadable,
};
using EntryRead = Base::Result<void, EntryReadFailure>;
inline EntryRead EntryMissing() {
    return Base::Fail(EntryReadFailure::Missing);
}
inline EntryRead EntryUnreadable(std::string reason) {
    return Base::Fail(EntryReadFailure::Unreadable, std::move(reason));
}

// The core's key-value contract: small values and records under text keys.
// An absent key always yields the caller's default. The typed operations
// are thin templates over the untyped side below, which an implementation
// (or a decorator wrapping another provider) overrides; a .cpp that calls
// them includes core/json/JsonForm.h.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;

    template <typename T> void SetValue(const std::string& key, const T& value) {
        SetEntry(key, TypedDataValue<T>(value));
    }
    void SetValue(const std::string& key, const char* value);

    // The stored value, or `defaultValue` when there is none. An unreadable
    // entry gives the provider's fallback when it has one (the save layer's
    // zero for a number, as the game has always read them), else the default.
    template <typename T> T GetValue(const std::string& key, T defaultValue) const {
        TypedDataSlot<T> slot;
        if (!ReadEntry(key, slot) && !slot.HasValue()) {
            return defaultValue;
        }
        return slot.Take();
    }
    // The stored value, or why there is none: for a caller that must tell an
    // unreadable entry from a missing one (no fallback is made up for it).
    template <typename T> Base::Result<T, EntryReadFailure> ReadValue(const std::string& key) const {
        TypedDataSlot<T> slot;
        EntryRead read = ReadEntry(key, slot);
        if (!read) {
            return read.Error();
        }
        return slot.Take();
    }
    std::string GetValue(const std::string& key, const char* defaultValue) const;

    // The type carries no meaning for removal or the key test; it is kept so
    // that calls read like their typed neighbours.
    template <typename T = void> void Delete(const std::string& key) { DeleteEntry(key); }
    virtual void DeleteAll() = 0;
    template <typename T = void> bool HasKey(const std::string& key) const { return HasEntry(key); }
    virtual void ForceSave() = 0;

    // Writes from HoldWrites to the matching ReleaseWrites reach the disk as
    // one: after a kill at any moment every key written meanwhile holds its
    // new value, or every one its old. Holds nest. A read, key test or delete
    // of a held key writes the held ones first, so a caller always sees its
    // own writes; ForceSave writes them too. Providers that cannot write
    // files together ignore both (each write goes as it comes).
    virtual void HoldWrites() {}
    virtual void ReleaseWrites() {}

    // The untyped side.
    virtual void SetEntry(const std::string& key, const DataValue& value) = 0;
    // Fills `slot`, or says why not. On Unreadable the slot may hold the
    // provider's fallback value (see GetValue); on Missing it stays empty.
    virtual EntryRead ReadEntry(const std::string& key, DataSlot& slot) const = 0;
    virtual void DeleteEntry(const std::string& key) = 0;
    virtual bool HasEntry(const std::string& key) const = 0;
};

} // namespace Corvane::DataManagement
