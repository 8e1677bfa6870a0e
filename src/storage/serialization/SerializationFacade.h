#pragma once

#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/ISerializationFacade.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Corvane::Serialization {

// Routes a module's root records by type to their containers. A module keeps
// one per group of roots, named as its errors name it:
//
//     const SerializationFacade& EventsCoreSerializer() {
//         static const auto facade = SerializationFacade::Of<EventsCoreData,
//         EventsSyncData>("EventsCoreSerializer"); return facade;
//     }
//
// Asked for a type it does not hold, it answers false with NotSupportedException
// "Type '<T>' is not supported by '<facade>' facade"; its Try calls never
// throw, not even for a root that cannot be written at all.
class SerializationFacade : public ISerializationFacade {
public:
    template <class... Roots> static SerializationFacade Of(std::string name) {
        return SerializationFacade(std::move(name),
                                   {Entry{typeid(Roots), GeneratedContainer<Roots>::Source()}...});
    }

    const std::string& Name() const { return _name; }
    // The root types, in the order they were given.
    std::vector<std::type_index> SupportedTypes() const;
    bool IsTypeSupported(const std::type_info& type) const { return Find(type) != nullptr; }
    template <class T> bool IsTypeSupported() const { return IsTypeSupported(typeid(T)); }

    // The bytes; UnsupportedType for a type the facade does not hold, else
    // SerializeError, each with the exception.
    template <class T> RecordResult<std::vector<std::uint8_t>> TrySerialize(const T& record) const {
        return TrySerialize(typeid(T), TypeNameOf<T>(), &record);
    }

    // The record; UnsupportedType or ParseError with the exception.
    template <class T> RecordResult<T> TryDeserialize(ReadBuffer buffer) const {
        const RecordCoder::ContainerSource* container = Find(typeid(T));
        if (container == nullptr) {
            return Unsupported(TypeNameOf<T>());
        }
        T read{};
        if (auto decoded = RecordCoder::DeserializeContainerSafe(*container, buffer, &read); !decoded) {
            return decoded.Error();
        }
        return read;
    }

    // The same for a record known only by its type: `record` points to an
    // object of `type`, which the read fills in place (left partly filled
    // on failure).
    RecordResult<std::vector<std::uint8_t>> TrySerializeObject(const std::type_info& type,
                                                               const void* record) const {
        return TrySerialize(type, ReadableName(type), record);
    }
    RecordResult<void> TryDeserializeObject(const std::type_info& type, ReadBuffer buffer,
                                            void* record) const;

private:
    // The container is built at its first use, inside the safe calls, so a
    // root that cannot be written fails there instead of here.
    struct Entry {
        std::type_index Type;
        RecordCoder::ContainerSource Container;
    };

    SerializationFacade(std::string name, std::vector<Entry> entries);

    template <class T> static std::string TypeNameOf() {
        if constexpr (SerializableRecord<T>) {
            return std::string(RecordTraits<T>::Name);
        } else {
            return ReadableName(typeid(T));
        }
    }
    static std::string ReadableName(const std::type_info& type);

    const RecordCoder::ContainerSource* Find(const std::type_info& type) const;
    Base::Failure<RecordFailureReason> Unsupported(std::string_view typeName) const;
    RecordResult<std::vector<std::uint8_t>> TrySerialize(const std::type_info& type,
                                                         std::string_view typeName, const void* record) const;

    std::string _name;
    std::vector<Entry> _entries;
};

} // namespace Corvane::Serialization
