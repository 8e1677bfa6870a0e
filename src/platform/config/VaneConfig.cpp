#include "platform/config/VaneConfig.h"

#include "core/engine/RoutineManager.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/Gamehost.h"
#include "engine/Application.h"
#include "platform/api/CorvaneAnalytics.h"
#include "platform/api/VaneInitializationException.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/VaneDispatcher.h"
#include "platform/bridge/WrapperContext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Corvane::Platform {

namespace {

constexpr std::string_view Tag = "[config]";
constexpr std::string_view Source = "[config]";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

std::string InvariantNumber(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        return value.is_number_unsigned() ? std::to_string(value.get<std::uint64_t>())
                                          : std::to_string(value.get<std::int64_t>());
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value.get<double>());
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        c = c == 'e' ? 'E' : c;
    }
    return text;
}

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

void ConfigTimeoutHandler::Start(float timeoutSeconds) {
    Utils::RoutineManager* host =
        Engine::Gamehost::CurrentOrNull() ? Utils::RoutineManager::Instance() : nullptr;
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
    if (raise) {
        _timeoutReached.Invoke();
    }
}

ConfigDataUpdaterAndroid::~ConfigDataUpdaterAndroid() {
    VaneDispatcher::UnregisterListener(this);
}

void ConfigDataUpdaterAndroid::OnInitialize() {
    VaneDispatcher::RegisterListener(this, [this](const std::string& message, const std::string& data) {
        if (message != "CConfigReceived") {
            return;
        }
        std::string config;
        const nlohmann::json json = nlohmann::json::parse(data, nullptr, false);
        if (!json.is_discarded() && json.is_object()) {
            if (const auto member = json.find("config"); member != json.end() && member->is_string()) {
                config = member->get<std::string>();
            }
        }
        OnDataReceived(config);
    });
    AndroidInvoker::CallStatic(AndroidModule::Config, "ConfigInit", Tag);
}

VaneConfig::VaneConfig(std::string appVersion)
    : _appVersion(std::move(appVersion)), _implementation(std::make_unique<ConfigDataUpdaterAndroid>()),
      _timeoutHandler(std::make_shared<ConfigTimeoutHandler>()) {}

std::shared_ptr<VaneConfig> VaneConfig::Create() {
    return Create(Engine::Application::version());
}

std::shared_ptr<VaneConfig> VaneConfig::Create(std::string appVersion) {
    std::shared_ptr<VaneConfig> config(new VaneConfig(std::move(appVersion)));
    WrapperContext::Bind<IConfigController>(config);
    WrapperContext::Bind<ConfigTimeoutHandler>(config->_timeoutHandler);
    config->_timeoutSubscription =
        config->_timeoutHandler->TimeoutReached().Subscribe([raw = config.get()] { raw->OnTimeout(); });
    config->_timeoutHandler->Start(UpdateTimeout);
    return config;
}

VaneConfig::~VaneConfig() {
    *_alive = false;
}

void VaneConfig::OnInitialize() {
    _implementation->Initialize([this](const std::string& json) { OnConfigUpdated(json); });
}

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
        const std::lock_guard lock(_mutex);
        _configJson = parsed ? std::optional<std::string>(configJson) : std::nullopt;
        _config = parsed;
    }
    const std::shared_ptr<const nlohmann::json> document = Document();
    if (document) {
        if (const nlohmann::json* version = Find(*document, VersionKey)) {
            const Conversion<ConfigText> text = ToText(*version);
            if (!text) {
                CorvaneAnalytics::WrappersException(Source, text.Error().reason, VersionKey,
                                                    text.Error().message);
            } else if (*text && **text == _appVersion) {
                _timeoutHandler->Stop();
            }
        }
    }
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

void VaneConfig::OnTimeout() {
    _timeoutSubscription.Reset();
    InvokeConfigUpdate();
}

void VaneConfig::InvokeConfigUpdate() {
    {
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
            SetInitialized();
            _ready.store(true);
        }
    }
    _configUpdated.Invoke();
}

bool VaneConfig::IsConfigLoaded() {
    bool loaded = false;
    {
        const std::lock_guard lock(_mutex);
        loaded = _isConfigLoaded;
    }
    return loaded && _timeoutHandler->IsFinished();
}

std::optional<std::string> VaneConfig::GetParamDictionaryJson() {
    const std::lock_guard lock(_mutex);
    return _configJson;
}

std::shared_ptr<const nlohmann::json> VaneConfig::Document() const {
    const std::lock_guard lock(_mutex);
    return _config;
}

const nlohmann::json* VaneConfig::Find(const nlohmann::json& document, std::string_view key) const {
    const auto member = document.find(key);
    return member == document.end() ? nullptr : &*member;
}

void VaneConfig::CheckInitialized() const {
    if (!_ready.load()) {
        throw VaneInitializationException("Wait for ConfigUpdated event");
    }
}

VaneConfig::Conversion<std::int32_t> VaneConfig::ToInt(const nlohmann::json& value) {
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(Max)) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= Min && number <= Max) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value.is_number_float()) {
        // Halves go to the even neighbour, as the default rounding mode does.
        const double rounded = std::nearbyint(value.get<double>());
        if (rounded >= Min && rounded <= Max) {
            return static_cast<std::int32_t>(rounded);
        }
    } else if (value.is_string()) {
        std::string_view text = Trim(value.get_ref<const std::string&>());
        if (!text.empty() && text.front() == '+') {
            text.remove_prefix(1);
        }
        std::int32_t number = 0;
        const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (!text.empty() && code == std::errc() && end == text.data() + text.size()) {
            return number;
        }
        return Base::Fail(HandledExceptionReason::parse_error,
                          "Could not convert string to integer: " + value.get<std::string>() + ".");
    }
    return Base::Fail(HandledExceptionReason::parse_error,
                      "Could not convert " + value.dump() + " to an integer.");
}

VaneConfig::Conversion<float> VaneConfig::ToFloat(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return value.get<bool>() ? 1.0F : 0.0F;
    }
    if (value.is_number()) {
        return value.get<float>();
    }
    if (value.is_string()) {
        std::string text(Trim(value.get_ref<const std::string&>()));
        std::erase(text, ',');
        if (!text.empty() && text.front() == '+') {
            text.erase(0, 1);
        }
        float number = 0;
        const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (!text.empty() && code == std::errc() && end == text.data() + text.size()) {
            return number;
        }
        return Base::Fail(HandledExceptionReason::parse_error,
                          "Could not convert string to float: " + value.get<std::string>() + ".");
    }
    return Base::Fail(HandledExceptionReason::parse_error,
                      "Could not convert " + value.dump() + " to a float.");
}

VaneConfig::Conversion<ConfigText> VaneConfig::ToText(const nlohmann::json& value) {
    if (value.is_string()) {
        return ConfigText(value.get<std::string>());
    }
    if (value.is_number()) {
        return ConfigText(InvariantNumber(value));
    }
    if (value.is_boolean()) {
        return ConfigText(value.get<bool>() ? "True" : "False");
    }
    if (value.is_null()) {
        return ConfigText();
    }
    return Base::Fail(HandledExceptionReason::parse_error,
                      "Unexpected character encountered while parsing value: " + value.dump().substr(0, 1) +
                          ".");
}

void VaneConfig::Merge(nlohmann::json& target, const nlohmann::json& configured) {
    for (const auto& [name, value] : configured.items()) {
        const auto existing = target.find(name);
        if (existing == target.end()) {
            target[name] = value;
        } else if (value.is_null()) {
            continue;
        } else if (existing->is_object() && value.is_object()) {
            Merge(*existing, value);
        } else if (existing->is_array() && value.is_array()) {
            for (const nlohmann::json& item : value) {
                if (std::find(existing->begin(), existing->end(), item) == existing->end()) {
                    existing->push_back(item);
                }
            }
        } else {
            *existing = value;
        }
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
    return Converted<std::int32_t>(key, &ToInt);
}

std::optional<float> VaneConfig::TryGetFloat(std::string_view key) {
    return Converted<float>(key, &ToFloat);
}

std::optional<ConfigText> VaneConfig::TryGetText(std::string_view key) {
    return Converted<ConfigText>(key, &ToText);
}

VaneConfig::Conversion<nlohmann::json> VaneConfig::ToRecord(const nlohmann::json& value) {
    if (value.is_object() || value.is_null()) {
        return value;
    }
    return Base::Fail(HandledExceptionReason::parse_error, "Cannot read " + value.dump() + " as a record.");
}

std::optional<nlohmann::json> VaneConfig::TryGetObject(std::string_view key) {
    return Converted<nlohmann::json>(key, &ToRecord);
}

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
    nlohmann::json merged = defaultValue.is_null() ? nlohmann::json::object() : defaultValue;
    Merge(merged, *value);
    return merged;
}

} // namespace Corvane::Platform
