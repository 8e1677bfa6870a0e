#pragma once

#include "base/Result.h"
#include "records/save/ISerializer.h"
#include "storage/serialization/ISerializationFacade.h"
#include "storage/serialization/SerializationFacade.h"

#include <cstdint>
#include <exception>
#include <span>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Corvane::Tallyrun::DataSave {

// The 26 root records that the game's binary storage accepts, in their fixed
// order, routed by type to their containers. Byte arrays pass through
// unchanged in both directions. A type outside the table fails with "Type
// '<name>' is not supported by 'BinarySerializerFacade' facade". Nothing is
// thrown or reported; any thread may call it.
class BinarySerializerFacade final : public Serialization::ISerializationFacade {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Result = Base::Result<Bytes, ConversionError>;

    static const std::vector<std::type_index>& SupportedTypesStatic();
    static bool IsTypeSupportedStatic(const std::type_info& type);
    const std::vector<std::type_index>& SupportedTypes() const { return SupportedTypesStatic(); }
    bool IsTypeSupported(const std::type_info& type) const { return IsTypeSupportedStatic(type); }

    // A container always begins with the byte 1: a file whose first byte is
    // 0 was zero-filled and is refused ("Size: <length>, <Base64 of up to 32
    // bytes>") before any record reader runs. Empty bytes pass.
    static Base::Result<void, ConversionError> CheckFileCorruption(std::span<const std::uint8_t> bytes);

    // The typed entry points of one record of the table.
    template <class T> static Result TrySerialize(const T& record) {
        return TrySerializeObject(typeid(T), &record);
    }
    template <class T>
    static Base::Result<T, ConversionError> TryDeserialize(std::span<const std::uint8_t> bytes) {
        T record{};
        auto read = TryDeserializeObject(typeid(T), bytes, &record);
        if (!read) {
            return read.Error();
        }
        return record;
    }

    // The generic entry points: byte arrays pass through, records go to their
    // container, a read is checked for corruption first.
    template <class T> static Result TrySerializeGenericStatic(const T& value) {
        if constexpr (std::is_same_v<T, Bytes>) {
            return value;
        } else {
            return TrySerializeObject(typeid(T), &value);
        }
    }
    template <class T>
    static Base::Result<T, ConversionError> TryDeserializeGenericStatic(std::span<const std::uint8_t> bytes) {
        if constexpr (std::is_same_v<T, Bytes>) {
            return Bytes(bytes.begin(), bytes.end());
        } else {
            if (auto usable = CheckFileCorruption(bytes); !usable) {
                return usable.Error();
            }
            return TryDeserialize<T>(bytes);
        }
    }
    template <class T> Result TrySerializeGeneric(const T& value) const {
        return TrySerializeGenericStatic(value);
    }
    template <class T>
    Base::Result<T, ConversionError> TryDeserializeGeneric(std::span<const std::uint8_t> bytes) const {
        return TryDeserializeGenericStatic<T>(bytes);
    }

    // The same for a value known only by its type; `record` points to an
    // object of `type` (a default one for reads, partly filled on failure).
    static Result TrySerializeObject(const std::type_info& type, const void* record);
    static Base::Result<void, ConversionError>
    TryDeserializeObject(const std::type_info& type, std::span<const std::uint8_t> bytes, void* record);

private:
    static const Serialization::SerializationFacade& Table();
};

} // namespace Corvane::Tallyrun::DataSave
