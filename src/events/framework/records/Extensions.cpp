/*
 * Turns string-keyed dictionaries into one line of text and cuts strings to a length counted in
 * code points.
 */
#include "base/Utf8.h"
#include "events/framework/records/DictionaryExt.h"
#include "events/framework/records/StringExt.h"

namespace Corvane::Tallyrun::Events::Core::Records {

namespace {

template <class V> std::string Join(const Serialization::Dictionary<std::string, V>& map) {
    std::string text;
    for (const auto& [key, value] : map) {
        // Once an entry is written, text holds at least its colon, so this works even for an empty
        // key. Entries a=1 and b=2 give "a:1,b:2".
        if (!text.empty()) {
            text += ',';
        }
        text += key;
        text += ':';
        if constexpr (std::is_same_v<V, std::string>) {
            text += value;
        } else {
            text += std::to_string(value);
        }
    }
    return text;
}

} // namespace

std::string DictionaryExt::FormatToString(const Serialization::Dictionary<std::string, std::string>& map) {
    return Join(map);
}

std::string DictionaryExt::FormatToString(const Serialization::Dictionary<std::string, std::uint32_t>& map) {
    return Join(map);
}

std::string StringExt::Truncate(std::string_view text, int maxLength, bool trimFromEnd) {
    // A limit of 0 or less means 128.
    const std::size_t limit = maxLength < 1 ? 128u : static_cast<std::size_t>(maxLength);
    if (text.size() <= limit) { // fewer bytes than the limit: fewer characters too
        return std::string(text);
    }
    // Cutting by code points keeps a multi-byte character whole. With limit 4, "abcdef" becomes
    // "cdef" when trimFromEnd is set and "abcd" otherwise.
    const std::u32string points = Base::Utf8::ToCodePoints(text);
    if (points.size() <= limit) {
        return std::string(text);
    }
    const std::u32string_view all(points);
    return Base::Utf8::FromCodePoints(trimFromEnd ? all.substr(all.size() - limit) : all.substr(0, limit));
}

} // namespace Corvane::Tallyrun::Events::Core::Records
