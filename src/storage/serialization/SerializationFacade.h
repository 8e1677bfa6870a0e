#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/ISerializationFacade.h"

namespace Corvane::Serialization {

// Routes a module's root records by type to their containers. A module keeps
// one per group of roots, named as its errors name it:
//
//     const SerializationFacade& EventsCoreSerializer() {
//         static const auto facade = SerializationFacade::Of<EventsCoreData, EventsSyncData>("EventsCoreSerializer");
//         return facade;
//     }
//
// Asked for a type it does not hold, it answers false with NotSupportedException
// "Type '<T>' is not supported by '<facade>' facade"; it never throws.
class SerializationFacade : public ISerializationFacade {
public:
    template <class... Roots>
    static SerializationFacade Of(std::string name) {
        return SerializationFacade(std::move(name), {Entry{typeid(Roots), &GeneratedContainer<Roots>::Info()}...});
    }

    const std::string& Name() const { return _name; }
    // The root types, in the order they were given.
    std::vector<std::type_index> SupportedTypes() const;
    bool IsTypeSupported(const std::type_info& type) const { return Find(type) != nullptr; }
    template <class T>
    bool IsTypeSupported() const {
        return IsTypeSupported(typeid(T));
    }

    template <class T>
    bool TrySerialize(const T& record, std::vector<std::uint8_t>& buffer, std::exception_ptr& error) const {
        return TrySerialize(typeid(T), TypeNameOf<T>(), &record, buffer, error);
    }

    template <class T>
    bool TryDeserialize(ReadBuffer buffer, std::optional<T>& record, std::exception_ptr& error) const {
        record.reset();
        const ContainerInfo* container = Find(typeid(T));
        if (container == nullptr) {
            error = Unsupported(TypeNameOf<T>());
            return false;
        }
        T read{};
        if (!RecordCoder::DeserializeContainerSafe(*container, buffer, &read, error)) {
            return false;
        }
        record = std::move(read);
        return true;
    }

    // The same for a record known only by its type: `record` points to an
    // object of `type`, which the read fills in place (left partly filled
    // on failure).
    bool TrySerializeObject(const std::type_info& type, const void* record, std::vector<std::uint8_t>& buffer,
                            std::exception_ptr& error) const {
        return TrySerialize(type, ReadableName(type), record, buffer, error);
    }
    bool TryDeserializeObject(const std::type_info& type, ReadBuffer buffer, void* record,
                              std::exception_ptr& error) const;

private:
    struct Entry {
        std::type_index Type;
        const ContainerInfo* Container;
    };

    SerializationFacade(std::string name, std::vector<Entry> entries);

    template <class T>
    static std::string TypeNameOf() {
        if constexpr (SerializableRecord<T>) {
            return std::string(RecordTraits<T>::Name);
        } else {
            return ReadableName(typeid(T));
        }
    }
    static std::string ReadableName(const std::type_info& type);

    const ContainerInfo* Find(const std::type_info& type) const;
    std::exception_ptr Unsupported(std::string_view typeName) const;
    bool TrySerialize(const std::type_info& type, std::string_view typeName, const void* record,
                      std::vector<std::uint8_t>& buffer, std::exception_ptr& error) const;

    std::string _name;
    std::vector<Entry> _entries;
};

} // namespace Corvane::Serialization
