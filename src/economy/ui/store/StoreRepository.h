#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "economy/api/IStoreRepository.h"
#include "economy/api/StoreConfig.h"
#include "economy/ui/store/StoreRuntimeData.h"
#include "game_ui/board/style/IThemedStyleStore.h"
#include "records/save/DataManagerBase.h"
#include "records/serialization/StoreUserData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Corvane::Platform {
class IConfigController;
class IGameErrorsAndExceptionsAnalyticsSender;
} // namespace Corvane::Platform
namespace Corvane::Net {
class IResourceProviderFacade;
}
namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Tallyrun::Coins {
class ICoinsFacade;
}
namespace Corvane::Tallyrun::Data {
class UserProfileManager;
}

namespace Corvane::Tallyrun::Economy {

class ExtendedParamsProvider;

// The theme store: its catalogue (resource "store_config" of the package the
// remote "store_config" names, else the shipped one), the player's owned
// items and selections ("save/store_data.bin"), the themed board style, the
// badge and the booster-buying rule. Nothing is read while the store is off;
// the first configuration update that turns it on initialises it. Main
// thread only.
class StoreRepository final : public IStoreRepository,
                              public GameUi::IThemedStyleStore,
                              private DataSave::DataManagerBase<UI::Store::StoreUserData> {
public:
    static constexpr const char* ResourceId = "store_config";
    static constexpr const char* ShippedPath = "store/store_config_builtin.cvr";
    static constexpr const char* OperationId = "StoreRepository";

    // Every one is required; a missing one throws ArgumentException naming
    // its field ("_extendedParamsProvider", ...).
    struct Services {
        std::shared_ptr<const ExtendedParamsProvider> Params;
        std::shared_ptr<Platform::IConfigController> Config;
        std::shared_ptr<const Data::UserProfileManager> UserProfile;
        std::shared_ptr<const Coins::ICoinsFacade> Coins;
        std::shared_ptr<DataManagement::IDataProvider> Records;
        std::shared_ptr<Net::IResourceProviderFacade> Resources;
        std::shared_ptr<Localization::ILocalizationController> Localization;
        // Null: a broken catalogue goes unreported.
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    };

    explicit StoreRepository(Services services);
    StoreRepository(const StoreRepository&) = delete;
    StoreRepository& operator=(const StoreRepository&) = delete;
    ~StoreRepository() override;

    // Coins on and "store_enabled".
    bool IsStoreEnabled() const override;
    bool IsStoreReady() const override { return _config != nullptr; }
    // The cached catalogue's file name without "store/" and ".cvr".
    const std::string& ConfigName() const { return _configName; }
    // "store/" + the remote "store_config" when that is a usable file name.
    std::optional<std::string> RemoteConfigPath() const;
    // The cached catalogue, or the empty one.
    const StoreConfig::Config& GetConfig() const;
    // The cached catalogue itself (a new object after each replacement), or null.
    std::shared_ptr<const StoreConfig::Config> CachedConfig() const { return _config; }
    // The user record; none before initialisation.
    const std::optional<UI::Store::StoreUserData>& GetUserData() const { return Data(); }
    // Made at initialisation; the empty defaults before.
    StoreRuntimeData& RuntimeData() { return _runtimeData; }

    // After initialisation only: selects, saves and raises StyleChanged.
    void UpdateSelection(StoreConfig::CategoryKey categoryKey, const std::string& itemId);
    // Owns the item; saves when it was new.
    void ItemPurchased(const std::string& itemId);
    std::shared_ptr<GameUi::IBoardStyle>
    CreateThemedStyle(std::shared_ptr<GameUi::IBoardStyle> defaultStyle) override;

    // The store on and "store_boosters_for_coins".
    bool CanBuyBoostersWithStore() const;
    bool IsUserEligibleToBuyBoosters() const override;
    bool CanBuyBooster(Boosters::BoosterType type) const override;
    StoreBadgeState GetBadgeState() const override;
    void SetHasOpenedStore();
    bool HasShowedPopoverOnGameScreen() const override;
    void SetHasShowedPopoverOnGameScreen() override;
    Base::Event<>& StyleChanged() override { return _styleChanged; }

    // The purchase popup's title: "theme_store_popup_title_{item's last
    // word}_{category's last word}" ("fonts" becomes "font"), translated.
    std::string GetPopupTitleLocale(const StoreConfig::Category& category,
                                    const StoreConfig::Item& item) const;
    static std::string PopupTitleKey(const StoreConfig::Category& category, const StoreConfig::Item& item);
    // The first category whose key is the open tab's: its index (0 when none)
    // and itself (the first category when none; null without categories).
    std::int32_t SelectedCategoryIdx() const;
    const StoreConfig::Category* SelectedCategory() const;

    // Takes a loaded package: read, checked, the record brought up to date
    // and cached. A failure is reported and keeps what was cached.
    void ApplyPackage(std::span<const std::uint8_t> package, const std::string& loadedName,
                      bool overwriteExisting);

private:
    std::string DataKey() const override { return UI::Store::StoreUserDataKey; }
    void OnDefaultDataCreated() override {}

    void Initialize();
    void StartLoad(bool overwriteExisting);
    // Owns the free and default items, repairs selections; saves on change.
    void UpdateUserData(const StoreConfig::Config& config);
    void Report(const std::string& message) const;

    Services _services;
    bool _initialized = false;
    std::shared_ptr<const StoreConfig::Config> _config;
    std::string _configName;
    StoreRuntimeData _runtimeData;
    Base::Event<> _styleChanged;
    Base::Subscription _configUpdated;
    Base::Subscription _resourceUpdated;
    // Lets a running load tell that the repository has gone.
    std::shared_ptr<StoreRepository*> _self;
};

} // namespace Corvane::Tallyrun::Economy
