/*
 * Keeps one package of weighted start patterns loaded and hands out a pattern for a new field of a
 * default game. A configuration change registers the package again when its remote path differs, a
 * resource update starts a cancellable load, and the parsed result replaces what GetPatternInfo
 * draws from. Parsing runs in two passes, JSON shape first and pattern rules second, and one bad
 * entry refuses the whole package. The load reaches the manager through a shared slot that Dispose
 * clears.
 */
#include "session/seeds/StartConditionsManager.h"

#include "base/NullObject.h"
#include "core/api/NoGameErrors.h"
#include "core/async/AsyncOperationManager.h"
#include "core/data/RequiredArgument.h"
#include "session/seeds/ResourceNames.h"
#include "storage/packages/ContentFileReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Gameplay {

namespace {

using Failure = StartConditionsParseFailure;
using DataManagement::RequiredArgument;

constexpr const char* ReportSource = "StartConditionsManager";

Base::Result<StartConditionsData, Failure> FromJson(const std::string& text) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return Base::Fail(Failure::InvalidJson, "Data is not a JSON object");
    }
    StartConditionsData data;
    // A missing or null "Patterns" is a valid package with no patterns, while any other non-array
    // is refused.
    const auto patterns = json.find("Patterns");
    if (patterns == json.end() || patterns->is_null()) {
        return data;
    }
    if (!patterns->is_array()) {
        return Base::Fail(Failure::InvalidJson, "Patterns is not an array");
    }
    data.Patterns.emplace();
    for (const auto& entry : *patterns) {
        if (!entry.is_object()) {
            return Base::Fail(Failure::InvalidJson, "A pattern is not an object");
        }
        StartConditionPattern pattern;
        const auto name = entry.find("Name");
        const auto weight = entry.find("Weight");
        const auto cells = entry.find("Pattern");
        // A missing field passes here, and so does a null name or cell text, but a null weight
        // does not. What is missing keeps its default: weight 0 is accepted later, while an empty
        // name or pattern is refused by CheckPatterns.
        if ((name != entry.end() && !name->is_string() && !name->is_null()) ||
            (weight != entry.end() && !weight->is_number()) ||
            (cells != entry.end() && !cells->is_string() && !cells->is_null())) {
            return Base::Fail(Failure::InvalidJson, "A pattern field has the wrong type");
        }
        if (name != entry.end() && name->is_string()) {
            pattern.Name = name->get<std::string>();
        }
        if (weight != entry.end()) {
            pattern.Weight = weight->get<float>();
        }
        if (cells != entry.end() && cells->is_string()) {
            pattern.Pattern = cells->get<std::string>();
        }
        data.Patterns->push_back(std::move(pattern));
    }
    return data;
}

std::optional<Failure> CheckPatterns(const StartConditionsData& data, std::string& message) {
    if (!data.Patterns) {
        return std::nullopt;
    }
    // Stops at the first broken rule, so `message` describes one pattern. Weight 0 and a length of
    // 256 pass, -1 and 257 do not; "0120" fails at position 2 with symbol '2'.
    for (const auto& pattern : *data.Patterns) {
        if (pattern.Name.empty()) {
            message = "Pattern has an empty name";
        } else if (pattern.Weight < 0) {
            message = "Pattern has a negative weight";
        } else if (pattern.Pattern.empty()) {
            message = "Pattern is empty";
        } else if (pattern.Pattern.size() > StartConditionsManager::MaxPatternLength) {
            message = "Pattern is longer than 256 cells";
        } else if (const auto bad = pattern.Pattern.find_first_not_of("01"); bad != std::string::npos) {
            message = fmt::format("Pattern contains invalid symbol '{}'", pattern.Pattern[bad]);
        } else {
            continue;
        }
        return Failure::InvalidPattern;
    }
    return std::nullopt;
}

} // namespace

StartConditionsManager::StartConditionsManager(Services services)
    : _services(std::move(services)), _self(std::make_shared<StartConditionsManager*>(this)) {
    RequiredArgument(_services.ResourceProvider, "IResourceProviderFacade");
    RequiredArgument(_services.Config, "IConfigController");
    RequiredArgument(_services.ExtendedParams, "ExtendedParamsProvider");
    RequiredArgument(_services.SeedsParams, "ExtendedParamsProvider");
    // Later code dereferences both without a test, so the defaults must be in place before the
    // first callback can run.
    Base::DefaultTo<Utils::RandomExtended>(_services.Random);
    Base::DefaultTo<Platform::NoGameErrors>(_services.Errors);
    _configUpdated = _services.Config->ConfigUpdated().Subscribe([this] {
        if (IsPatternEnabled()) {
            RequestConfigIfIdChanged(false);
        }
    });
    _resourceUpdated =
        _services.ResourceProvider->SubscribeResourceUpdated([this](const Net::ResourceUpdateArgs& updated) {
            if (updated.Descriptor.Id == ResourceId) {
                StartUpdate();
            }
        });
    // The first request is forced: the cached path starts as none, and with no usable remote name
    // the new path is none too, so an unforced call would take it as unchanged and not register
    // the shipped package.
    if (IsPatternEnabled()) {
        RequestConfigIfIdChanged(true);
    }
}

StartConditionsManager::~StartConditionsManager() {
    Dispose();
}

void StartConditionsManager::Dispose() {
    // A repeated call, such as the destructor's after an explicit Dispose, finds the slot cleared
    // and cancels nothing. The operation id is the same for every manager, so it would otherwise
    // hit a newer one's load.
    _configUpdated.Reset();
    _resourceUpdated.Reset();
    if (_self && *_self) {
        *_self = nullptr;
        Utils::AsyncOperationManager::CancelOperation(ResourceId);
    }
}

// Read afresh on each call, so switching off stops patterns at the next field although the package
// stays loaded.
bool StartConditionsManager::IsPatternEnabled() const {
    return _services.ExtendedParams->GetIsSeededGeneratorEnabled() &&
           _services.SeedsParams->GetIsVscEnabled();
}

void StartConditionsManager::RequestConfigIfIdChanged(bool force) {
    const auto name = Generators::ResourceNames::CheckedRemoteName(_services.SeedsParams->GetVscConfig(),
                                                                   "vsc_config", *_services.Errors);
    std::optional<std::string> remotePath;
    if (name) {
        remotePath = std::string(ResourceId) + "/" + *name + ".cvr";
    }
    // The path stands for the package: a name "winter" gives "start_conditions/winter.cvr", and
    // the same name again ends here without a new registration.
    if (!force && remotePath == _remoteConfigPathCached) {
        return;
    }
    // Copied before the path is moved into the descriptor.
    _remoteConfigPathCached = remotePath;
    Net::ResourceDescriptorV2 descriptor;
    descriptor.Id = ResourceId;
    descriptor.RemotePath = std::move(remotePath);
    descriptor.ShippedPath = BuiltInPath;
    descriptor.Validator = [errors = _services.Errors](std::span<const std::uint8_t> bytes) {
        return TryToParseConfig(bytes, *errors).has_value();
    };
    _services.ResourceProvider->RegisterResource(std::move(descriptor));
}

void StartConditionsManager::StartUpdate() {
    Utils::AsyncOperationManager::ExecuteSingle(
        [self = _self, provider = _services.ResourceProvider](Core::Tasks::CancellationToken token) {
            return Update(self, provider, std::move(token));
        },
        ResourceId, Utils::AsyncOperationManager::Mode::CancelPrevious);
}

// A coroutine of its own, so everything it uses lives in its frame rather
// than in the captures of a callable that may go first.
Core::Tasks::Task<> StartConditionsManager::Update(std::shared_ptr<StartConditionsManager*> self,
                                                   std::shared_ptr<Net::IResourceProviderFacade> provider,
                                                   Core::Tasks::CancellationToken token) {
    const std::optional<Net::LoadResult> loaded = co_await provider->Load(ResourceId, token);
    // The manager may be gone after the wait, so the slot is tested before it is followed. A load
    // that gives nothing keeps the current patterns, unlike a failed parse below, which clears
    // them.
    if (token.IsCancellationRequested() || !*self || !loaded) {
        co_return;
    }
    auto& manager = **self;
    manager._data = TryToParseConfig(loaded->Data, *manager._services.Errors);
    manager._configName = Generators::ResourceNames::NameAfterFolder(loaded->Name);
}

Base::Result<StartConditionsData, StartConditionsParseFailure>
StartConditionsManager::Parse(std::span<const std::uint8_t> package,
                              Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    const std::optional<std::string> text =
        CVR::ContentFileReader::ReadString(package, DataResourceName, errors);
    if (!text) {
        return Base::Fail(Failure::NoResource, "File does not contain resource");
    }
    auto data = FromJson(*text);
    if (!data) {
        return data;
    }
    std::string message;
    if (const auto failure = CheckPatterns(*data, message)) {
        return Base::Fail(*failure, std::move(message));
    }
    return data;
}

std::optional<StartConditionsData>
StartConditionsManager::TryToParseConfig(std::span<const std::uint8_t> package,
                                         Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    auto parsed = Parse(package, errors);
    if (parsed) {
        return std::move(parsed).Value();
    }
    errors.SendGameHandledException(ReportSource, Platform::ExceptionReason::invalid_value, DataResourceName,
                                    parsed.Error().message);
    return std::nullopt;
}

StagePattern StartConditionsManager::GetPatternInfo(GameType gameType) {
    if (!IsPatternEnabled() || !_data || !_data->Patterns || gameType != GameType::Default ||
        _data->Patterns->empty()) {
        return {};
    }
    const auto& patterns = *_data->Patterns;
    const auto weight = [&patterns](int i) { return patterns[static_cast<std::size_t>(i)].Weight; };
    const std::optional<int> index =
        _services.Random->GetWeighedRandomIndex(static_cast<int>(patterns.size()), weight);
    // The guard above makes sure there is at least one pattern, so falling back to index 0 when
    // the draw gives none stays in range.
    const auto& drawn = patterns[static_cast<std::size_t>(index.value_or(0))];
    StagePattern info;
    // The text needs no check here: `_data` is filled only through TryToParseConfig, which admits
    // nothing but 1 to 256 characters of 0 and 1.
    info.Pattern = StartConditionsPatternParser::Parse(drawn.Pattern);
    info.PatternString = drawn.Pattern;
    info.Source = _configName.value_or(std::string());
    info.Name = drawn.Name;
    info.Weight = drawn.Weight;
    return info;
}

} // namespace Corvane::Tallyrun::Gameplay
