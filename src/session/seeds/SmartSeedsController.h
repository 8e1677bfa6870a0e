#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/data/IDataProvider.h"
#include "economy/api/ISeedsParamsProvider.h"
#include "session/seeds/SmartSeedsProviders.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay::SmartSeeds {

// The smart-seed source: owns the provider that remote configuration chose
// at start-up ("smart_seeds_enabled", "smart_seeds_type" 0 sequences or 1
// auto-balance, "smart_seeds_balance" the configuration's name); a change
// applies at the next start. Without a provider it has no seeds. Main thread.
class SmartSeedsController final : public Generators::ISeedSource {
public:
    struct Services {
        std::shared_ptr<Net::IResourceProviderFacade> ResourceProvider;
        std::shared_ptr<const Economy::ISeedsParamsProvider> SeedsParams;
        // The saved records' provider, for "save/smart_seeds.bin".
        std::shared_ptr<DataManagement::IDataProvider> DataProvider;
        // What the auto-balance provider needs; required only for it.
        AutoBalanceSeedsProvider::Services AutoBalance;
        // Optional: without one, a bad smart-seeds type goes unreported.
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    };

    // A missing facade, parameters or data provider throws
    // ArgumentNullException ("IResourceProviderFacade",
    // "ExtendedParamsProvider", "dataProvider").
    explicit SmartSeedsController(Services services);
    SmartSeedsController(const SmartSeedsController&) = delete;
    SmartSeedsController& operator=(const SmartSeedsController&) = delete;
    ~SmartSeedsController() override;

    Generators::SeedInfo GetSeed(GameType type, int stageIdx, bool isSeedGenUsed) override;
    void Dispose();

    // The active provider, or null.
    ISmartSeedsProvider* Provider() const { return _seedsProvider.get(); }
    // Null until a provider needed it.
    std::shared_ptr<SmartSeedsDataManager> DataManager() const { return _dataManager; }

private:
    void CreateProvider();

    Services _services;
    std::shared_ptr<SmartSeedsDataManager> _dataManager;
    std::unique_ptr<ISmartSeedsProvider> _seedsProvider;
};

} // namespace Corvane::Tallyrun::Gameplay::SmartSeeds
