/*
 * Writes the theme record to JSON and reads it back, leniently for absent fields, which get their
 * defaults, and strictly for present ones, which throw when the type is wrong.
 */
#include "l10n/themes/ThemeManagerData.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace Corvane::Localization {

void to_json(nlohmann::json& j, const ThemeManagerData& data) {
    j = nlohmann::json::object();
    if (data.ThemeName) {
        j["ThemeName"] = *data.ThemeName;
    }
    j["CurrentTheme"] = data.CurrentTheme;
    j["IsLocked"] = data.IsLocked;
}

void from_json(const nlohmann::json& j, ThemeManagerData& data) {
    data = ThemeManagerData{};
    if (!j.is_object()) {
        throw nlohmann::json::type_error::create(302, "the theme record is not an object", &j);
    }
    // An explicit null counts as no name.
    if (auto it = j.find("ThemeName"); it != j.end() && !it->is_null()) {
        data.ThemeName = it->get<std::string>();
    }
    if (auto it = j.find("CurrentTheme"); it != j.end()) {
        if (!it->is_number_integer()) {
            throw nlohmann::json::type_error::create(302, "CurrentTheme is not a whole number", &*it);
        }
        // Read as 64 bits first, so that 3000000000 still has its own value when compared and is
        // refused; narrowed straight to int it would become another index.
        const auto value = it->get<std::int64_t>();
        if (value < INT32_MIN || value > INT32_MAX) {
            throw nlohmann::json::out_of_range::create(406, "CurrentTheme is out of range", &*it);
        }
        data.CurrentTheme = static_cast<int>(value);
    }
    if (auto it = j.find("IsLocked"); it != j.end()) {
        data.IsLocked = it->get<bool>();
    }
}

} // namespace Corvane::Localization
