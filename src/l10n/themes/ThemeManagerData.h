#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Corvane::Localization {

// The saved theme choice, as JSON with the field names as keys; ThemeName
// is left out while none. ThemeName and IsLocked are carried unread.
struct ThemeManagerData {
    std::optional<std::string> ThemeName;
    int CurrentTheme = 0;
    bool IsLocked = false;
    bool operator==(const ThemeManagerData&) const = default;
};

void to_json(nlohmann::json& j, const ThemeManagerData& data);
// Throws nlohmann's type error for a field of the wrong type.
void from_json(const nlohmann::json& j, ThemeManagerData& data);

} // namespace Corvane::Localization
