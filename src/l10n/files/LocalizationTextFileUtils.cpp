/*
 * Turns a language file, as JSON text or as a binary container, into one LocalizationData that
 * holds both the items in file order and a dictionary for lookup by key. Each TryParse overload
 * first fills the list in its own way, then hands it to Complete, which sets the flags and builds
 * the dictionary. Bad input comes back as a ParseError with a message, and no partly filled data
 * is returned. The facade at the end reads and writes the binary container for the second
 * overload.
 */
#include "l10n/files/LocalizationTextFileUtils.h"

#include "base/Format.h"
#include "storage/serialization/GeneratedContainer.h"

#include <exception>
#include <nlohmann/json.hpp>

namespace Corvane::Localization {

// The pointer leads into the dictionary itself, so it holds only while that entry and this object
// live; null means the key is unknown.
const std::string* LocalizationData::Find(std::string_view key) const {
    const auto it = LocalizationDictionary.find(std::string(key));
    return it == LocalizationDictionary.end() ? nullptr : &it->second;
}

namespace {

Base::Failure<LanguageFileFailure> ParseFailure(std::string message) {
    return Base::Fail(LanguageFileFailure::ParseError, std::move(message));
}

// Fills the dictionary and the flags; keys are unique and never none (an
// empty key in a binary file is a key written as none).
LanguageFileResult Complete(LocalizationData data, bool isArabic, bool isDefault, bool emptyKeyIsNone) {
    data.LocalizationDictionary.reserve(data.LocalizationList.size());
    data.IsArabic = isArabic;
    data.IsDefault = isDefault;
    for (const LocalizationItem& item : data.LocalizationList) {
        // Only the binary path passes true here. JSON can tell a null key from an empty one and
        // has already refused null, so there "" is an ordinary key.
        if (emptyKeyIsNone && item.Key.empty()) {
            return ParseFailure("Value cannot be null. (Parameter 'key')");
        }
        // emplace leaves an existing entry alone and reports false, so keys a, b, a fail at the
        // third item and the whole file is refused.
        if (!data.LocalizationDictionary.emplace(item.Key, item.Value).second) {
            return ParseFailure(
                Base::Format("An item with the same key has already been added. Key: {0}", item.Key));
        }
    }
    return data;
}

} // namespace

LanguageFileResult LocalizationTextFileUtils::TryParse(std::string_view text, bool isArabic, bool isDefault) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) { // also a number too large for a double
        return ParseFailure(Base::Format("The language file is not valid JSON ({0})", e.what()));
    }
    if (!root.is_object()) {
        return ParseFailure("The language file is not a JSON object");
    }
    LocalizationData data;
    const auto list = root.find("LocalizationList");
    // A missing list skips this block and succeeds with no items, while a null one is found and
    // then fails the array check.
    if (list != root.end()) {
        if (!list->is_array()) {
            return ParseFailure("\"LocalizationList\" is not a list");
        }
        data.LocalizationList.reserve(list->size());
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_object()) {
                return ParseFailure("An item of \"LocalizationList\" is not an object");
            }
            LocalizationItem item;
            const auto key = entry.find("Key");
            if (key == entry.end() || key->is_null()) {
                return ParseFailure("Value cannot be null. (Parameter 'key')");
            }
            if (!key->is_string()) {
                return ParseFailure("A \"Key\" is not a text");
            }
            item.Key = key->get<std::string>();
            // A missing or null Value leaves item.Value as constructed; another type, such as a
            // number, fails the file and names the key.
            if (const auto value = entry.find("Value"); value != entry.end() && !value->is_null()) {
                if (!value->is_string()) {
                    return ParseFailure(Base::Format("The \"Value\" of {0} is not a text", item.Key));
                }
                item.Value = value->get<std::string>();
            }
            data.LocalizationList.push_back(std::move(item));
        }
    }
    return Complete(std::move(data), isArabic, isDefault, false);
}

LanguageFileResult LocalizationTextFileUtils::TryParse(std::span<const std::uint8_t> bytes, bool isArabic,
                                                       bool isDefault) {
    std::optional<LocalizationData> data = LocalizationDataSerializerFacade::TryDeserialize(bytes);
    if (!data) {
        return ParseFailure(std::string(DeserializeFailed));
    }
    return Complete(std::move(*data), isArabic, isDefault, true);
}

// Data without items does not come back through TryDeserialize, which answers none for an empty
// list.
std::vector<std::uint8_t> LocalizationDataSerializerFacade::Serialize(const LocalizationData& data) {
    return Serialization::GeneratedContainer<LocalizationData>::SerializeContainer(data);
}

std::optional<LocalizationData>
LocalizationDataSerializerFacade::TryDeserialize(std::span<const std::uint8_t> bytes) {
    auto read = Serialization::GeneratedContainer<LocalizationData>::DeserializeContainerSafe(bytes);
    // A count of 0 is a list written as none: the file has no data.
    if (!read || read->LocalizationList.empty()) {
        return std::nullopt;
    }
    return std::move(read).Value();
}

} // namespace Corvane::Localization
