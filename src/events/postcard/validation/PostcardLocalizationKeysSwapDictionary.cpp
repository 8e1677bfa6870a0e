/*
 * Reads the key swap asset and builds the hash table that lookups use. Read only collects the
 * pairs, Validate tells whether the array was there, and InitDictionary must run before
 * TryGetValue can find anything.
 */
#include "events/postcard/validation/PostcardLocalizationKeysSwapDictionary.h"

#include "core/json/LimitedJson.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace Corvane::Tallyrun::Events::Postcard {

std::optional<PostcardLocalizationKeysSwapDictionary>
PostcardLocalizationKeysSwapDictionary::Read(std::span<const std::uint8_t> bytes) {
    const nlohmann::json json = Corvane::Json::ParseLimited(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    const auto array = json.find("SwapDictionary");
    // An explicit null is treated as an absent array; an empty array is different, as it passes
    // Validate and swaps nothing.
    if (array == json.end() || array->is_null()) {
        return PostcardLocalizationKeysSwapDictionary(std::nullopt);
    }
    if (!array->is_array()) {
        return std::nullopt;
    }
    Pairs pairs;
    for (const auto& pair : *array) {
        // One malformed pair rejects the whole asset, not just that pair.
        if (!pair.is_object() || !pair.contains("Key") || !pair.contains("Value") ||
            !pair["Key"].is_string() || !pair["Value"].is_string()) {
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
    // Clearing first lets a repeated call rebuild the table from the kept pairs.
    _entries.clear();
    _slots.clear();
    _mask = 0;
    if (!_pairs || _pairs->empty()) {
        return;
    }
    std::size_t size = 2;
    // Three pairs need at least 6 slots and get 8. The spare slots also guarantee that SlotOf's
    // probing meets an empty one and ends.
    while (size < _pairs->size() * 2) {
        size *= 2;
    }
    _slots.assign(size, Slot{});
    _mask = size - 1;
    _entries.reserve(_pairs->size());
    for (const auto& [key, value] : *_pairs) {
        const std::uint64_t hash = HashOf(key);
        Slot& slot = _slots[SlotOf(key, hash)];
        if (slot.Entry != 0) {
            continue; // a repeated key: the first pair holds
        }
        _entries.emplace_back(key, value);
        // Taken after the append, the size is the index plus one, so the first entry stores 1 and
        // 0 keeps meaning empty.
        slot = {hash, static_cast<std::uint32_t>(_entries.size())};
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard
