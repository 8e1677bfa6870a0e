#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

// The localization package's redirection of the module's fixed text keys to
// keys of its own (asset "PostcardLocalizationSwapDictData.asset", JSON
// {"SwapDictionary": [{"Key", "Value"}, ...]}). A key the map lacks is read
// unchanged.
class PostcardLocalizationKeysSwapDictionary {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    PostcardLocalizationKeysSwapDictionary() = default;
    // `pairs` none: the asset had no array.
    explicit PostcardLocalizationKeysSwapDictionary(std::optional<Pairs> pairs) : _pairs(std::move(pairs)) {}
    // None when the bytes are not a JSON object or the array holds anything
    // but pairs of texts; an absent array is read, and fails Validate.
    static std::optional<PostcardLocalizationKeysSwapDictionary> Read(std::span<const std::uint8_t> bytes);

    // The error "array is null" when the asset has no array.
    std::optional<std::string> Validate() const;
    // The map in array order; of a repeated key the first pair holds.
    void InitDictionary();
    const std::string* TryGetValue(const std::string& key) const;

private:
    std::optional<Pairs> _pairs;
    std::unordered_map<std::string, std::string> _map;
};

} // namespace Corvane::Tallyrun::Events::Postcard
