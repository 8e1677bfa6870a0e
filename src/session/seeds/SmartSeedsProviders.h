#pragma once

#include "base/Random.h"
#include "base/Subscription.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "records/api/IGameModelManager.h"
#include "records/api/IGameProfileManager.h"
#include "records/api/IStagesDataManager.h"
#include "records/serialization/SeedsAutoBalanceConfig.h"
#include "records/serialization/SeedsSequenceConfig.h"
#include "records/stages/GameStagesDbManager.h"
#include "session/api/IGameEvents.h"
#include "session/api/net/IResourceProviderFacade.h"
#include "session/seeds/SmartSeedsDataManager.h"
#include "session/seeds/api/ISeedSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Corvane::Tallyrun::Gameplay::SmartSeeds {

// A seed source that follows a downloaded configuration until disposed.
class ISmartSeedsProvider : public Generators::ISeedSource {
public:
    // Stops following updates and cancels a running one.
    virtual void Dispose() = 0;
};

// What both providers share: the balance id, their saved state and the
// configuration package they keep current through the resource facade
// ("smart_seeds/" + id + ".cvr").
class SmartSeedsProviderBase : public ISmartSeedsProvider {
public:
    static constexpr const char* _RemoteDir = "smart_seeds";
    static constexpr const char* _ConfigExtension = ".cvr";

    SmartSeedsProviderBase(const SmartSeedsProviderBase&) = delete;
    SmartSeedsProviderBase& operator=(const SmartSeedsProviderBase&) = delete;
    ~SmartSeedsProviderBase() override;

    // None for a none or empty id.
    static std::optional<std::string> GetRemoteUrl(const std::optional<std::string>& id);
    static std::string GetStreamingAssetsConfigUrl(std::string_view id);
    // The url without its folder and extension; a url too short for that
    // comes back unchanged.
    static std::string GetResourceIdFromUrl(std::string_view url);

    void Dispose() override;
    const std::optional<std::string>& BalanceId() const { return _balanceId; }

protected:
    // `balanceId` is a checked plain name or none; without `errors`, broken
    // packages go unreported.
    SmartSeedsProviderBase(std::shared_ptr<Net::IResourceProviderFacade> resourceProvider,
                           std::shared_ptr<SmartSeedsDataManager> dataManager,
                           std::optional<std::string> balanceId,
                           std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors);

    // The provider while it is alive; null once disposed.
    using Self = std::shared_ptr<SmartSeedsProviderBase*>;
    using UpdateOperation = Core::Tasks::Task<> (*)(Self self,
                                                    std::shared_ptr<Net::IResourceProviderFacade> provider,
                                                    Core::Tasks::CancellationToken token);

    // The end of construction, called by each provider's constructor once
    // it can take virtual calls: records a changed balance id, registers the
    // provider's resource and listens to its updates.
    void Start(std::string_view resourceId, std::string_view builtInConfigId, std::string operationId,
               std::function<bool(std::span<const std::uint8_t>)> validator);
    // Runs `update` under the provider's operation id, cancelling a running one.
    void StartUpdate(UpdateOperation update);
    virtual void OnBalanceIdChanged() = 0;
    virtual void ResourceProviderOnResourceUpdated(const Net::ResourceDescriptorV2&) {}

    std::shared_ptr<Net::IResourceProviderFacade> ResourceProvider;
    std::shared_ptr<SmartSeedsDataManager> DataManager;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;

private:
    std::optional<std::string> _balanceId;
    std::string _operationId;
    Base::Subscription _resourceUpdated;
    Self _self;
};

// Fixed lists of seed texts: each new default game takes the next list, one
// text per field.
class SeedsSequenceProvider final : public SmartSeedsProviderBase {
public:
    static constexpr const char* ResourceProviderId = "seeds_sequence";
    static constexpr const char* _BuiltInConfigId = "sequence_v1";

    SeedsSequenceProvider(std::shared_ptr<Net::IResourceProviderFacade> resourceProvider,
                          std::shared_ptr<SmartSeedsDataManager> dataManager,
                          std::optional<std::string> balanceId,
                          std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = {});

    Generators::SeedInfo GetSeed(GameType type, int stageIdx, bool isSeedGenUsed) override;

    // The configuration in a package's bytes; a package without
    // "seeds_sequence" and each invalid seed text are reported, a failed
    // record read is not.
    static std::optional<Data::SeedsSequenceConfig>
    TryToParseConfig(std::span<const std::uint8_t> package,
                     Platform::IGameErrorsAndExceptionsAnalyticsSender& errors);
    // The source name and configuration in force; none before one loaded.
    const std::optional<std::pair<std::string, Data::SeedsSequenceConfig>>& Loaded() const { return _data; }

protected:
    void OnBalanceIdChanged() override {}
    void ResourceProviderOnResourceUpdated(const Net::ResourceDescriptorV2& descriptor) override;

private:
    static Core::Tasks::Task<> Update(Self self, std::shared_ptr<Net::IResourceProviderFacade> provider,
                                      Core::Tasks::CancellationToken token);

    std::optional<std::pair<std::string, Data::SeedsSequenceConfig>> _data;
};

// Picks among a light, a medium and a hard stages database by how often the
// player cleared the first field of recent default games.
class AutoBalanceSeedsProvider final : public SmartSeedsProviderBase {
public:
    static constexpr const char* _ResourceProviderConfigId = "seeds_auto_balance_config";
    static constexpr const char* _BuiltInConfigId = "auto_balance_v1";
    static constexpr int _ConfigApplyDelayFrames = 10;

    struct Services {
        std::shared_ptr<GameStagesDbManager> StagesDbManager;
        std::shared_ptr<Tallyrun::Data::IGameProfileManager> GameProfileManager;
        std::shared_ptr<Tallyrun::Data::IGameModelManager> GameModelManager;
        std::shared_ptr<IGameEvents> GameEvents;
        std::shared_ptr<Tallyrun::Data::IStagesDataManager> StagesDataManager;
        // Picks among a stage's seeds; null uses the thread's source.
        std::shared_ptr<Base::Random> Random;
    };

    // Every service but Random is required (ArgumentNullException naming it).
    AutoBalanceSeedsProvider(std::shared_ptr<Net::IResourceProviderFacade> resourceProvider,
                             std::shared_ptr<SmartSeedsDataManager> dataManager,
                             std::optional<std::string> balanceId, Services services,
                             std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = {});
    ~AutoBalanceSeedsProvider() override;

    Generators::SeedInfo GetSeed(GameType type, int stageIdx, bool isSeedGenUsed) override;
    void Dispose() override;

    // The database for the player's recent first-field record.
    std::string GetPlayerDbId() const;
    // The configuration in a package's bytes; the first broken rule is reported.
    static std::optional<Data::SeedsAutoBalanceConfig>
    TryToParseConfig(std::span<const std::uint8_t> package,
                     Platform::IGameErrorsAndExceptionsAnalyticsSender& errors);
    const std::optional<Data::SeedsAutoBalanceConfig>& Config() const { return _config; }

protected:
    void OnBalanceIdChanged() override {}
    void ResourceProviderOnResourceUpdated(const Net::ResourceDescriptorV2& descriptor) override;

private:
    static Core::Tasks::Task<> Update(Self self, std::shared_ptr<Net::IResourceProviderFacade> provider,
                                      Core::Tasks::CancellationToken token);
    void OnGameFinished();

    Services _services;
    std::optional<Data::SeedsAutoBalanceConfig> _config;
    Base::Subscription _gameFinished;
};

} // namespace Corvane::Tallyrun::Gameplay::SmartSeeds
