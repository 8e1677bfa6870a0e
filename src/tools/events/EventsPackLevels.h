#pragma once

#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/RecordJson.h"
#include "tools/events/EventsPack.h"

#include <algorithm>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the Levels packer shares with each module's encoders. Each module
// encodes its own resources in its own unit: the record-JSON templates are
// what make a unit slow to compile, so one unit holds one module's records.
namespace Corvane::Tallyrun::Events::Tools::PackLevels {

using Bytes = std::vector<std::uint8_t>;
using Packed = Base::Result<Bytes, PackFailure>;

inline Base::Failure<PackFailure> Bad(const std::string& file, const std::string& why) {
    return Base::Fail(PackFailure::BadSource, file + ": " + why);
}

inline bool IsNumber(std::string_view text) {
    return !text.empty() && text.size() <= 9 &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// "<prefix>" or "<prefix>_S" (a module's default and segment resources).
inline bool IsSegmentedName(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return false;
    }
    name.remove_prefix(prefix.size());
    return name.empty() || (name.starts_with("_") && IsNumber(name.substr(1)));
}

// "balance" or "balance_V".
inline bool IsBalanceName(std::string_view name) {
    return name == "balance" || (name.starts_with("balance_") && IsNumber(name.substr(8)));
}

// "segmentS" or "segment_V_S".
inline bool IsSegmentName(std::string_view name) {
    if (!name.starts_with("segment")) {
        return false;
    }
    name.remove_prefix(7);
    if (!name.starts_with("_")) {
        return IsNumber(name);
    }
    name.remove_prefix(1);
    const auto split = name.find('_');
    return split != std::string_view::npos && IsNumber(name.substr(0, split)) &&
           IsNumber(name.substr(split + 1));
}

// `check` gives the record's failure text, empty when the game would take it.
template <class T, class Check>
Packed EncodeChecked(const nlohmann::ordered_json& json, const std::string& file, Check check) {
    T record;
    try {
        record = Serialization::FromJson<T>(json);
    } catch (const Serialization::JsonShapeError& e) {
        return Bad(file, e.what());
    }
    if (const std::string refused = check(record); !refused.empty()) {
        return Base::Fail(PackFailure::Refused, file + ": " + refused);
    }
    auto bytes = Serialization::GeneratedContainer<T>::SerializeContainerSafe(record);
    if (!bytes) {
        return Base::Fail(PackFailure::NotWritten, file + ": " + bytes.Error().message);
    }
    return std::move(*bytes);
}

template <class T> Packed Encode(const nlohmann::ordered_json& json, const std::string& file) {
    return EncodeChecked<T>(json, file, [](const T&) { return std::string(); });
}

// A module's encoder: the resource of the file named `name` (without its
// extension) when the name is one of the module's, or nothing.
using Encoder = std::optional<Packed> (*)(std::string_view name, const nlohmann::ordered_json& json,
                                          const std::string& file);

// The book story module's balance[_V], segmentS and segment_V_S: the
// holiday's names, told apart by their members (the book's "LevelsMode";
// "Levels" and "Rewards"). Goes before the holiday's.
std::optional<Packed> BookResource(std::string_view name, const nlohmann::ordered_json& json,
                                   const std::string& file);
// The holiday module's and the level pack's: balance[_V], segmentS,
// segment_V_S, variants_table and levels.
std::optional<Packed> HolidayResource(std::string_view name, const nlohmann::ordered_json& json,
                                      const std::string& file);
// postcard_balance[_S].
std::optional<Packed> PostcardResource(std::string_view name, const nlohmann::ordered_json& json,
                                       const std::string& file);
// crocoquest_balance[_S] and crocoquest_sequence[_S].
std::optional<Packed> CrocoResource(std::string_view name, const nlohmann::ordered_json& json,
                                    const std::string& file);

} // namespace Corvane::Tallyrun::Events::Tools::PackLevels
