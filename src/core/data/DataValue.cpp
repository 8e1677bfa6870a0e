#include "core/data/DataValue.h"

#include "core/json/JsonForm.h"

#include <nlohmann/json.hpp>

namespace Corvane::DataManagement::Detail {

void ThrowNoJsonForm(const std::type_info& type) {
    throw Base::NotSupportedException(std::string("A value of type ") + type.name() + " has no JSON form.");
}

void ThrowWrongSlotKind(const std::type_info& type, const char* form) {
    throw Base::InvalidOperationException(std::string("A value of type ") + type.name() +
                                          " cannot be kept as " + form + ".");
}

void ThrowDocumentDoesNotFit(const std::type_info& type, const std::exception& cause) {
    throw Base::InvalidCastException(std::string("The stored value cannot be read as type ") + type.name() +
                                     ": " + cause.what());
}

} // namespace Corvane::DataManagement::Detail

namespace Corvane::DataManagement {

nlohmann::json DataValue::Document() const {
    nlohmann::json document;
    WriteDocument(document);
    return document;
}

} // namespace Corvane::DataManagement

namespace Corvane::DataManagement {

template class TypedDataValue<bool>;
template class TypedDataValue<char>;
template class TypedDataValue<signed char>;
template class TypedDataValue<unsigned char>;
template class TypedDataValue<short>;
template class TypedDataValue<unsigned short>;
template class TypedDataValue<int>;
template class TypedDataValue<unsigned int>;
template class TypedDataValue<long>;
template class TypedDataValue<unsigned long>;
template class TypedDataValue<long long>;
template class TypedDataValue<unsigned long long>;
template class TypedDataValue<float>;
template class TypedDataValue<double>;
template class TypedDataValue<std::string>;
template class TypedDataValue<Bytes>;
template class TypedDataSlot<bool>;
template class TypedDataSlot<char>;
template class TypedDataSlot<signed char>;
template class TypedDataSlot<unsigned char>;
template class TypedDataSlot<short>;
template class TypedDataSlot<unsigned short>;
template class TypedDataSlot<int>;
template class TypedDataSlot<unsigned int>;
template class TypedDataSlot<long>;
template class TypedDataSlot<unsigned long>;
template class TypedDataSlot<long long>;
template class TypedDataSlot<unsigned long long>;
template class TypedDataSlot<float>;
template class TypedDataSlot<double>;
template class TypedDataSlot<std::string>;
template class TypedDataSlot<Bytes>;

} // namespace Corvane::DataManagement
