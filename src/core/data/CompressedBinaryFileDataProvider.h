#pragma once

#include "core/data/FolderDataProvider.h"

#include <optional>
#include <span>

namespace Corvane::DataManagement {

// As BinaryFileDataProvider, with each file one gzip stream of the object
// serializer's bytes (byte arrays included). The folder is not created: the
// first write into a missing folder, and DeleteAll of one, raise IOException.
// A missing file gives the default without a log; a file that is not gzip
// logs "The file is not gzip data: ..." and bytes that are not a serialized
// value "Failed to deserialize. Reason: ..."; both give the default
// (Unreadable).
class CompressedBinaryFileDataProvider : public FolderDataProvider {
public:
    // An empty `prepath` is refused with ArgumentNullException("prepath").
    explicit CompressedBinaryFileDataProvider(const std::string& prepath);

    void SetEntryAtPath(const std::filesystem::path& fullPath, const DataValue& value) override;
    EntryRead ReadEntryAtPath(const std::filesystem::path& fullPath, DataSlot& slot) const override;

    // The file form on byte arrays: nullopt (and the serialize log) when the
    // value cannot be serialized.
    template <typename T> static std::optional<Bytes> SerializeToBytes(const T& data) {
        return SerializeValue(TypedDataValue<T>(data));
    }
    template <typename T> static T DeserializeBytes(std::span<const std::uint8_t> bytes, T defaultValue) {
        TypedDataSlot<T> slot;
        if (!DeserializeValue(bytes, slot)) {
            return defaultValue;
        }
        return slot.Take();
    }

    static std::optional<Bytes> SerializeValue(const DataValue& value);
    // Damaged gzip data throws InvalidDataException.
    static bool DeserializeValue(std::span<const std::uint8_t> bytes, DataSlot& slot);
};

} // namespace Corvane::DataManagement
