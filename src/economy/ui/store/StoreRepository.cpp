/*
 * Holds the store's catalogue and the player's record of bought and selected items, and answers
 * from them for styles, boosters and the badge. Once coins and the store are enabled, it loads the
 * record, registers the catalogue as a resource and starts a load. Each package is read and
 * validated before it replaces the catalogue, and the record is brought in line with it first.
 * Until then queries see an empty catalogue, and changes to the record are ignored before
 * initialisation.
 */
#include "economy/ui/store/StoreRepository.h"

#include "core/api/ILocalizationController.h"
#include "core/api/NoGameErrors.h"
#include "core/async/AsyncOperationManager.h"
#include "core/data/RequiredArgument.h"
#include "core/tasks/TaskExceptions.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/ui/store/StoreConfigReader.h"
#include "economy/ui/store/StoreConfigValidator.h"
#include "game_ui/board/style/BoardStyleOverrideDecorator.h"
#include "game_ui/board/style/IBoardStyleOverride.h"
#include "records/save/RecordValues.h"
#include "records/user/UserProfileManager.h"
#include "session/api/net/IResourceProviderFacade.h"
#include "session/api/platform/IConfigController.h"
#include "ui/helpers/StringExtensions.h"

#include <algorithm>
#include <filesystem>

namespace Corvane::Tallyrun::Economy {

namespace {

using StoreConfig::Category;
using StoreConfig::Item;

// Checks the services in the order their fields are named and hands the
// record provider to the record's base.
std::shared_ptr<DataManagement::IDataProvider> CheckedProvider(const StoreRepository::Services& s) {
    DataManagement::RequiredArgument(s.Params, "_extendedParamsProvider");
    DataManagement::RequiredArgument(s.Config, "_configController");
    DataManagement::RequiredArgument(s.UserProfile, "_userProfileManager");
    DataManagement::RequiredArgument(s.Coins, "_coinsFacade");
    DataManagement::RequiredArgument(s.Records, "_dataProvider");
    DataManagement::RequiredArgument(s.Resources, "_resourceProvider");
    DataManagement::RequiredArgument(s.Localization, "_localizationController");
    return s.Records;
}

// A package name, never a path: the value names a file in the store folder.
bool IsConfigFileName(std::string_view name) {
    constexpr std::string_view extension = ".cvr";
    // The name must be longer than its extension, so ".cvr" alone is refused. With ".." ruled out
    // here and slashes ruled out below, "dark_2.cvr" passes and "../dark.cvr" does not.
    if (name.size() <= extension.size() || !name.ends_with(extension) ||
        name.find("..") != std::string_view::npos) {
        return false;
    }
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

// "store_theme_fonts" gives "fonts"; a text without an underscore is returned whole. The result is
// a view into `text` and must not outlive it.
std::string_view LastWord(std::string_view text) {
    const auto underscore = text.rfind('_');
    return underscore == std::string_view::npos ? text : text.substr(underscore + 1);
}

bool IsDefaultItem(const Item& item) {
    return item.Locale == StoreConfig::DefaultItemLocale;
}

// The pointer leads into the category's own list, so it is good only as long as that catalogue
// lives.
const Item* FindItem(const Category& category, std::string_view id) {
    const auto it = std::ranges::find(category.Items, id, &Item::ID);
    return it == category.Items.end() ? nullptr : &*it;
}

void ReportHandled(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, std::string_view object,
                   const std::string& message) {
    errors.SendGameHandledException(StoreRepository::OperationId, Platform::ExceptionReason::invalid_value,
                                    object, message);
}

// Parameters are taken by value so that they live in the coroutine's frame across the wait. `self`
// is a shared cell rather than the repository, because the repository may be destroyed before the
// load ends.
Core::Tasks::Task<> LoadConfig(std::shared_ptr<StoreRepository*> self,
                               std::shared_ptr<Net::IResourceProviderFacade> provider,
                               std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors,
                               std::string object, bool overwriteExisting,
                               Core::Tasks::CancellationToken token) {
    std::optional<Net::LoadResult> loaded;
    try {
        loaded = co_await provider->Load(StoreRepository::ResourceId, token);
    } catch (const Core::Tasks::OperationCanceledException&) {
        // A cancelled load is not an error and goes unreported; other exceptions are reported
        // under `object`.
        co_return;
    } catch (const std::exception& error) {
        ReportHandled(*errors, object, error.what());
        co_return;
    }
    // Checked after the wait, as the load may have been cancelled or the destructor may have
    // emptied the cell meanwhile.
    if (token.IsCancellationRequested() || !*self || !loaded) {
        co_return;
    }
    (*self)->ApplyPackage(loaded->Data, loaded->Name, overwriteExisting);
}

} // namespace

// The base is built first, so the services are checked and the record provider is copied out
// before `services` is moved into the member.
StoreRepository::StoreRepository(Services services)
    : DataManagerBase(CheckedProvider(services)), _services(std::move(services)),
      _self(std::make_shared<StoreRepository*>(this)) {
    _services.Errors = Platform::NoGameErrors::Or(std::move(_services.Errors));
    if (IsStoreEnabled()) {
        Initialize();
        return;
    }
    // With the store disabled, nothing is loaded. Each config update asks again, and the first
    // that finds the store enabled starts it.
    _configUpdated = _services.Config->ConfigUpdated().Subscribe([this] {
        if (IsStoreEnabled()) {
            _configUpdated.Reset();
            Initialize();
        }
    });
}

StoreRepository::~StoreRepository() {
    // The callbacks that capture `this` are dropped first, then the cell is emptied so that a load
    // still running finds no repository. The cancel is limited to an initialised repository, since
    // no load starts before that.
    _configUpdated.Reset();
    _resourceUpdated.Reset();
    *_self = nullptr;
    if (_initialized) {
        Utils::AsyncOperationManager::CancelOperation(OperationId);
    }
}

bool StoreRepository::IsStoreEnabled() const {
    return _services.Coins->AreCoinsEnabled() && _services.Params->GetIsStoreEnabled();
}

std::optional<std::string> StoreRepository::RemoteConfigPath() const {
    // A missing, empty or unacceptable name gives no path, and the shipped catalogue's path then
    // stands in for it in reports. "dark.cvr" gives "store/dark.cvr".
    const std::optional<std::string> name = _services.Params->GetStoreConfigName();
    if (!name || name->empty()) {
        return std::nullopt;
    }
    if (!IsConfigFileName(*name)) {
        return std::nullopt;
    }
    return "store/" + *name;
}

const StoreConfig::Config& StoreRepository::GetConfig() const {
    // The static empty catalogue lets callers take a reference before a load has succeeded. They
    // should not keep it across loads, because ApplyPackage replaces the catalogue.
    static const StoreConfig::Config empty;
    return _config ? *_config : empty;
}

void StoreRepository::Initialize() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    // The record has to be loaded before a package is applied, because applying one writes to it.
    LoadData();
    _runtimeData = {};
    if (const std::optional<std::string> name = _services.Params->GetStoreConfigName();
        name && !name->empty() && !IsConfigFileName(*name)) {
        // Once per run: the value stays until the next start.
        ReportHandled(*_services.Errors, *name,
                      "store_config is not a package file name; the shipped catalogue is used");
    }
    // Subscribed before the resource is registered, so an update raised by the registration is not
    // missed. An update asks for overwriting, as it is meant to replace the catalogue in use.
    _resourceUpdated =
        _services.Resources->SubscribeResourceUpdated([this](const Net::ResourceUpdateArgs& updated) {
            if (updated.Descriptor.Id == ResourceId) {
                StartLoad(true);
            }
        });
    Net::ResourceDescriptorV2 descriptor;
    descriptor.Id = ResourceId;
    descriptor.RemotePath = RemoteConfigPath();
    descriptor.ShippedPath = ShippedPath;
    // Captures the error sender and not `this`, so the validator does not depend on the
    // repository's lifetime. It accepts a package when it can be read and no rule gives a message.
    descriptor.Validator = [errors = _services.Errors](std::span<const std::uint8_t> bytes) {
        const auto config = StoreConfigReader::ReadPackage(bytes, *errors);
        return config && !StoreConfigValidator::ValidateConfig(&*config);
    };
    _services.Resources->RegisterResource(std::move(descriptor));
    // The first load does not overwrite: if a catalogue is already in place when it ends, that one
    // stays.
    StartLoad(false);
}

void StoreRepository::StartLoad(bool overwriteExisting) {
    // Loads share one operation ID, and a new one cancels the one before it. The path for reports
    // is fixed here, so a later config change does not alter what this load is reported under.
    Utils::AsyncOperationManager::ExecuteSingle(
        [self = _self, provider = _services.Resources, errors = _services.Errors,
         object = RemoteConfigPath().value_or(ShippedPath),
         overwriteExisting](Core::Tasks::CancellationToken token) {
            return LoadConfig(self, provider, errors, object, overwriteExisting, std::move(token));
        },
        OperationId, Utils::AsyncOperationManager::Mode::CancelPrevious);
}

void StoreRepository::Report(const std::string& message) const {
    ReportHandled(*_services.Errors, RemoteConfigPath().value_or(ShippedPath), message);
}

void StoreRepository::ApplyPackage(std::span<const std::uint8_t> package, const std::string& loadedName,
                                   bool overwriteExisting) {
    // Reading and validating come before any change, so a bad package is reported and leaves the
    // catalogue, the record and the name as they were.
    auto config = StoreConfigReader::ReadPackage(package, *_services.Errors);
    if (!config) {
        Report(config.Error().message);
        return;
    }
    if (const auto message = StoreConfigValidator::ValidateConfig(&*config)) {
        Report(*message);
        return;
    }
    if (_config && !overwriteExisting) {
        return;
    }
    // The record is updated from the new catalogue before that catalogue is published, so
    // selections already fit it when GetConfig returns it.
    UpdateUserData(*config);
    _config = std::make_shared<const StoreConfig::Config>(std::move(config).Value());
    // "store/dark.cvr" becomes "dark": the folder goes first, then the four characters of the
    // extension.
    std::string name = std::filesystem::path(loadedName).filename().string();
    if (name.ends_with(".cvr")) {
        name.resize(name.size() - 4);
    }
    _configName = std::move(name);
    // Done for the first catalogue only, so a later update keeps the tab the player is on.
    if (!_runtimeData.IsSelectedCategoryInitialized) {
        _runtimeData.IsSelectedCategoryInitialized = true;
        _runtimeData.SelectedCategory = _config->Categories.empty() ? StoreConfig::CategoryKey::NumberColor
                                                                    : _config->Categories.front().Key;
    }
}

void StoreRepository::UpdateUserData(const StoreConfig::Config& config) {
    UI::Store::StoreUserData& data = MutableData();
    bool changed = false;
    for (const Category& category : config.Categories) {
        for (const Item& item : category.Items) {
            // Free and default items are entered as bought. TryAdd reports only new entries, so
            // applying the same catalogue again does not cause a save.
            if ((item.Price == 0 || IsDefaultItem(item)) && data.BoughtItems.TryAdd(item.ID, true)) {
                changed = true;
            }
        }
        const auto key = static_cast<std::int32_t>(category.Key);
        const std::string* selected = data.Selection.Find(key);
        // A selection that still exists in the category is kept. Only a missing one, or one whose
        // item has left the catalogue, is replaced below.
        if (selected && FindItem(category, *selected)) {
            continue;
        }
        // The default locale wins over price: if a free item comes first and a default-locale item
        // second, the second is selected. The first item priced 0 is taken only when no item has
        // the default locale.
        auto fallback = std::ranges::find_if(category.Items, IsDefaultItem);
        if (fallback == category.Items.end()) {
            fallback = std::ranges::find(category.Items, 0, &Item::Price);
        }
        if (fallback != category.Items.end()) {
            data.Selection[key] = fallback->ID;
            changed = true;
        }
    }
    if (changed) {
        SaveData();
    }
}

void StoreRepository::UpdateSelection(StoreConfig::CategoryKey categoryKey, const std::string& itemId) {
    if (!_initialized) {
        return;
    }
    // Written without a check against the catalogue. The record is saved before listeners hear of
    // the change, so a style they build then already uses the new item.
    MutableData().Selection[static_cast<std::int32_t>(categoryKey)] = itemId;
    SaveData();
    _styleChanged.Invoke();
}

void StoreRepository::ItemPurchased(const std::string& itemId) {
    if (!_initialized) {
        return;
    }
    // Records ownership only: coins and the selection are not touched, and an item already
    // recorded causes no save.
    if (MutableData().BoughtItems.TryAdd(itemId, true)) {
        SaveData();
    }
}

std::shared_ptr<GameUi::IBoardStyle>
StoreRepository::CreateThemedStyle(std::shared_ptr<GameUi::IBoardStyle> defaultStyle) {
    if (!_config || !Data()) {
        return defaultStyle;
    }
    // A style that is already an override decorator is reused and modified in place, which keeps
    // repeated calls from stacking one decorator on another. Another style is wrapped in a new
    // decorator.
    auto target = std::dynamic_pointer_cast<GameUi::BoardStyleOverrideDecorator>(defaultStyle);
    if (!target) {
        target = std::make_shared<GameUi::BoardStyleOverrideDecorator>(std::move(defaultStyle));
    }
    for (const Category& category : _config->Categories) {
        const std::string* selected = Data()->Selection.Find(static_cast<std::int32_t>(category.Key));
        // A category with no selection, or with one the catalogue no longer holds, adds no
        // override, and the rest are applied in catalogue order.
        if (const Item* item = selected ? FindItem(category, *selected) : nullptr) {
            GameUi::BoardStyleOverrideFactory::Create(*item)->Decorate(*target);
        }
    }
    return target;
}

bool StoreRepository::CanBuyBoostersWithStore() const {
    return IsStoreEnabled() && _services.Params->GetCanStoreUserBuyBoosters();
}

bool StoreRepository::IsUserEligibleToBuyBoosters() const {
    if (!_services.Coins->AreCoinsEnabled() || !_services.Params->GetCanUserBuyBoosters()) {
        return false;
    }
    // With the store off, the general permission checked above is enough. With it on, the store's
    // own booster permission must hold as well.
    return IsStoreEnabled() ? CanBuyBoostersWithStore() : true;
}

bool StoreRepository::CanBuyBooster(Boosters::BoosterType type) const {
    return IsUserEligibleToBuyBoosters() &&
           _services.Coins->HasEnoughCoinsFor(_services.Coins->GetBoosterPrice(type));
}

StoreBadgeState StoreRepository::GetBadgeState() const {
    // No badge without a catalogue, and none once the store has been opened. Otherwise the
    // threshold is inclusive: if 5 wins are asked for, 4 give Inactive and 5 give Onboarding.
    if (!_config || (Data() && Data()->HasOpenedStore)) {
        return StoreBadgeState::Inactive;
    }
    return _services.UserProfile->Profile().TotalFinishedWinLevels >=
                   _services.Params->GetStoreOnboardingFinishes()
               ? StoreBadgeState::Onboarding
               : StoreBadgeState::Inactive;
}

void StoreRepository::SetHasOpenedStore() {
    // Ignored before initialisation, because the record is loaded only there.
    if (_initialized) {
        SetField(MutableData().HasOpenedStore, true);
    }
}

bool StoreRepository::HasShowedPopoverOnGameScreen() const {
    return Data() && Data()->HasShowedPopoverOnGameScreen;
}

void StoreRepository::SetHasShowedPopoverOnGameScreen() {
    if (_initialized) {
        SetField(MutableData().HasShowedPopoverOnGameScreen, true);
    }
}

// The item's last word comes before the category's. An item locale "item_blue" in a category
// "store_fonts" gives "theme_store_popup_title_blue_font"; "fonts" is the one word turned to its
// singular.
std::string StoreRepository::PopupTitleKey(const Category& category, const Item& item) {
    std::string_view categoryWord = LastWord(category.Locale);
    if (categoryWord == "fonts") {
        categoryWord = "font";
    }
    return "theme_store_popup_title_" + std::string(LastWord(item.Locale)) + "_" + std::string(categoryWord);
}

std::string StoreRepository::GetPopupTitleLocale(const Category& category, const Item& item) const {
    return UI::StringExtensions::FixArabic(
        *_services.Localization, _services.Localization->GetValueByKey(PopupTitleKey(category, item)), false);
}

std::int32_t StoreRepository::SelectedCategoryIdx() const {
    const auto& categories = GetConfig().Categories;
    const auto it = std::ranges::find(categories, _runtimeData.SelectedCategory, &Category::Key);
    // A selected key that is not in the catalogue falls back to the first tab. An empty catalogue
    // gives 0 too, so the index must not be used without checking for that.
    return it == categories.end() ? 0 : static_cast<std::int32_t>(it - categories.begin());
}

const StoreConfig::Category* StoreRepository::SelectedCategory() const {
    const auto& categories = GetConfig().Categories;
    // Needed before indexing, since the index is 0 even when there are no categories.
    if (categories.empty()) {
        return nullptr;
    }
    return &categories[static_cast<std::size_t>(SelectedCategoryIdx())];
}

} // namespace Corvane::Tallyrun::Economy
