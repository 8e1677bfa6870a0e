#include "events/postcard/validation/PostcardLocalizationKeysSwapDictionary.h"

#include "core/json/LimitedJson.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace Corvane::Tallyrun::Events::Postcard {

std::optional<PostcardLocalizationKeysSwapDictionary>
PostcardLocalizationKeysSwapDictionary::Read(std::span<const std::uint8_t> bytes) {
    const nlohmann::json json =
        Corvane::Json::ParseLimited(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    const auto array = json.find("SwapDictionary");
    if (array == json.end() || array->is_null()) {
        return PostcardLocalizationKeysSwapDictionary(std::nullopt);
    }
    if (!array->is_array()) {
        return std::nullopt;
    }
    Pairs pairs;
    for (const auto& pair : *array) {
        if (!pair.is_object() || !pair.contains("Key") || !pair.contains("Value") || !pair["Key"].is_string() ||
            !pair["Value"].is_string()) {
            return std::nullopt;
        }
        pairs.emplace_back(pair["Key"].get<std::string>(), pair["Value"].get<std::string>());
    }
    return PostcardLocalizationKeysSwapDictionary(std::move(pairs));
}

std::optional<std::string> PostcardLocalizationKeysSwapDictionary::Validate() const {
    if (!_pairs) {
        return std::string("array is null");
    }
    return std::nullopt;
}

void PostcardLocalizationKeysSwapDictionary::InitDictionary() {
    _map.clear();
    if (!_pairs) {
        return;
    }
    _map.reserve(_pairs->size());
    for (const auto& [key, value] : *_pairs) {
        _map.try_emplace(key, value);
    }
}

const std::string* PostcardLocalizationKeysSwapDictionary::TryGetValue(const std::string& key) const {
    const auto found = _map.find(key);
    return found == _map.end() ? nullptr : &found->second;
}

} // namespace Corvane::Tallyrun::Events::Postcard
