/*
 * Turns a store package, or its JSON text, into a catalogue. The text is parsed without
 * exceptions, then typed readers walk down from categories to items to style values, each looking
 * its members up in any letter case. A wrong type anywhere throws, and ReadJson turns that into an
 * InvalidJson failure, so a catalogue comes out whole or not at all. Missing members take a
 * default instead, and rules about content are not tested here.
 */
#include "economy/ui/store/StoreConfigReader.h"

#include "storage/packages/ContentFileReader.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Corvane::Tallyrun::Economy::StoreConfigReader {

namespace {

using nlohmann::json;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, so the result does not depend on the locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The member `name` of `object` in any letter case; null when absent or null.
const json* Member(const json& object, std::string_view name) {
    // The first match ends the search, and the library's default object keeps its keys sorted.
    // With both "ID" and "id" present, "ID" is taken because upper case sorts first, and a null
    // there counts as absent.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (SameIgnoringCase(it.key(), name)) {
            return it->is_null() ? nullptr : &*it;
        }
    }
    return nullptr;
}

// Leaves through an exception, so readers need no failure path of their own; the text becomes the
// failure's message.
[[noreturn]] void WrongType(std::string_view name, std::string_view expected) {
    throw std::invalid_argument("\"" + std::string(name) + "\" is not " + std::string(expected));
}

const json& ObjectOf(const json& value, std::string_view name) {
    if (!value.is_object()) {
        WrongType(name, "an object");
    }
    return value;
}

std::string Text(const json& object, std::string_view name) {
    const json* value = Member(object, name);
    if (!value) {
        return {};
    }
    if (!value->is_string()) {
        WrongType(name, "a text");
    }
    return value->get<std::string>();
}

std::int32_t Int32(const json& object, std::string_view name) {
    const json* value = Member(object, name);
    if (!value) {
        return 0;
    }
    // A number written as 2.0 is a float to the parser and is refused here.
    if (!value->is_number_integer()) {
        WrongType(name, "a whole number");
    }
    // Read at 64 bits first, so that 3000000000 reaches the range check and is refused rather than
    // wrapped to a negative price.
    const auto number = value->get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        WrongType(name, "a 32-bit number");
    }
    return static_cast<std::int32_t>(number);
}

bool Bool(const json& object, std::string_view name) {
    const json* value = Member(object, name);
    if (!value) {
        return false;
    }
    if (!value->is_boolean()) {
        WrongType(name, "true or false");
    }
    return value->get<bool>();
}

// A member given as its number or its name.
template <typename E> E EnumValue(const json& object, std::string_view name) {
    const json* value = Member(object, name);
    if (!value) {
        // An absent member gives the enum's zero value and no failure.
        return E{};
    }
    if (value->is_number_integer()) {
        return static_cast<E>(value->get<std::int32_t>());
    }
    if (value->is_string()) {
        // A text that names no member falls through to the same failure as a value of another
        // type.
        if (const auto parsed = Base::ParseEnumIgnoreCase<E>(value->get<std::string>())) {
            return *parsed;
        }
    }
    WrongType(name, "a known member");
}

// Runs `read` on each element in order. Elements must be objects, and the failure for one that is
// not names the array, not the position.
template <typename T, typename F> std::vector<T> Array(const json& object, std::string_view name, F read) {
    std::vector<T> items;
    const json* value = Member(object, name);
    if (!value) {
        return items;
    }
    if (!value->is_array()) {
        WrongType(name, "an array");
    }
    for (const json& element : *value) {
        items.push_back(read(ObjectOf(element, name)));
    }
    return items;
}

StoreConfig::StyleValue ReadStyleValue(const json& object) {
    return {Text(object, "Key"), Text(object, "Value"), Bool(object, "IsDefault")};
}

StoreConfig::Item ReadItem(const json& object) {
    StoreConfig::Item item;
    item.Type = EnumValue<StoreConfig::ItemType>(object, "ItemType");
    item.ID = Text(object, "ID");
    item.Locale = Text(object, "Locale");
    item.Price = Int32(object, "Price");
    // Tested first so that an absent or null member leaves StyleValues unset, while an empty array
    // gives an empty list.
    if (Member(object, "StyleValues")) {
        item.StyleValues = Array<StoreConfig::StyleValue>(object, "StyleValues", ReadStyleValue);
    }
    return item;
}

StoreConfig::Category ReadCategory(const json& object) {
    return {EnumValue<StoreConfig::CategoryKey>(object, "Key"), Text(object, "Locale"),
            Array<StoreConfig::Item>(object, "Items", ReadItem)};
}

} // namespace

Base::Result<StoreConfig::Config, ReadFailure> ReadJson(std::string_view text) {
    // With exceptions off, a syntax error gives a discarded value in place of a throw.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        return Base::Fail(ReadFailure::InvalidJson, "store_config is not JSON");
    }
    try {
        return StoreConfig::Config{
            Array<StoreConfig::Category>(ObjectOf(document, "store_config"), "Categories", ReadCategory)};
    } catch (const std::invalid_argument& error) {
        return Base::Fail(ReadFailure::InvalidJson, error.what());
    }
}

Base::Result<StoreConfig::Config, ReadFailure>
ReadPackage(std::span<const std::uint8_t> package,
            Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    // An empty optional becomes NoResource, which keeps a package without a catalogue apart from
    // one with a malformed catalogue.
    const std::optional<std::string> text = CVR::ContentFileReader::ReadString(package, ResourceName, errors);
    if (!text) {
        return Base::Fail(ReadFailure::NoResource, "File does not contain resource store_config");
    }
    return ReadJson(*text);
}

} // namespace Corvane::Tallyrun::Economy::StoreConfigReader
