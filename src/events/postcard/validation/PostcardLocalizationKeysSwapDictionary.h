#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
    // Every text the postcard reads asks the map first, and most keys are
    // not swapped, so a lookup must cost next to nothing: an open-addressed
    // table of hashes (power-of-two size, at most half full) answers a miss
    // without touching a key. The hash reads the length and the first and
    // last eight bytes only, as the keys share long prefixes
    // ("um_postcard_...").
    struct Slot {
        std::uint64_t Hash = 0;
        std::uint32_t Entry = 0; // 1 + the index in _entries; 0 empty
    };
    static std::uint64_t HashOf(std::string_view key) noexcept;
    // The slot holding `key`, else the empty slot where it would go.
    std::size_t SlotOf(std::string_view key, std::uint64_t hash) const;

    std::optional<Pairs> _pairs;
    Pairs _entries;
    std::vector<Slot> _slots;
    std::size_t _mask = 0;
};

// Inline: a lookup runs for every text the module reads.
inline std::uint64_t PostcardLocalizationKeysSwapDictionary::HashOf(std::string_view key) noexcept {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (key.size() >= sizeof(std::uint64_t)) {
        // Fixed-size copies compile to plain loads.
        std::memcpy(&head, key.data(), sizeof head);
        std::memcpy(&tail, key.data() + key.size() - sizeof tail, sizeof tail);
    } else {
        std::memcpy(&head, key.data(), key.size());
    }
    // The 64-bit finaliser of MurmurHash3: every input bit reaches the low
    // bits the table's mask keeps (a bare multiplication would leave them to
    // the first bytes only, which the keys share).
    std::uint64_t h = head ^ (tail * 0x9E3779B97F4A7C15ULL) ^ key.size();
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    return h ^ (h >> 33);
}

inline std::size_t PostcardLocalizationKeysSwapDictionary::SlotOf(std::string_view key,
                                                                  std::uint64_t hash) const {
    for (std::size_t i = hash & _mask;; i = (i + 1) & _mask) {
        const Slot& slot = _slots[i];
        if (slot.Entry == 0 ||
            (slot.Hash == hash && std::string_view(_entries[slot.Entry - 1].first) == key)) {
            return i;
        }
    }
}

inline const std::string* PostcardLocalizationKeysSwapDictionary::TryGetValue(const std::string& key) const {
    if (_entries.empty()) {
        return nullptr;
    }
    const Slot& slot = _slots[SlotOf(key, HashOf(key))];
    return slot.Entry == 0 ? nullptr : &_entries[slot.Entry - 1].second;
}

} // namespace Corvane::Tallyrun::Events::Postcard
