#pragma once

#include "base/Exceptions.h"
#include "core/data/SimpleValueText.h"
#include "core/json/IJsonProvider.h"
#include "core/json/JsonFwd.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// The untyped side of the key-value providers: a value being written and a
// place for a value being read, each in the forms the stores need. The typed
// front end of IDataProvider makes them from a T; a store picks the form it
// keeps. Every T must convert to and from nlohmann::json (the simple types
// and the standard containers do; records declare their fields). The typed
// classes below need core/json/JsonForm.h where they are made.
namespace Corvane::DataManagement {

class DataSlot;

using Bytes = std::vector<std::uint8_t>;

template <typename T> inline constexpr bool IsByteArray = std::is_same_v<T, Bytes>;

class DataValue {
public:
    virtual ~DataValue() = default;

    virtual const std::type_info& Type() const = 0;
    // Simple values (see SimpleValueText) keep their invariant text.
    virtual bool IsSimple() const = 0;
    // The invariant text; only for a simple value.
    virtual std::string SimpleText() const = 0;
    // The text `json` makes of the value (its ToJson).
    virtual std::string JsonText(const Json::IJsonProvider& json) const = 0;
    // The value as a JSON document, for stores with a binary form (through
    // WriteDocument).
    nlohmann::json Document() const;
    virtual void WriteDocument(nlohmann::json& document) const = 0;
    // The bytes themselves when the value is a byte array, else null.
    virtual const Bytes* RawBytes() const = 0;
    // The text itself when the value is a text, else null.
    virtual const std::string* Text() const = 0;
    // The value itself, an object of Type(), for serializers that pick their
    // coder by type.
    virtual const void* Object() const = 0;
    // An empty slot for a value of the same type, to read a stored value of
    // it back (to check that an older copy still reads, say).
    virtual std::unique_ptr<DataSlot> MakeSlot() const = 0;
    // A value that owns a copy of this one, for writes made later than the
    // call that handed the value in.
    virtual std::unique_ptr<DataValue> Copy() const = 0;

    // The stored text of the preferences-style stores: the invariant text of
    // a simple value, the JSON text of any other.
    std::string ValueText(const Json::IJsonProvider& json) const {
        return IsSimple() ? SimpleText() : JsonText(json);
    }
};

class DataSlot {
public:
    virtual ~DataSlot() = default;

    virtual const std::type_info& Type() const = 0;
    virtual bool IsSimple() const = 0;
    virtual bool IsByteArray() const = 0;
    virtual bool IsText() const = 0;
    // Only for a simple slot. Throws FormatException or OverflowException.
    virtual void SetFromSimpleText(std::string_view text) = 0;
    // Through `json`'s FromJson; its failures reach the caller.
    virtual void SetFromJsonText(const Json::IJsonProvider& json, const std::string& text) = 0;
    // Throws InvalidCastException when the document does not fit the type.
    virtual void SetFromDocument(const nlohmann::json& document) = 0;
    // Only for a byte-array slot.
    virtual void SetFromBytes(Bytes bytes) = 0;
    // Only for a text slot.
    virtual void SetFromText(std::string text) = 0;
    // Puts a default object of Type() into the slot and returns it, for
    // serializers that fill it in place.
    virtual void* EmplaceObject() = 0;

    // The inverse of DataValue::ValueText.
    void SetFromValueText(const Json::IJsonProvider& json, const std::string& text) {
        if (IsSimple()) {
            SetFromSimpleText(text);
        } else {
            SetFromJsonText(json, text);
        }
    }
};

namespace Detail {
[[noreturn]] void ThrowNoJsonForm(const std::type_info& type);
[[noreturn]] void ThrowWrongSlotKind(const std::type_info& type, const char* form);
[[noreturn]] void ThrowDocumentDoesNotFit(const std::type_info& type, const std::exception& cause);
} // namespace Detail

// Values with a JSON form; the others (records kept only in binary form) are
// refused at run time by the JSON operations below.
template <typename T> inline constexpr bool HasJsonForm = Json::JsonForm<T>::Exists;

template <typename T> class TypedDataSlot;

template <typename T> class TypedDataValue final : public DataValue {
public:
    // Refers to `value`, which must outlive it.
    explicit TypedDataValue(const T& value) : _value(value) {}

    const std::type_info& Type() const override { return typeid(T); }
    bool IsSimple() const override { return IsSimpleType<T>; }
    std::string SimpleText() const override {
        if constexpr (IsSimpleType<T>) {
            return SimpleValueText::ToText(_value);
        } else {
            Detail::ThrowWrongSlotKind(typeid(T), "a simple text");
        }
    }
    std::string JsonText(const Json::IJsonProvider& json) const override {
        if constexpr (HasJsonForm<T>) {
            return json.ToJson(_value);
        } else {
            Detail::ThrowNoJsonForm(typeid(T));
        }
    }
    void WriteDocument(nlohmann::json& document) const override {
        if constexpr (HasJsonForm<T>) {
            Json::JsonForm<T>::Write(_value, document);
        } else {
            Detail::ThrowNoJsonForm(typeid(T));
        }
    }
    const Bytes* RawBytes() const override {
        if constexpr (IsByteArray<T>) {
            return &_value;
        } else {
            return nullptr;
        }
    }
    const std::string* Text() const override {
        if constexpr (std::is_same_v<T, std::string>) {
            return &_value;
        } else {
            return nullptr;
        }
    }
    const void* Object() const override { return &_value; }
    std::unique_ptr<DataSlot> MakeSlot() const override { return std::make_unique<TypedDataSlot<T>>(); }
    std::unique_ptr<DataValue> Copy() const override {
        return std::unique_ptr<DataValue>(new TypedDataValue(std::make_shared<const T>(_value)));
    }

private:
    explicit TypedDataValue(std::shared_ptr<const T> owned) : _owned(std::move(owned)), _value(*_owned) {}

    const std::shared_ptr<const T> _owned;
    const T& _value;
};

template <typename T> class TypedDataSlot final : public DataSlot {
public:
    const std::type_info& Type() const override { return typeid(T); }
    bool IsSimple() const override { return IsSimpleType<T>; }
    bool IsByteArray() const override { return DataManagement::IsByteArray<T>; }
    bool IsText() const override { return std::is_same_v<T, std::string>; }

    void SetFromSimpleText(std::string_view text) override {
        if constexpr (IsSimpleType<T>) {
            _value = SimpleValueText::Parse<T>(text);
        } else {
            Detail::ThrowWrongSlotKind(typeid(T), "a simple text");
        }
    }
    void SetFromJsonText(const Json::IJsonProvider& json, const std::string& text) override {
        if constexpr (HasJsonForm<T>) {
            _value = json.FromJson<T>(text);
        } else {
            Detail::ThrowNoJsonForm(typeid(T));
        }
    }
    void SetFromDocument(const nlohmann::json& document) override {
        if constexpr (HasJsonForm<T>) {
            _value = Json::JsonForm<T>::Read(
                document, [](const std::exception& e) { Detail::ThrowDocumentDoesNotFit(typeid(T), e); });
        } else {
            Detail::ThrowNoJsonForm(typeid(T));
        }
    }
    void SetFromBytes(Bytes bytes) override {
        if constexpr (DataManagement::IsByteArray<T>) {
            _value = std::move(bytes);
        } else {
            Detail::ThrowWrongSlotKind(typeid(T), "bytes");
        }
    }
    void SetFromText(std::string text) override {
        if constexpr (std::is_same_v<T, std::string>) {
            _value = std::move(text);
        } else {
            Detail::ThrowWrongSlotKind(typeid(T), "a text");
        }
    }

    void* EmplaceObject() override {
        if constexpr (std::is_default_constructible_v<T>) {
            return &_value.emplace();
        } else {
            Detail::ThrowWrongSlotKind(typeid(T), "an object filled in place");
        }
    }

    bool HasValue() const { return _value.has_value(); }
    // Throws InvalidOperationException when nothing was set.
    T Take() {
        if (!_value) {
            throw Base::InvalidOperationException("The data provider reported a value but gave none.");
        }
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

} // namespace Corvane::DataManagement

// A type's value and slot made once, in one .cpp that includes
// core/json/JsonForm.h and the type's JSON form (TALLYRUN_MAKE_DATA_VALUE),
// and declared so wherever the type is stored (TALLYRUN_EXTERN_DATA_VALUE):
// a unit that stores or reads only such types does not instantiate their
// JSON conversions and so needs no JSON library. Both stand outside any
// namespace. The simple types' declarations are in CoreDataValues.h.
#define TALLYRUN_EXTERN_DATA_VALUE(T)                                                                        \
    extern template class Corvane::DataManagement::TypedDataValue<T>;                                        \
    extern template class Corvane::DataManagement::TypedDataSlot<T>;
#define TALLYRUN_MAKE_DATA_VALUE(T)                                                                          \
    template class Corvane::DataManagement::TypedDataValue<T>;                                               \
    template class Corvane::DataManagement::TypedDataSlot<T>;
