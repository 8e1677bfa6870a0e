#pragma once

#include "base/Result.h"
#include "base/Subscription.h"
#include "board/generators/RandomExtended.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "economy/api/ISeedsParamsProvider.h"
#include "session/api/net/IResourceProviderFacade.h"
#include "session/api/platform/IConfigController.h"
#include "session/controller/IStartConditionsManager.h"
#include "session/seeds/api/StartConditionsPatternParser.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// One start pattern of the package: "0" a playable cell, "1" a hole.
struct StartConditionPattern {
    std::string Name;
    float Weight = 0;
    std::string Pattern;

    friend bool operator==(const StartConditionPattern&, const StartConditionPattern&) = default;
};

// The package's "data" resource: a JSON object {"Patterns": [{"Name",
// "Weight", "Pattern"}]}. A package without "Patterns" has none.
struct StartConditionsData {
    std::optional<std::vector<StartConditionPattern>> Patterns;
};

enum class StartConditionsParseFailure {
    // The package holds no "data" (or is no package at all).
    NoResource,
    // "data" is no JSON object of the expected shape.
    InvalidJson,
    // A pattern breaks a rule; the message says which.
    InvalidPattern,
};

// Keeps the start-pattern package current and draws a pattern by weight for
// every new field of a default game, while "seed_gen" and "vsc_enabled" are
// on. The package is registered as "start_conditions", downloaded as
// "start_conditions/" + "vsc_config" + ".cvr" and shipped as
// "start_conditions/default.cvr". A package that does not parse is reported
// and leaves no patterns until a good one arrives. Main thread.
class StartConditionsManager final : public IStartConditionsManager {
public:
    static constexpr const char* ResourceId = "start_conditions";
    static constexpr const char* BuiltInPath = "start_conditions/default.cvr";
    static constexpr const char* DataResourceName = "data";
    // The mask's position counter is 8-bit.
    static constexpr std::size_t MaxPatternLength = 256;

    struct Services {
        std::shared_ptr<Net::IResourceProviderFacade> ResourceProvider;
        std::shared_ptr<Platform::IConfigController> Config;
        std::shared_ptr<const Economy::IExtendedParamsProvider> ExtendedParams;
        std::shared_ptr<const Economy::ISeedsParamsProvider> SeedsParams;
        // Draws the pattern; null: a source of its own, seeded from entropy.
        std::shared_ptr<Utils::RandomExtended> Random;
        // Optional: without one, a broken package goes unreported.
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    };

    // A missing service throws ArgumentNullException naming it
    // ("IResourceProviderFacade", "IConfigController", "ExtendedParamsProvider").
    explicit StartConditionsManager(Services services);
    StartConditionsManager(const StartConditionsManager&) = delete;
    StartConditionsManager& operator=(const StartConditionsManager&) = delete;
    ~StartConditionsManager();

    bool IsPatternEnabled() const;
    // The pattern of a new field whose stage record has none: drawn by
    // weight, or the empty pattern unless patterns are on, a package has
    // been loaded and the game is a default one.
    StagePattern GetPatternInfo(GameType gameType) override;
    // Stops following configuration and resource updates.
    void Dispose();

    // The name of the package the patterns came from; none before one loaded.
    const std::optional<std::string>& ConfigName() const { return _configName; }
    const std::optional<StartConditionsData>& LoadedData() const { return _data; }

    // The patterns in a package's bytes; a failure carries the message that
    // TryToParseConfig reports.
    static Base::Result<StartConditionsData, StartConditionsParseFailure>
    Parse(std::span<const std::uint8_t> package, Platform::IGameErrorsAndExceptionsAnalyticsSender& errors);
    // Parse, with a failure reported as a handled exception (source
    // "StartConditionsManager", object "data").
    static std::optional<StartConditionsData>
    TryToParseConfig(std::span<const std::uint8_t> package,
                     Platform::IGameErrorsAndExceptionsAnalyticsSender& errors);

private:
    void RequestConfigIfIdChanged(bool force);
    void StartUpdate();
    static Core::Tasks::Task<> Update(std::shared_ptr<StartConditionsManager*> self,
                                      std::shared_ptr<Net::IResourceProviderFacade> provider,
                                      Core::Tasks::CancellationToken token);

    Services _services;
    std::optional<std::string> _remoteConfigPathCached;
    std::optional<std::string> _configName;
    std::optional<StartConditionsData> _data;
    Base::Subscription _configUpdated;
    Base::Subscription _resourceUpdated;
    std::shared_ptr<StartConditionsManager*> _self;
};

} // namespace Corvane::Tallyrun::Gameplay
