#pragma once

#include "l10n/themes/ThemeValues.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Localization {

// One module's contribution to a theme: colours and sprites by key. A miss
// is nullopt. Settings that also hold on/off states implement IThemeStates.
class AbstractThemeSettingBase {
public:
    virtual ~AbstractThemeSettingBase() = default;
    virtual std::string SettingName() const = 0;
    virtual std::optional<Engine::Color> GetColor(std::string_view key) const = 0;
    virtual std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view key) const = 0;
    virtual std::optional<ThemeSprite> GetSpriteExtended(std::string_view key) const = 0;
};

// The flag-valued settings: only these answer state questions.
class IThemeStates {
public:
    virtual ~IThemeStates() = default;
    virtual std::optional<bool> GetValue(std::string_view key) const = 0;
};

} // namespace Corvane::Localization
