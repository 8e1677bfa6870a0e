/*
 * Supplies seeds for the fields of default games, either from fixed lists or from a stages
 * database matched to the player's recent results. The shared base registers a package with the
 * resource facade, and an update of it starts a cancellable coroutine that loads, parses and
 * stores the configuration GetSeed reads. Until one has been stored, GetSeed returns an empty
 * seed. The coroutine reaches its provider through a shared slot that Dispose clears, so it must
 * test that slot before touching the provider. Progress through the lists and the first-field
 * history live in the data manager, outside the providers.
 */
#include "session/seeds/SmartSeedsProviders.h"

#include "board/generators/GeneratorParameters.h"
#include "core/api/NoGameErrors.h"
#include "core/async/AsyncOperationManager.h"
#include "core/data/RequiredArgument.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/Yield.h"
#include "session/api/GameRandom.h"
#include "session/seeds/ResourceNames.h"
#include "session/seeds/SeedSources.h"
#include "storage/packages/ContentFileReader.h"
#include "storage/serialization/GeneratedContainer.h"

#include <exception>

namespace Corvane::Tallyrun::Gameplay::SmartSeeds {

namespace {

using DataManagement::RequiredArgument;
using Generators::SeedInfo;
using Platform::ExceptionReason;

constexpr const char* SequenceOperationId = "SeedsSequenceProvider";
constexpr const char* AutoBalanceOperationId = "AutoBalanceSeedsProvider";
constexpr const char* FirstSessionSource = "First session";

void SendConfigError(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, ExceptionReason reason,
                     std::string_view object, std::optional<std::string_view> message) {
    errors.SendGameDataError("game_config", 1, reason, object, message);
}

// The resource's bytes, or none (reported) when the package lacks it.
std::optional<std::vector<std::uint8_t>>
ReadResource(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, std::span<const std::uint8_t> package,
             const char* name) {
    std::optional<std::vector<std::uint8_t>> resource = CVR::ContentFileReader::Read(package, name, errors);
    if (!resource) {
        SendConfigError(errors, ExceptionReason::no_data, name, "File does not contain resource");
    }
    return resource;
}

} // namespace

// ---- base ----

SmartSeedsProviderBase::SmartSeedsProviderBase(
    std::shared_ptr<Net::IResourceProviderFacade> resourceProvider,
    std::shared_ptr<SmartSeedsDataManager> dataManager, std::optional<std::string> balanceId,
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors)
    : ResourceProvider(RequiredArgument(std::move(resourceProvider), "IResourceProviderFacade")),
      DataManager(RequiredArgument(std::move(dataManager), "dataManager")),
      Errors(Platform::NoGameErrors::Or(std::move(errors))), _balanceId(std::move(balanceId)),
      _self(std::make_shared<SmartSeedsProviderBase*>(this)) {}

SmartSeedsProviderBase::~SmartSeedsProviderBase() {
    SmartSeedsProviderBase::Dispose();
}

void SmartSeedsProviderBase::Start(std::string_view resourceId, std::string_view builtInConfigId,
                                   std::string operationId,
                                   std::function<bool(std::span<const std::uint8_t>)> validator) {
    _operationId = std::move(operationId);
    // No balance id and an empty one count as the same, so going from one to the other is not a
    // change.
    const std::string balanceId = _balanceId.value_or(std::string());
    if (balanceId != DataManager->LastBalanceId()) {
        OnBalanceIdChanged();
        DataManager->SetLastBalanceId(balanceId);
    }
    // Subscribed before the resource is registered below, so an update raised by the registration
    // itself is not missed. The callback holds a bare `this`, which is why Dispose resets the
    // subscription first.
    _resourceUpdated =
        ResourceProvider->SubscribeResourceUpdated([this](const Net::ResourceUpdateArgs& updated) {
            ResourceProviderOnResourceUpdated(updated.Descriptor);
        });
    Net::ResourceDescriptorV2 descriptor;
    descriptor.Id = std::string(resourceId);
    descriptor.RemotePath = GetRemoteUrl(_balanceId);
    descriptor.ShippedPath = GetStreamingAssetsConfigUrl(builtInConfigId);
    descriptor.Validator = std::move(validator);
    ResourceProvider->RegisterResource(std::move(descriptor));
}

// The operation gets copies of the slot and the facade but not `this`, so it can outlive the
// provider. `update` has to be a plain function for the same reason.
void SmartSeedsProviderBase::StartUpdate(UpdateOperation update) {
    Utils::AsyncOperationManager::ExecuteSingle(
        [self = _self, provider = ResourceProvider, update](Core::Tasks::CancellationToken token) {
            return update(self, provider, std::move(token));
        },
        _operationId);
}

// Can run more than once: a provider disposed by its owner is disposed again by its destructor.
// Only the first run cancels, which matters because operation ids are constants shared by every
// instance of a class, and a late destructor would otherwise stop the update of a newer provider.
void SmartSeedsProviderBase::Dispose() {
    _resourceUpdated.Reset();
    if (*_self) {
        *_self = nullptr;
        // The id is still empty when Start never ran, as when a missing service makes the
        // auto-balance constructor throw after the base was built.
        if (!_operationId.empty()) {
            Utils::AsyncOperationManager::CancelOperation(_operationId);
        }
    }
}

std::optional<std::string> SmartSeedsProviderBase::GetRemoteUrl(const std::optional<std::string>& id) {
    if (!id || id->empty()) {
        return std::nullopt;
    }
    return GetStreamingAssetsConfigUrl(*id);
}

std::string SmartSeedsProviderBase::GetStreamingAssetsConfigUrl(std::string_view id) {
    return std::string(_RemoteDir) + "/" + std::string(id) + _ConfigExtension;
}

// Cuts by position without comparing the folder name: "smart_seeds/sequence_v1.cvr" has 27
// characters, and the 11 from position 12 give "sequence_v1". A url of exactly 16 characters gives
// an empty id.
std::string SmartSeedsProviderBase::GetResourceIdFromUrl(std::string_view url) {
    constexpr std::size_t folder = 12; // "smart_seeds/"
    constexpr std::size_t extension = 4;
    if (url.size() < folder + extension) {
        return std::string(url);
    }
    return std::string(url.substr(folder, url.size() - folder - extension));
}

// ---- sequences ----

SeedsSequenceProvider::SeedsSequenceProvider(
    std::shared_ptr<Net::IResourceProviderFacade> resourceProvider,
    std::shared_ptr<SmartSeedsDataManager> dataManager, std::optional<std::string> balanceId,
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors)
    : SmartSeedsProviderBase(std::move(resourceProvider), std::move(dataManager), std::move(balanceId),
                             std::move(errors)) {
    // The validator owns the error sender and not the provider, so the facade may keep it for
    // longer than the provider lives.
    Start(ResourceProviderId, _BuiltInConfigId, SequenceOperationId,
          [errors = Errors](std::span<const std::uint8_t> bytes) {
              return TryToParseConfig(bytes, *errors).has_value();
          });
}

void SeedsSequenceProvider::ResourceProviderOnResourceUpdated(const Net::ResourceDescriptorV2& descriptor) {
    if (descriptor.Id == ResourceProviderId) {
        StartUpdate(&Update);
    }
}

Core::Tasks::Task<> SeedsSequenceProvider::Update(Self self,
                                                  std::shared_ptr<Net::IResourceProviderFacade> provider,
                                                  Core::Tasks::CancellationToken token) {
    const std::optional<Net::LoadResult> loaded = co_await provider->Load(ResourceProviderId, token);
    // The provider may be disposed while the load is pending, so nothing of it is touched until
    // the slot has been tested. The slot itself stays valid because this frame shares its
    // ownership.
    if (token.IsCancellationRequested() || !*self || !loaded) {
        co_return;
    }
    // The cast holds because this function is started only by SeedsSequenceProvider, with its own
    // slot. A package that fails to parse leaves the previous lists in force.
    if (auto config = TryToParseConfig(loaded->Data, *static_cast<SeedsSequenceProvider*>(*self)->Errors)) {
        static_cast<SeedsSequenceProvider*>(*self)->_data.emplace(GetResourceIdFromUrl(loaded->Name),
                                                                  std::move(*config));
    }
}

std::optional<Data::SeedsSequenceConfig>
SeedsSequenceProvider::TryToParseConfig(std::span<const std::uint8_t> package,
                                        Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    try {
        const auto resource = ReadResource(errors, package, ResourceProviderId);
        if (!resource) {
            return std::nullopt;
        }
        auto read =
            Serialization::GeneratedContainer<Data::SeedsSequenceConfig>::DeserializeContainerSafe(*resource);
        if (!read) {
            return std::nullopt;
        }
        for (const auto& sequence : read->Sequences) {
            for (const auto& seed : sequence) {
                // A bad text is reported and the scan goes on; the package is still accepted, so
                // one bad text does not cost the other lists.
                if (!Generators::GeneratorParameters::IsSeedValid(seed)) {
                    SendConfigError(errors, ExceptionReason::invalid_value, ResourceProviderId,
                                    "File contains invalid seed: " +
                                        (seed.empty() ? std::string("null") : seed));
                }
            }
        }
        return std::move(read).Value();
    } catch (const std::exception& error) {
        errors.SendGameHandledException(SequenceOperationId, ExceptionReason::invalid_value,
                                        ResourceProviderId, error.what());
        return std::nullopt;
    }
}

// The data manager holds the index of the current list, with -1 meaning none taken yet. Asking for
// field 0 moves to the next list: from -1, field 0 gives list 0, fields 1 and 2 stay in it, and
// field 0 of the next game gives list 1. Each call for field 0 takes a list, so it must be made
// once per game.
SeedInfo SeedsSequenceProvider::GetSeed(GameType type, int stageIdx, bool) {
    if (type != GameType::Default || !_data || DataManager->SequenceIdx() < -1) {
        return {};
    }
    if (stageIdx == 0 || DataManager->SequenceIdx() == -1) {
        DataManager->SetSequenceIdx(static_cast<std::int16_t>(DataManager->SequenceIdx() + 1));
    }
    const auto& sequences = _data->second.Sequences;
    const auto index = static_cast<std::size_t>(DataManager->SequenceIdx());
    // Lists may run out and may differ in length; either way the answer is an empty seed, and the
    // index has already moved on. With 2 lists, the third game gets none.
    if (index >= sequences.size() || stageIdx < 0 ||
        static_cast<std::size_t>(stageIdx) >= sequences[index].size()) {
        return {};
    }
    return SeedInfo{sequences[index][static_cast<std::size_t>(stageIdx)], _data->first,
                    static_cast<std::uint16_t>(stageIdx + 1)};
}

// ---- auto-balance ----

AutoBalanceSeedsProvider::AutoBalanceSeedsProvider(
    std::shared_ptr<Net::IResourceProviderFacade> resourceProvider,
    std::shared_ptr<SmartSeedsDataManager> dataManager, std::optional<std::string> balanceId,
    Services services, std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors)
    : SmartSeedsProviderBase(std::move(resourceProvider), std::move(dataManager), std::move(balanceId),
                             std::move(errors)),
      _services(std::move(services)) {
    // Checked before Start, so a missing service throws while nothing is registered or subscribed.
    RequiredArgument(_services.StagesDbManager, "GameStagesDbManager");
    RequiredArgument(_services.GameProfileManager, "GameProfileManager");
    RequiredArgument(_services.GameModelManager, "GameModelManager");
    RequiredArgument(_services.GameEvents, "GameEvents");
    RequiredArgument(_services.StagesDataManager, "StagesDataManager");
    Start(_ResourceProviderConfigId, _BuiltInConfigId, AutoBalanceOperationId,
          [errors = Errors](std::span<const std::uint8_t> bytes) {
              return TryToParseConfig(bytes, *errors).has_value();
          });
    _gameFinished = _services.GameEvents->SubscribeGameFinished(
        [this](Core::Tasks::CancellationToken, GameFinishedData) -> Core::Tasks::Task<> {
            OnGameFinished();
            return Core::Tasks::CompletedTask();
        });
}

AutoBalanceSeedsProvider::~AutoBalanceSeedsProvider() {
    AutoBalanceSeedsProvider::Dispose();
}

void AutoBalanceSeedsProvider::Dispose() {
    _gameFinished.Reset();
    SmartSeedsProviderBase::Dispose();
}

void AutoBalanceSeedsProvider::ResourceProviderOnResourceUpdated(
    const Net::ResourceDescriptorV2& descriptor) {
    if (descriptor.Id == _ResourceProviderConfigId) {
        StartUpdate(&Update);
    }
}

Core::Tasks::Task<> AutoBalanceSeedsProvider::Update(Self self,
                                                     std::shared_ptr<Net::IResourceProviderFacade> provider,
                                                     Core::Tasks::CancellationToken token) {
    const std::optional<Net::LoadResult> loaded = co_await provider->Load(_ResourceProviderConfigId, token);
    if (token.IsCancellationRequested() || !*self) {
        co_return;
    }
    // The new configuration is applied only after 10 yields, and the wait happens even when
    // nothing was loaded.
    for (int frame = 0; frame < _ConfigApplyDelayFrames; ++frame) {
        co_await Core::Tasks::Yield();
    }
    // Each yield can let a disposal or a newer update in, so the earlier test no longer counts.
    if (token.IsCancellationRequested() || !*self) {
        co_return;
    }
    auto& provider_ = *static_cast<AutoBalanceSeedsProvider*>(*self);
    if (loaded) {
        if (auto config = TryToParseConfig(loaded->Data, *provider_.Errors)) {
            provider_._config = std::move(config);
        }
    }
    // Tests the stored configuration and not the new one: after a failed load or parse the
    // previous databases are checked again.
    if (provider_._config) {
        const auto& config = *provider_._config;
        Core::Tasks::Forget(provider_._services.StagesDbManager->CheckAndDownloadStagesDb(
            {config.MediumDbId, config.LightDbId, config.HardDbId}));
    }
}

std::optional<Data::SeedsAutoBalanceConfig>
AutoBalanceSeedsProvider::TryToParseConfig(std::span<const std::uint8_t> package,
                                           Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    try {
        const auto resource = ReadResource(errors, package, _ResourceProviderConfigId);
        if (!resource) {
            return std::nullopt;
        }
        auto read = Serialization::GeneratedContainer<Data::SeedsAutoBalanceConfig>::DeserializeContainerSafe(
            *resource);
        if (!read) {
            return std::nullopt;
        }
        const auto& config = *read;
        const auto refuse = [&errors](std::string_view object, std::optional<std::string_view> message) {
            SendConfigError(errors, ExceptionReason::invalid_value, object, message);
            return std::nullopt;
        };
        // Together the two checks keep MediumThreshold below HardThreshold and that below
        // TierCalculationWindowSize, with equality refused as well. For a window of 10, thresholds
        // 3 and 7 pass; a hard threshold of 10 could not be exceeded by 10 games, which would put
        // the hard tier out of reach.
        if (config.MediumThreshold >= config.HardThreshold) {
            return refuse("MediumThreshold", "Invalid Value (must not exceed HardThreshold)");
        }
        if (config.HardThreshold >= config.TierCalculationWindowSize) {
            return refuse("HardThreshold", "Invalid Value (must not exceed TierCalculationWindowSize)");
        }
        if (config.LightDbId.empty()) {
            return refuse("LightDbId", std::nullopt);
        }
        if (config.MediumDbId.empty()) {
            return refuse("MediumDbId", std::nullopt);
        }
        if (config.HardDbId.empty()) {
            return refuse("HardDbId", std::nullopt);
        }
        return std::move(read).Value();
    } catch (const std::exception& error) {
        errors.SendGameHandledException(AutoBalanceOperationId, ExceptionReason::invalid_value,
                                        _ResourceProviderConfigId, error.what());
        return std::nullopt;
    }
}

// Needs a configuration, as value() throws without one. With a window of 10 and thresholds 3 and
// 7, fewer than 10 recorded games give medium; after that 0 to 3 first-field clears give light, 4
// to 7 medium and 8 to 10 hard. A count equal to a threshold belongs to the lower tier.
std::string AutoBalanceSeedsProvider::GetPlayerDbId() const {
    const auto& config = _config.value();
    const int window = config.TierCalculationWindowSize;
    if (DataManager->FirstStageCompleteHistoryLength() < window) {
        return config.MediumDbId;
    }
    const int completed = DataManager->GetFirstStageCompleteCount(window);
    if (completed > config.HardThreshold) {
        return config.HardDbId;
    }
    if (completed <= config.MediumThreshold) {
        return config.LightDbId;
    }
    return config.MediumDbId;
}

// The tier is worked out anew on every call, so a new configuration takes effect at the next
// field. Stages count from 1 in the database, hence field 0 asks for stage 1.
SeedInfo AutoBalanceSeedsProvider::GetSeed(GameType type, int stageIdx, bool) {
    if (type != GameType::Default || !_config) {
        return {};
    }
    return Generators::SeedInfoFromStageSeeds(
        _services.StagesDbManager->GetSeedsForStage(stageIdx + 1, GetPlayerDbId()),
        _services.Random ? *_services.Random : Gameplay::GameRandom());
}

void AutoBalanceSeedsProvider::OnGameFinished() {
    if (!_config || _services.GameModelManager->GameType() != GameType::Default) {
        return;
    }
    const int clears = _services.GameProfileManager->Data().Clears;
    // The number of clears doubles as the index of the record to look up: 2 clears reads record 2,
    // and a negative count is raised to 0.
    if (_services.StagesDataManager->Get(std::max(clears, 0)).SeedSource == FirstSessionSource) {
        return;
    }
    DataManager->AddFirstStageCompleteTrack(clears > 0, _config->TierCalculationWindowSize);
}

} // namespace Corvane::Tallyrun::Gameplay::SmartSeeds
