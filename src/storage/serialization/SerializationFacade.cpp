#include "storage/serialization/SerializationFacade.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"

#include <cstdlib>
#include <memory>

namespace Corvane::Serialization {

SerializationFacade::SerializationFacade(std::string name, std::vector<Entry> entries)
    : _name(std::move(name)), _entries(std::move(entries)) {}

std::vector<std::type_index> SerializationFacade::SupportedTypes() const {
    std::vector<std::type_index> types;
    types.reserve(_entries.size());
    for (const Entry& entry : _entries) {
        types.push_back(entry.Type);
    }
    return types;
}

const RecordCoder::ContainerSource* SerializationFacade::Find(const std::type_info& type) const {
    for (const Entry& entry : _entries) {
        if (entry.Type == std::type_index(type)) {
            return &entry.Container;
        }
    }
    return nullptr;
}

Base::Failure<RecordFailureReason> SerializationFacade::Unsupported(std::string_view typeName) const {
    const std::string message = Base::Format("Type '{0}' is not supported by '{1}' facade", typeName, _name);
    return Base::Fail(RecordFailureReason::UnsupportedType, message,
                      std::make_exception_ptr(Base::NotSupportedException(message)));
}

RecordResult<std::vector<std::uint8_t>> SerializationFacade::TrySerialize(const std::type_info& type,
                                                                          std::string_view typeName,
                                                                          const void* record) const {
    const RecordCoder::ContainerSource* container = Find(type);
    if (container == nullptr) {
        return Unsupported(typeName);
    }
    return RecordCoder::SerializeContainerSafe(*container, record);
}

RecordResult<void> SerializationFacade::TryDeserializeObject(const std::type_info& type, ReadBuffer buffer,
                                                             void* record) const {
    const RecordCoder::ContainerSource* container = Find(type);
    if (container == nullptr) {
        return Unsupported(ReadableName(type));
    }
    return RecordCoder::DeserializeContainerSafe(*container, buffer, record);
}

std::string SerializationFacade::ReadableName(const std::type_info& type) {
    return Base::TypeName(type);
}

} // namespace Corvane::Serialization
