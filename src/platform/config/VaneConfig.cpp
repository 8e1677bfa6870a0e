/*
 * Receives the remote configuration from the native plugin, keeps the latest document and answers
 * typed lookups from it. A message passes from the updater to OnConfigUpdated, which stores it on
 * the delivering thread and queues a main-thread task. That task and the time-out both end in
 * InvokeConfigUpdate, which raises the event only when a message has come and the wait is over.
 * Create starts the wait, while the plugin starts only with Initialize. _mutex guards the stored
 * document and the loaded mark.
 */
#include "platform/config/VaneConfig.h"

#include "core/api/CorvaneAnalytics.h"
#include "core/json/LimitedJson.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/Application.h"
#include "engine/Gamehost.h"
#include "engine/core/RoutineManager.h"
#include "platform/api/VaneInitializationException.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/VaneDispatcher.h"
#include "platform/bridge/WrapperContext.h"

#include <nlohmann/json.hpp>

namespace Corvane::Platform {

namespace {

constexpr std::string_view ConfigTag = "[config]";
constexpr std::string_view Source = "[config]";

// The parameters are taken by value so that the coroutine frame owns them across the wait. The
// shared flag outlives the handler: once it is cleared, the routine wakes up and ends without
// calling `done`.
Engine::Routine WaitRealtime(float seconds, std::shared_ptr<std::atomic<bool>> pending,
                             std::function<void()> done) {
    co_yield Engine::WaitForSecondsRealtime{seconds};
    if (*pending) {
        done();
    }
}

} // namespace

ConfigTimeoutHandler::~ConfigTimeoutHandler() {
    const std::lock_guard lock(_mutex);
    if (_pending) {
        *_pending = false;
    }
}

bool ConfigTimeoutHandler::IsFinished() const {
    const std::lock_guard lock(_mutex);
    return _isFinished;
}

// Subscribers must be in place before this call, because without a host the event is raised from
// inside it.
void ConfigTimeoutHandler::Start(float timeoutSeconds, Utils::RoutineManager* host) {
    if (!host) {
        Finish(true);
        return;
    }
    auto pending = std::make_shared<std::atomic<bool>>(true);
    {
        const std::lock_guard lock(_mutex);
        _pending = pending;
    }
    _routine = host->StartCor(WaitRealtime(timeoutSeconds, pending, [this] { Finish(true); }));
}

void ConfigTimeoutHandler::Stop() {
    Finish(false);
}

// Whichever of Stop and the time-out comes first sets _isFinished, and the other then returns
// early, so the event is raised at most once.
void ConfigTimeoutHandler::Finish(bool raise) {
    {
        const std::lock_guard lock(_mutex);
        if (_pending) {
            *_pending = false;
        }
        if (_isFinished) {
            return;
        }
        _isFinished = true;
    }
    // Raised after the lock is released and the mark is set: the listener leads to
    // InvokeConfigUpdate, which calls IsFinished. That call takes the same non-recursive mutex and
    // must already see true.
    if (raise) {
        _timeoutReached.Invoke();
    }
}

ConfigDataUpdaterAndroid::~ConfigDataUpdaterAndroid() {
    // Takes the lock under which messages are delivered, so a delivery running on another thread
    // ends before the captured `this` goes away.
    VaneDispatcher::UnregisterListener(this);
}

// The listener is registered before "ConfigInit" is called, so an answer that comes at once still
// finds it.
void ConfigDataUpdaterAndroid::OnInitialize() {
    VaneDispatcher::RegisterListener(this, [this](const std::string& message, const std::string& data) {
        if (message != "CConfigReceived") {
            return;
        }
        // Stays empty when the data is not a JSON object or its "config" member is absent or not a
        // string. OnConfigUpdated reports an empty text as no_data.
        std::string config;
        const nlohmann::json json = Json::ParseLimited(data);
        if (!json.is_discarded() && json.is_object()) {
            if (const auto member = json.find("config"); member != json.end() && member->is_string()) {
                config = member->get<std::string>();
            }
        }
        OnDataReceived(config);
    });
    AndroidInvoker::CallStatic(AndroidModule::Config, "ConfigInit", ConfigTag);
}

VaneConfig::VaneConfig(std::string appVersion)
    : _appVersion(std::move(appVersion)), _implementation(std::make_unique<ConfigDataUpdaterAndroid>()),
      _timeoutHandler(std::make_shared<ConfigTimeoutHandler>()) {}

std::shared_ptr<VaneConfig> VaneConfig::Create(Utils::RoutineManager* routines) {
    return Create(Engine::Application::version(), routines);
}

std::shared_ptr<VaneConfig> VaneConfig::Create(std::string appVersion, Utils::RoutineManager* routines) {
    std::shared_ptr<VaneConfig> config(new VaneConfig(std::move(appVersion)));
    WrapperContext::Bind<IConfigController>(config);
    WrapperContext::Bind<ConfigTimeoutHandler>(config->_timeoutHandler);
    // Subscribed before Start, which may raise the event at once. The pointer is raw because a
    // shared one would make the module own itself through its own handler.
    config->_timeoutSubscription =
        config->_timeoutHandler->TimeoutReached().Subscribe([raw = config.get()] { raw->OnTimeout(); });
    config->_timeoutHandler->Start(UpdateTimeout, routines);
    return config;
}

// Tasks still queued for the main thread hold a copy of this flag and check it before they use the
// module.
VaneConfig::~VaneConfig() {
    *_alive = false;
}

void VaneConfig::OnInitialize() {
    _implementation->Initialize([this](const std::string& json) { OnConfigUpdated(json); });
}

// Replaces the stored configuration, even with nothing when the text is empty or unreadable; the
// previous one is not kept as a fallback.
void VaneConfig::OnConfigUpdated(const std::string& configJson) {
    if (configJson.empty()) {
        CorvaneAnalytics::WrappersException(Source, HandledExceptionReason::no_data, std::nullopt,
                                            "empty config json from module");
        const std::lock_guard lock(_mutex);
        _config.reset();
        _configJson.reset();
    } else {
        std::shared_ptr<const nlohmann::json> parsed;
        std::string error;
        try {
            // Checked on the raw text, before the parser builds a tree from it.
            if (Json::NestsDeeperThan(configJson)) {
                throw std::runtime_error("The configuration nests deeper than " +
                                         std::to_string(Json::MaxDepth) + " levels.");
            }
            auto document = std::make_shared<nlohmann::json>(nlohmann::json::parse(configJson));
            if (!document->is_object()) {
                throw std::runtime_error("The configuration is not a JSON object.");
            }
            parsed = std::move(document);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (!parsed) {
            CorvaneAnalytics::WrappersException(Source, HandledExceptionReason::parse_error, "_configJson",
                                                error);
        }
        // Parsing is done by now, so readers wait only for the swap. Text and document change
        // under one lock, and text that failed to parse is never handed out.
        const std::lock_guard lock(_mutex);
        _configJson = parsed ? std::optional<std::string>(configJson) : std::nullopt;
        _config = parsed;
    }
    const std::shared_ptr<const nlohmann::json> document = Document();
    if (document) {
        if (const nlohmann::json* version = Find(*document, VersionKey)) {
            const Conversion<ConfigText> text = ConfigValues::ToText(*version);
            if (!text) {
                // A record or list as the version is reported; a null converts to an empty text
                // and simply does not match.
                CorvaneAnalytics::WrappersException(Source, text.Error().reason, VersionKey,
                                                    text.Error().message);
            } else if (*text && **text == _appVersion) {
                // For app version "2.4.0", a configuration marked "2.4.0" that comes after one
                // second ends the wait there. One marked "2.3.0" is stored too, but its event
                // waits for the full 3 seconds. Stop raises nothing itself; the task queued below
                // does.
                _timeoutHandler->Stop();
            }
        }
    }
    // Empty and unreadable texts get here too and count as an answer: the event is still raised,
    // and the lookups then find nothing.
    std::shared_ptr<bool> alive = _alive;
    // The loaded mark is set on the main thread, where the time-out runs
    // too, so a message that meets the end of the wait is taken once.
    Core::GamehostMainThreadDispatcher::EnqueueStatic([this, alive] {
        if (*alive) {
            {
                const std::lock_guard lock(_mutex);
                _isConfigLoaded = true;
            }
            InvokeConfigUpdate();
        }
    });
}

// When no message has come yet, the call below returns without raising, and the first message to
// arrive later raises the event itself.
void VaneConfig::OnTimeout() {
    _timeoutSubscription.Reset();
    InvokeConfigUpdate();
}

void VaneConfig::InvokeConfigUpdate() {
    {
        // Makes the check and the one-time initialisation a single step. It is released before
        // ConfigUpdated is raised, so listeners do not run under it.
        const std::lock_guard take(_takeMutex);
        {
            const std::lock_guard lock(_mutex);
            if (!_isConfigLoaded) {
                return;
            }
        }
        if (!_timeoutHandler->IsFinished()) {
            return;
        }
        if (!IsInitialized()) {
            // Before the event: its listeners read the configuration.
            _ready.store(true);
            SetInitialized();
        }
    }
    _configUpdated.Invoke();
}

// _mutex is released before the handler is asked, so the two classes' locks are never nested here.
bool VaneConfig::IsConfigLoaded() {
    bool loaded = false;
    {
        const std::lock_guard lock(_mutex);
        loaded = _isConfigLoaded;
    }
    return loaded && _timeoutHandler->IsFinished();
}

// Unlike the typed lookups, this does not throw before the first event; it gives none until a
// readable configuration is stored.
std::optional<std::string> VaneConfig::GetParamDictionaryJson() {
    const std::lock_guard lock(_mutex);
    return _configJson;
}

// Hands out a shared snapshot: a new message replaces the pointer and leaves the document a reader
// already holds unchanged.
std::shared_ptr<const nlohmann::json> VaneConfig::Document() const {
    const std::lock_guard lock(_mutex);
    return _config;
}

// The result points into `document`, so the caller must keep its snapshot for as long as it uses
// the value.
const nlohmann::json* VaneConfig::Find(const nlohmann::json& document, std::string_view key) const {
    const auto member = document.find(key);
    return member == document.end() ? nullptr : &*member;
}

void VaneConfig::CheckInitialized() const {
    if (!_ready.load()) {
        throw VaneInitializationException("Wait for ConfigUpdated event");
    }
}

template <typename T>
std::optional<T> VaneConfig::Converted(std::string_view key,
                                       Conversion<T> (*convert)(const nlohmann::json&)) {
    CheckInitialized();
    const std::shared_ptr<const nlohmann::json> document = Document();
    const nlohmann::json* value = document ? Find(*document, key) : nullptr;
    if (!value) {
        return std::nullopt;
    }
    Conversion<T> converted = convert(*value);
    if (!converted) {
        CorvaneAnalytics::WrappersException(Source, converted.Error().reason, key, converted.Error().message);
        return std::nullopt;
    }
    return std::move(*converted);
}

std::optional<std::int32_t> VaneConfig::TryGetInt(std::string_view key) {
    return Converted<std::int32_t>(key, &ConfigValues::ToInt);
}

std::optional<float> VaneConfig::TryGetFloat(std::string_view key) {
    return Converted<float>(key, &ConfigValues::ToFloat);
}

std::optional<ConfigText> VaneConfig::TryGetText(std::string_view key) {
    return Converted<ConfigText>(key, &ConfigValues::ToText);
}

std::optional<nlohmann::json> VaneConfig::TryGetObject(std::string_view key) {
    return Converted<nlohmann::json>(key, &ConfigValues::ToRecord);
}

// An absent value or one that is not a record gives none without a report; only an unusable
// default is reported.
std::optional<nlohmann::json> VaneConfig::TryGetMergedValue(std::string_view key,
                                                            const nlohmann::json& defaultValue) {
    CheckInitialized();
    const std::shared_ptr<const nlohmann::json> document = Document();
    const nlohmann::json* value = document ? Find(*document, key) : nullptr;
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    if (!defaultValue.is_object() && !defaultValue.is_null()) {
        CorvaneAnalytics::WrappersException(Source, HandledExceptionReason::parse_error, key,
                                            "The default value is not a record.");
        return std::nullopt;
    }
    // Works on a copy, so the caller's default stays as it was. A null default starts from an
    // empty record, and the result is then the configured one.
    nlohmann::json merged = defaultValue.is_null() ? nlohmann::json::object() : defaultValue;
    ConfigValues::Merge(merged, *value);
    return merged;
}

} // namespace Corvane::Platform
