/*
 * Stores the chosen theme index and answers lookups by key for the theme it stands for. The
 * instance lookups go to the catalog alone; the static ones go through LookUp, which asks the
 * runtime's manager and then the registered providers. Init must have run on a manager before the
 * statics find anything. SetTheme carries a change through in a fixed order: record, save,
 * providers, event.
 */
#include "l10n/themes/ThemeManager.h"

#include "base/Exceptions.h"
#include "core/json/JsonForm.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/Runtime.h"

#include <algorithm>
#include <vector>

namespace Corvane::Localization {

namespace {

// The current runtime's manager, providers and change event.
struct Themes {
    Base::Event<> Changed;
    std::shared_ptr<ThemeManager> Instance;
    std::vector<std::shared_ptr<IThemeProvider>> Providers;
};
Themes& TheThemes() {
    return Core::Runtime::Current().GetOrCreate<Themes>();
}

std::shared_ptr<ThemeManager>& InstanceSlot() {
    return TheThemes().Instance;
}

std::vector<std::shared_ptr<IThemeProvider>>& Providers() {
    return TheThemes().Providers;
}

// The static lookup: the manager's theme, then the providers in order.
template <typename T, typename ManagerLookup, typename ProviderLookup>
std::optional<T> LookUp(ManagerLookup fromManager, ProviderLookup fromProvider) {
    const auto& manager = InstanceSlot();
    // Without a manager the providers are not asked either.
    if (!manager) {
        return std::nullopt;
    }
    // An engaged optional ends the search even when the sprite pointer in it is null.
    if (auto found = fromManager(*manager)) {
        return found;
    }
    // A copy: a provider may unregister itself while it answers.
    const auto providers = Providers();
    for (const auto& provider : providers) {
        if (auto found = fromProvider(*provider)) {
            return found;
        }
    }
    return std::nullopt;
}

} // namespace

// Both arguments are checked before a member is touched, so a refused call leaves the manager as
// it was. LoadData needs the data provider in place, and the instance is published last because
// the static lookups dereference the catalog.
void ThemeManager::Init(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                        std::shared_ptr<const ThemesCatalog> catalog) {
    if (!dataProvider) {
        throw Base::ArgumentNullException("dataProvider");
    }
    if (!catalog) {
        throw Base::ArgumentNullException("catalog");
    }
    _dataProvider = std::move(dataProvider);
    LoadData();
    _catalog = std::move(catalog);
    InstanceSlot() = shared_from_this();
}

// A fresh record is not written back here; the store gets it with the next Save.
void ThemeManager::LoadData() {
    auto read = _dataProvider->ReadValue<ThemeManagerData>(DATA_KEY);
    if (read) {
        _data = std::move(*read);
        return;
    }
    _data = ThemeManagerData{};
    if (read.Error().reason == DataManagement::EntryReadFailure::Unreadable) {
        // The provider has logged why. A damaged record must not keep the
        // game from starting: start from the fresh record and drop the
        // stored one.
        _dataProvider->Delete(DATA_KEY);
    }
}

void ThemeManager::Save() {
    _dataProvider->SetValue(DATA_KEY, _data);
}

// The event belongs to the runtime's Themes and not to the manager, so handlers stay connected
// when Init puts another manager in place.
void ThemeManager::InvokeThemeChange() {
    OnThemeChanged().Invoke();
}

// An index outside the catalog is accepted: with two themes, SetTheme(5) stores and saves 5, skips
// the providers and still raises the event, while lookups use the default theme.
void ThemeManager::SetTheme(int value) {
    if (value == _data.CurrentTheme) {
        return;
    }
    _data.CurrentTheme = value;
    Save();
    if (_catalog->Contains(value)) {
        const auto& theme = _catalog->Themes[static_cast<std::size_t>(value)];
        // A null entry has no name to give, so the providers get an empty text.
        const std::string name = theme ? theme->ThemeName : std::string();
        // Iterates over a copy, since ThemeChanged may register or unregister providers.
        const auto providers = Providers();
        for (const auto& provider : providers) {
            provider->ThemeChanged(name);
        }
    }
    InvokeThemeChange();
}

// Needed because the catalog finds nothing for an index it does not contain. With two themes,
// default 0 and a saved 5, this gives 0 and the saved 5 stays. The index of a null entry passes
// unchanged, as the catalog falls back for it by itself.
int ThemeManager::LookupTheme() const {
    return _catalog->Contains(_data.CurrentTheme) ? _data.CurrentTheme : _catalog->DefaultThemeIndex;
}

std::optional<Engine::Color> ThemeManager::GetColor(std::string_view key) const {
    return _catalog->GetColor(LookupTheme(), key);
}

std::optional<std::shared_ptr<Engine::Sprite>> ThemeManager::GetSprite(std::string_view key) const {
    return _catalog->GetSprite(LookupTheme(), key);
}

std::optional<ThemeSprite> ThemeManager::GetSpriteExtended(std::string_view key) const {
    return _catalog->GetSpriteExtended(LookupTheme(), key);
}

std::optional<bool> ThemeManager::GetState(std::string_view key) const {
    return _catalog->GetState(LookupTheme(), key);
}

std::optional<Engine::Color> ThemeManager::GetColorStatic(std::string_view key) {
    return LookUp<Engine::Color>([key](const ThemeManager& m) { return m.GetColor(key); },
                                 [key](IThemeProvider& p) { return p.GetColor(key); });
}

std::optional<std::shared_ptr<Engine::Sprite>> ThemeManager::GetSpriteStatic(std::string_view key) {
    return LookUp<std::shared_ptr<Engine::Sprite>>([key](const ThemeManager& m) { return m.GetSprite(key); },
                                                   [key](IThemeProvider& p) { return p.GetSprite(key); });
}

std::optional<ThemeSprite> ThemeManager::GetSpriteExtendedStatic(std::string_view key) {
    return LookUp<ThemeSprite>([key](const ThemeManager& m) { return m.GetSpriteExtended(key); },
                               [key](IThemeProvider& p) { return p.GetSpriteExtended(key); });
}

std::optional<bool> ThemeManager::GetStateStatic(std::string_view key) {
    return LookUp<bool>([key](const ThemeManager& m) { return m.GetState(key); },
                        [key](IThemeProvider& p) { return p.GetState(key); });
}

int ThemeManager::ThemeStatic() {
    const auto& manager = InstanceSlot();
    return manager ? manager->Theme() : -1;
}

void ThemeManager::SetThemeStatic(int value) {
    // Takes a copy of the pointer, so the manager outlives the call even if a handler replaces the
    // instance meanwhile.
    if (auto manager = InstanceSlot()) {
        manager->SetTheme(value);
    }
}

// Does not fall back as the lookups do: for a null entry the default theme supplies the colours,
// yet no name is returned.
std::optional<std::string> ThemeManager::ThemeName() {
    const auto& manager = InstanceSlot();
    if (!manager || !manager->_catalog->Contains(manager->Theme())) {
        return std::nullopt;
    }
    const auto& theme = manager->_catalog->Themes[static_cast<std::size_t>(manager->Theme())];
    return theme ? std::optional(theme->ThemeName) : std::nullopt;
}

int ThemeManager::ThemeCount() {
    const auto& manager = InstanceSlot();
    return manager ? manager->_catalog->Count() : -1;
}

std::shared_ptr<ThemeManager> ThemeManager::Instance() {
    return InstanceSlot();
}

Base::Event<>& ThemeManager::OnThemeChanged() {
    return TheThemes().Changed;
}

// Providers are compared by pointer. Keeping each one once lets the single erase in
// UnregisterThemeProvider remove it fully. No manager is needed, so this may come before Init.
void ThemeManager::RegisterThemeProvider(std::shared_ptr<IThemeProvider> provider) {
    auto& providers = Providers();
    if (!provider || std::ranges::find(providers, provider) != providers.end()) {
        return;
    }
    providers.push_back(std::move(provider));
}

bool ThemeManager::UnregisterThemeProvider(const std::shared_ptr<IThemeProvider>& provider) {
    auto& providers = Providers();
    auto it = std::ranges::find(providers, provider);
    if (it == providers.end()) {
        return false;
    }
    // erase keeps the order of the rest, which is the order LookUp asks them in.
    providers.erase(it);
    return true;
}

} // namespace Corvane::Localization
