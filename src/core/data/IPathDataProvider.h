#pragma once

#include "core/data/IDataProvider.h"

#include <filesystem>

namespace Corvane::DataManagement {

// A key-value provider that also reads and writes a value at a full file path.
class IPathDataProvider : public IDataProvider {
public:
    template <typename T> void SetValueByFullPath(const std::filesystem::path& fullPath, const T& value) {
        SetEntryAtPath(fullPath, TypedDataValue<T>(value));
    }

    template <typename T> T GetValueByFullPath(const std::filesystem::path& fullPath, T defaultValue) const {
        TypedDataSlot<T> slot;
        if (!ReadEntryAtPath(fullPath, slot)) {
            return defaultValue;
        }
        return slot.Take();
    }

    virtual void SetEntryAtPath(const std::filesystem::path& fullPath, const DataValue& value) = 0;
    // Fills `slot` from the file, or says why not: Missing when there is no
    // file, Unreadable (logged once by the provider) when it does not read as
    // the slot's type. The slot is left empty on a failure.
    virtual EntryRead ReadEntryAtPath(const std::filesystem::path& fullPath, DataSlot& slot) const = 0;
};

} // namespace Corvane::DataManagement
