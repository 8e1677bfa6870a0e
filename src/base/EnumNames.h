#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

// Names of enumeration members, to text and back, from one table per enum.
// An enum takes part by declaring its table in its own namespace, where
// argument-dependent lookup finds it:
//
//   enum class Fruit { Apple, Pear };
//   constexpr auto EnumNames(Fruit) {
//       return std::to_array<Base::EnumName<Fruit>>({{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}});
//   }
//
// A value may appear more than once (an alias); NameOf gives the first row,
// ParseEnum takes any. The table is the only place a member's text is spelt:
// reports, logs and saved files that carry names all read it.
//
// A second text form of an enum (a folder name, an analytics word) is a
// table of the same shape kept as a constant beside the code that uses it,
// read with NameIn:
//
//   constexpr auto FruitFolders = std::to_array<Base::EnumName<Fruit>>({{Fruit::Apple, "apples"}});
//   Base::NameIn(FruitFolders, Fruit::Pear)  // nullopt: no folder
namespace Corvane::Base {

template <typename E> struct EnumName {
    E Value;
    std::string_view Name;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames(E{});
};

// The text of the first row of `table` that lists the value; nullopt when
// none does.
template <typename E, std::size_t N>
constexpr std::optional<std::string_view> NameIn(const std::array<EnumName<E>, N>& table, E value) {
    for (const auto& entry : table) {
        if (entry.Value == value) {
            return entry.Name;
        }
    }
    return std::nullopt;
}

// The member's name, or `fallback` for a value the table does not list.
template <NamedEnum E> constexpr std::string_view NameOf(E value, std::string_view fallback = {}) {
    return NameIn(EnumNames(E{}), value).value_or(fallback);
}

// The member a name names, letter case as declared; nullopt for any other text.
template <NamedEnum E> constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumNames(E{})) {
        if (entry.Name == name) {
            return entry.Value;
        }
    }
    return std::nullopt;
}

// The same with ASCII letter case ignored.
template <NamedEnum E> constexpr std::optional<E> ParseEnumIgnoreCase(std::string_view name) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& entry : EnumNames(E{})) {
        if (entry.Name.size() != name.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            same = lower(entry.Name[i]) == lower(name[i]);
        }
        if (same) {
            return entry.Value;
        }
    }
    return std::nullopt;
}

} // namespace Corvane::Base
