#pragma once

#include <string>

#include "core/data/DataValue.h"

namespace Corvane::DataManagement {

// The core's key-value contract: small values and records under text keys.
// An absent key always yields the caller's default. The typed operations
// are thin templates over the untyped side below, which an implementation
// (or a decorator wrapping another provider) overrides; a .cpp that calls
// them includes core/json/JsonForm.h.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;

    template <typename T>
    void SetValue(const std::string& key, const T& value) {
        SetEntry(key, TypedDataValue<T>(value));
    }
    void SetValue(const std::string& key, const char* value);

    template <typename T>
    T GetValue(const std::string& key, T defaultValue) const {
        TypedDataSlot<T> slot;
        if (!ReadEntry(key, slot)) {
            return defaultValue;
        }
        return slot.Take();
    }
    std::string GetValue(const std::string& key, const char* defaultValue) const;

    // The type carries no meaning for removal or the key test; it is kept so
    // that calls read like their typed neighbours.
    template <typename T = void>
    void Delete(const std::string& key) {
        DeleteEntry(key);
    }
    virtual void DeleteAll() = 0;
    template <typename T = void>
    bool HasKey(const std::string& key) const {
        return HasEntry(key);
    }
    virtual void ForceSave() = 0;

    // The untyped side.
    virtual void SetEntry(const std::string& key, const DataValue& value) = 0;
    // Fills `slot` and returns true, or returns false when the caller's
    // default applies (no entry, or one with nothing in it).
    virtual bool ReadEntry(const std::string& key, DataSlot& slot) const = 0;
    virtual void DeleteEntry(const std::string& key) = 0;
    virtual bool HasEntry(const std::string& key) const = 0;
};

} // namespace Corvane::DataManagement
