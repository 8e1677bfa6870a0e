#pragma once

#include "events/framework/ui/themes/IEventThemesProvider.h"
#include "l10n/themes/ThemeStringKeysSetting.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// An event's looks as one settings object per app theme name. SetTheme picks
// the first pair whose Key is the name (exact, case-sensitive), else the
// first pair marked IsDefault, else none; with none every lookup misses.
// T answers GetColor, GetSprite, GetSpriteExtended and GetValue (states).
template <typename T> class CommonEventThemesProviderScriptable : public IEventThemesProvider {
public:
    std::optional<Engine::Color> GetColor(std::string_view key) const override {
        return _current ? _current->GetColor(key) : std::nullopt;
    }
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view key) const override {
        return _current ? _current->GetSprite(key) : std::nullopt;
    }
    std::optional<Localization::ThemeSprite> GetSpriteExtended(std::string_view key) const override {
        return _current ? _current->GetSpriteExtended(key) : std::nullopt;
    }
    std::optional<bool> GetState(std::string_view key) const override {
        return _current ? _current->GetValue(key) : std::nullopt;
    }

protected:
    // The pair SetTheme takes for `themeName` among `pairs` (each with Key
    // and IsDefault); null when none fits.
    template <typename Pair>
    static const Pair* Pick(const std::vector<Pair>& pairs, const std::string& themeName) {
        for (const auto& pair : pairs)
            if (pair.Key == themeName)
                return &pair;
        for (const auto& pair : pairs)
            if (pair.IsDefault)
                return &pair;
        return nullptr;
    }

    std::shared_ptr<const T> _current;
};

// Each pair's settings are read the first time a theme change picks it, and
// kept (a reference that fails to load stays empty and misses).
template <typename T>
class CommonEventThemesProviderLazyScriptableBase : public CommonEventThemesProviderScriptable<T> {
public:
    struct ThemePair {
        std::string Key;
        bool IsDefault = false;
        std::function<std::shared_ptr<const T>()> Reference;
    };
    explicit CommonEventThemesProviderLazyScriptableBase(std::vector<ThemePair> themes)
        : _themes(std::move(themes)), _loaded(_themes.size()) {}

    void SetTheme(const std::string& themeName) override {
        const ThemePair* pair = this->Pick(_themes, themeName);
        if (!pair) {
            this->_current = nullptr;
            return;
        }
        auto& loaded = _loaded[static_cast<std::size_t>(pair - _themes.data())];
        if (!loaded) {
            loaded = Loaded{pair->Reference ? pair->Reference() : nullptr};
        }
        this->_current = loaded->Settings;
    }

private:
    struct Loaded {
        std::shared_ptr<const T> Settings;
    };
    std::vector<ThemePair> _themes;
    std::vector<std::optional<Loaded>> _loaded;
};

// Every pair's settings are held from the start.
template <typename T>
class CommonEventThemesProviderSimpleScriptableBase : public CommonEventThemesProviderScriptable<T> {
public:
    struct ThemePair {
        std::string Key;
        bool IsDefault = false;
        std::shared_ptr<const T> Theme;
    };
    explicit CommonEventThemesProviderSimpleScriptableBase(std::vector<ThemePair> themes)
        : _themes(std::move(themes)) {}

    void SetTheme(const std::string& themeName) override {
        const ThemePair* pair = this->Pick(_themes, themeName);
        this->_current = pair ? pair->Theme : nullptr;
    }

private:
    std::vector<ThemePair> _themes;
};

using CommonEventThemesProviderLazyScriptableStrings =
    CommonEventThemesProviderLazyScriptableBase<Localization::ThemeStringKeysSetting>;
using CommonEventThemesProviderSimpleScriptableStrings =
    CommonEventThemesProviderSimpleScriptableBase<Localization::ThemeStringKeysSetting>;

// The two string providers as an event's package ships them, a JSON text
//
//   {"Themes": [{"Key": "Light", "IsDefault": true,
//                "Setting": {"Setting": "um_events_111_42", "Colors": {"bg": "#FFFFFF"}, "Sprites": {...},
//                "States": {...}}},
//               {"Key": "Dark", "Setting": {...}}]}
//
// whose "Setting" entries have the form of the app theme files' settings
// (sprite files relative to `assets`). A text that cannot be read gives a
// provider that finds nothing, after one log line naming `where`; so does
// (when first picked) a lazy pair whose setting is not one.
namespace EventThemesJson {

std::shared_ptr<CommonEventThemesProviderLazyScriptableStrings>
ReadLazy(const std::filesystem::path& assets, std::string_view text, const std::string& where);
std::shared_ptr<CommonEventThemesProviderSimpleScriptableStrings>
ReadSimple(const std::filesystem::path& assets, std::string_view text, const std::string& where);

} // namespace EventThemesJson

} // namespace Corvane::Tallyrun::Events::Core
