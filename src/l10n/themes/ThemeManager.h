#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"
#include "core/data/IDataProvider.h"
#include "l10n/themes/IThemeProvider.h"
#include "l10n/themes/ThemeManagerData.h"
#include "l10n/themes/ThemeSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Localization {

// Colours, sprites and states by key for the current theme, then the
// default theme, then the registered providers in registration order. One
// manager is made at start-up and reached through the statics (the current
// runtime's); before Init
// every lookup misses, ThemeStatic and ThemeCount are -1. Main thread only.
class ThemeManager : public std::enable_shared_from_this<ThemeManager> {
public:
    static constexpr const char* DATA_KEY = "ThemeManager.Data";

    virtual ~ThemeManager() = default;

    // The manager must be owned by a shared_ptr. Null arguments raise
    // ArgumentNullException. Reads the saved choice (a fresh record when none is stored; an
    // unreadable one is logged, deleted and read as fresh) and becomes the
    // static instance, replacing an earlier one. Raises nothing.
    void Init(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
              std::shared_ptr<const ThemesCatalog> catalog);

    int Theme() const { return _data.CurrentTheme; }
    // A new value is saved at once, told to the providers by the theme's
    // name (when the index is in the catalog), then OnThemeChanged is raised.
    void SetTheme(int value);
    const ThemeManagerData& Data() const { return _data; }
    const ThemesCatalog& Catalog() const { return *_catalog; }

    // Lookups in the current theme only (no providers). A saved index that
    // the catalog does not hold reads as the default theme.
    std::optional<Engine::Color> GetColor(std::string_view key) const;
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view key) const;
    std::optional<ThemeSprite> GetSpriteExtended(std::string_view key) const;
    std::optional<bool> GetState(std::string_view key) const;

    static std::optional<Engine::Color> GetColorStatic(std::string_view key);
    template <Base::NamedEnum E> static std::optional<Engine::Color> GetColorStatic(E key) {
        return GetColorStatic(Base::NameOf(key));
    }
    static std::optional<std::shared_ptr<Engine::Sprite>> GetSpriteStatic(std::string_view key);
    template <Base::NamedEnum E>
    static std::optional<std::shared_ptr<Engine::Sprite>> GetSpriteStatic(E key) {
        return GetSpriteStatic(Base::NameOf(key));
    }
    static std::optional<ThemeSprite> GetSpriteExtendedStatic(std::string_view key);
    static std::optional<bool> GetStateStatic(std::string_view key);

    // The saved index, or -1 without a manager. The setter does nothing
    // without a manager.
    static int ThemeStatic();
    static void SetThemeStatic(int value);
    // The current theme's name; none for an index outside the catalog.
    static std::optional<std::string> ThemeName();
    static int ThemeCount();
    static std::shared_ptr<ThemeManager> Instance();

    // Raised after the theme index changed. Handlers added or removed during
    // a raise take effect from the next one.
    static Base::Event<>& OnThemeChanged();

    // Null and already registered providers are ignored.
    static void RegisterThemeProvider(std::shared_ptr<IThemeProvider> provider);
    static bool UnregisterThemeProvider(const std::shared_ptr<IThemeProvider>& provider);

protected:
    virtual void InvokeThemeChange();
    virtual void LoadData();
    virtual void Save();

private:
    int LookupTheme() const;

    std::shared_ptr<DataManagement::IDataProvider> _dataProvider;
    ThemeManagerData _data;
    std::shared_ptr<const ThemesCatalog> _catalog;
};

} // namespace Corvane::Localization
