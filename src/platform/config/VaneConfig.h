#pragma once

#include "base/Result.h"
#include "base/Subscription.h"
#include "core/api/CorvaneAnalytics.h"
#include "core/di/CInitializeBase.h"
#include "engine/Routine.h"
#include "platform/bridge/DataUpdater.h"
#include "platform/config_values/ConfigValues.h"
#include "session/api/platform/IConfigController.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Corvane::Utils {
class RoutineManager;
}

namespace Corvane::Platform {

// Waits 3 seconds of real (unscaled) time on the routine host it is given,
// then raises TimeoutReached once. Stop ends the wait without raising.
class ConfigTimeoutHandler : public Core::Bindable {
public:
    ~ConfigTimeoutHandler() override;
    Base::Event<>& TimeoutReached() { return _timeoutReached; }
    bool IsFinished() const;
    // Without a routine host (no running engine) there is no frame loop to
    // wait on, and the wait counts as over at once.
    void Start(float timeoutSeconds, Utils::RoutineManager* host);
    void Stop();

private:
    void Finish(bool raise);

    mutable std::mutex _mutex;
    bool _isFinished = false;
    std::shared_ptr<std::atomic<bool>> _pending;
    Engine::Coroutine _routine;
    Base::Event<> _timeoutReached;
};

// Listens for "CConfigReceived" and starts the configuration plugin.
class ConfigDataUpdaterAndroid final : public DataUpdater {
public:
    ~ConfigDataUpdaterAndroid() override;

protected:
    void OnInitialize() override;
};

// Remote configuration. It counts as loaded once a configuration has come
// and either it was made for the running app version or 3 seconds have
// passed since the module was made; from then on every configuration is
// taken at once. ConfigUpdated is raised on the main thread.
class VaneConfig final : public Core::CInitializeBase, public IConfigController {
public:
    static constexpr std::string_view VersionKey = "config_app_version";
    static constexpr float UpdateTimeout = 3;

    // Binds itself and its time-out handler in the wrappers' context and
    // starts the wait on `routines` (null: the wait is over at once).
    static std::shared_ptr<VaneConfig> Create(std::string appVersion, Utils::RoutineManager* routines);
    static std::shared_ptr<VaneConfig> Create(Utils::RoutineManager* routines);
    ~VaneConfig() override;

    bool IsInitialized() const override { return CInitializeBase::IsInitialized(); }
    Core::CInitializedEvent& Initialized() override { return CInitializeBase::Initialized(); }
    void Initialize() override { CInitializeBase::Initialize(); }

    Base::Event<>& ConfigUpdated() override { return _configUpdated; }
    std::optional<std::int32_t> TryGetInt(std::string_view key) override;
    std::optional<float> TryGetFloat(std::string_view key) override;
    std::optional<ConfigText> TryGetText(std::string_view key) override;
    std::optional<nlohmann::json> TryGetObject(std::string_view key) override;
    std::optional<nlohmann::json> TryGetMergedValue(std::string_view key,
                                                    const nlohmann::json& defaultValue) override;
    bool IsConfigLoaded() override;
    std::optional<std::string> GetParamDictionaryJson() override;

    // The conversion rules of the lookups (platform/config_values/).
    template <typename T> using Conversion = ConfigValues::Conversion<T>;

    // What a configuration message brings (the delivering thread).
    void OnConfigUpdated(const std::string& configJson);

protected:
    explicit VaneConfig(std::string appVersion);
    void OnInitialize() override;

private:
    std::shared_ptr<const nlohmann::json> Document() const;
    const nlohmann::json* Find(const nlohmann::json& document, std::string_view key) const;
    void CheckInitialized() const;
    // The key's value converted, or none (absent, or reported as a
    // parse_error naming the key).
    template <typename T>
    std::optional<T> Converted(std::string_view key, Conversion<T> (*convert)(const nlohmann::json&));
    void OnTimeout();
    // Marks the module initialised once and raises ConfigUpdated when both
    // a configuration and the end of the wait are there (main thread).
    void InvokeConfigUpdate();

    std::string _appVersion;
    std::unique_ptr<DataUpdater> _implementation;
    std::shared_ptr<ConfigTimeoutHandler> _timeoutHandler;
    Base::Subscription _timeoutSubscription;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    mutable std::mutex _mutex;
    bool _isConfigLoaded = false;
    std::optional<std::string> _configJson;
    std::shared_ptr<const nlohmann::json> _config;
    std::mutex _takeMutex;
    std::atomic<bool> _ready{false};
    Base::Event<> _configUpdated;
};

} // namespace Corvane::Platform
