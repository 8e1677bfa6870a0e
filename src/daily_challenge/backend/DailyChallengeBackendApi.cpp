#include "daily_challenge/backend/DailyChallengeBackendApi.h"

#include "base/EnumNames.h"
#include "base/TypeName.h"
#include "core/api/IVaneAppController.h"
#include "core/data/RegularFile.h"
#include "core/log/Logging.h"
#include "core/runtime/CTime.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/Yield.h"
#include "daily_challenge/content/cache/Validator.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "engine/web/WebRequest.h"
#include "net/OwnedBufferRequest.h"
#include "net/cgas/IRequestsHeadersProvider.h"
#include "platform/api/IVaneAbController.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <typeinfo>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

using DateTimeExtensions::FromUnixTimestamp;
using Net::CNetworkRequestFailedReason;
using Net::CNetworkRequestFailedResult;
using Net::CNetworkRequestSucceedResult;

namespace {

bool HasControlCharacter(std::string_view value) {
    return std::ranges::any_of(value,
                               [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : ",") + part;
    }
    return joined;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const std::string* FindHeader(const Net::ResponseHeaders& headers, std::string_view name) {
    const std::string wanted = Lower(std::string(name));
    for (const auto& [key, value] : headers) {
        if (Lower(key) == wanted) {
            return &value;
        }
    }
    return nullptr;
}

Core::Tasks::Task<void> AnswerNextDrain(std::function<void()> answer) {
    co_await Core::Tasks::Yield();
    answer();
}

} // namespace

DailyChallengeBackendApi::DailyChallengeBackendApi(Services services) : _services(services) {}

std::string DailyChallengeBackendApi::MonthYear(std::uint32_t stamp) {
    const Core::DateTime date = FromUnixTimestamp(stamp);
    return std::to_string(date.Month()) + "_" + std::to_string(date.Year());
}

std::string DailyChallengeBackendApi::JoinUrl(const std::string& base, const std::string& path) {
    const bool baseSlash = !base.empty() && base.back() == '/';
    const bool pathSlash = !path.empty() && path.front() == '/';
    if (baseSlash && pathSlash) {
        return base + path.substr(1);
    }
    return baseSlash || pathSlash ? base + path : base + "/" + path;
}

std::uint32_t DailyChallengeBackendApi::ServerTime(const Net::ResponseHeaders& headers) {
    const std::string* text = FindHeader(headers, "X-Vane-Time");
    std::uint32_t seconds = 0;
    if (text == nullptr || text->empty()) {
        return 0;
    }
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), seconds);
    return error == std::errc() && end == text->data() + text->size() ? seconds : 0;
}

void DailyChallengeBackendApi::AddHeader(Net::RequestHeaders& headers, const char* name, std::string value) {
    if (HasControlCharacter(value)) {
        Log::Write(Log::LogType::Warning, std::string("[dailychallenge] header \"") + name +
                                              "\" left out: its value holds a control character");
        return;
    }
    headers.emplace_back(name, std::move(value));
}

std::optional<std::string> DailyChallengeBackendApi::UserAgent(const std::string& appVersion) {
    try {
        return _services.App.Caid() + "/" + appVersion;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Net::RequestHeaders DailyChallengeBackendApi::GetContentHeaders(const std::string& appVersion,
                                                                const std::string& configHash,
                                                                std::uint32_t fromDate,
                                                                std::uint32_t toDate) {
    Net::RequestHeaders headers;
    AddHeader(headers, "x-vane-from", MonthYear(fromDate));
    AddHeader(headers, "x-vane-to", MonthYear(toDate));
    AddHeader(headers, "x-vane-status", "published");
    AddHeader(headers, "Content-Type", "application/octet-stream");
    AddHeader(headers, "x-vane-platform", "android");
    AddHeader(headers, "x-vane-ram", std::to_string(_services.Device.RAM()));
    AddHeader(headers, "x-vane-caid", std::to_string(_services.Settings.AppId));
    AddHeader(headers, "x-vane-cuid", _services.App.Cuid());
    AddHeader(headers, "x-vane-app-version", appVersion);
    AddHeader(headers, "x-vane-module-version", ModuleVersion);
    AddHeader(headers, "x-vane-screen-resolution", _services.Device.ScreenResolution());
    if (!configHash.empty()) {
        AddHeader(headers, "If-None-Match", configHash);
    }
    try {
        AddHeader(headers, "x-vane-ab", Joined(_services.Ab.ActualGroups()));
    } catch (const std::exception&) {
    }
    if (std::optional<std::string> agent = UserAgent(appVersion)) {
        AddHeader(headers, "user-agent", std::move(*agent));
    }
    return headers;
}

Net::RequestHeaders DailyChallengeBackendApi::GetResourceHeaders(const std::string& appVersion) {
    Net::RequestHeaders headers;
    AddHeader(headers, "keep-alive",
              "timeout=" + std::to_string(_services.Settings.RequestTimeoutContent) + ", max=1000");
    if (std::optional<std::string> agent = UserAgent(appVersion)) {
        AddHeader(headers, "user-agent", std::move(*agent));
    }
    return headers;
}

std::variant<DailyChallengeBackendApi::ParsedContent, std::shared_ptr<Core::IFallbackData>>
DailyChallengeBackendApi::TryParseContent(const CNetworkRequestSucceedResult& result, bool useCustomCvr) {
    const std::string* etag = FindHeader(result.ResponseHeaders, "x-vane-etag");
    const std::vector<std::uint8_t> body =
        result.DownloadHandler ? result.DownloadHandler->data() : std::vector<std::uint8_t>();
    try {
        auto read = DailyChallengeSerializer().TryDeserialize<DailyChallengeBackendResponseModel>(body);
        if (read) {
            auto response = std::make_shared<DailyChallengeBackendResponseModel>(std::move(*read));
            if (Validator::ValidateBackendResponse(response.get(), useCustomCvr)) {
                response->PrepareDictionary();
                return ParsedContent{std::move(response), etag ? *etag : std::string()};
            }
            return std::make_shared<Core::ExceptionFallbackData>();
        }
        if (body.empty()) {
            return std::make_shared<Core::ExceptionFallbackData>();
        }
        DailyChallengeAnalytics::Error(ErrorType::dc_content, ErrorCode::CantParseContent,
                                       "InvalidDataException::" + std::string(body.begin(), body.end()));
        return std::make_shared<Core::ExceptionFallbackData>();
    } catch (const std::exception& e) {
        DailyChallengeAnalytics::Error(ErrorType::dc_content, ErrorCode::CantParseContent,
                                       Base::TypeName(typeid(e)) +
                                           "::" + std::string(body.begin(), body.end()));
        return std::make_shared<Core::ExceptionFallbackData>(std::current_exception());
    }
}

void DailyChallengeBackendApi::RequestContent(const std::optional<std::string>& url,
                                              const std::string& configHash, const std::string& appVersion,
                                              std::uint32_t fromDate, std::uint32_t toDate,
                                              FallbackHandler onError, FallbackHandler,
                                              ConfigRequestResult onComplete) {
    if (!url || url->empty()) {
        if (!_loggedNoEndpoint) {
            _loggedNoEndpoint = true;
            Log::Write(Log::LogType::Log,
                       "[dailychallenge] no content service link: the shipped packs are used");
        }
        if (onError) {
            onError(std::make_shared<Core::ServerFallbackData>("", -1, "Undefined"));
        }
        return;
    }
    const std::string requestUrl = JoinUrl(*url, ContentPath);
    const Core::DateTime sent = Core::CTime::Now();
    const Core::DateTime from = FromUnixTimestamp(fromDate);
    const Core::DateTime to = FromUnixTimestamp(toDate);
    const bool useCustomCvr = _services.Settings.UseCustomCvr;
    auto onSuccess = [from, to, configHash, useCustomCvr, onError,
                      onComplete](const CNetworkRequestSucceedResult& result) {
        DailyChallengeAnalytics::DownloadCatalogFinish(from, to, true, "");
        const std::uint32_t serverTime = ServerTime(result.ResponseHeaders);
        if (result.ResponseCode == 304) {
            if (onComplete) {
                onComplete(nullptr, serverTime, configHash);
            }
            return;
        }
        auto parsed = TryParseContent(result, useCustomCvr);
        if (auto* failure = std::get_if<std::shared_ptr<Core::IFallbackData>>(&parsed)) {
            if (onError) {
                onError(*failure);
            }
            return;
        }
        ParsedContent& content = std::get<ParsedContent>(parsed);
        if (onComplete) {
            onComplete(std::move(content.Response), serverTime, content.Hash);
        }
    };
    auto onFailed = [from, to, requestUrl, sent, onError](const CNetworkRequestFailedResult& result) {
        const std::string reason(Base::NameOf(result.Reason));
        DailyChallengeAnalytics::DownloadCatalogFinish(from, to, false, reason);
        if (onError) {
            const auto seconds = static_cast<int>((Core::CTime::Now() - sent).TotalSeconds());
            onError(std::make_shared<Core::ServerFallbackData>(
                requestUrl, static_cast<int>(result.ResponseCode), reason, seconds));
        }
    };
    _services.Network.Get(Net::OwnedBufferRequest(
        _alive, requestUrl, GetContentHeaders(appVersion, configHash, fromDate, toDate), std::nullopt,
        static_cast<float>(_services.Settings.RequestTimeoutContent), std::move(onSuccess),
        std::move(onFailed), true));
}

void DailyChallengeBackendApi::RequestResource(const std::string& url, const std::string& appVersion,
                                               SuccessHandler onSuccess, FailureHandler onFailed) {
    _services.Network.Get(
        Net::OwnedBufferRequest(_alive, url, GetResourceHeaders(appVersion), std::nullopt,
                                static_cast<float>(_services.Settings.RequestTimeoutContent),
                                std::move(onSuccess), std::move(onFailed), true));
}

void DailyChallengeBackendApi::RequestLocalResource(const std::string& path, SuccessHandler onSuccess,
                                                    FailureHandler onFailed) {
    std::weak_ptr<int> alive = _alive;
    auto bytes = DataManagement::RegularFile::TryReadAll(path, DataManagement::RegularFile::Limits::Package,
                                                         DataManagement::RegularFile::Links::Follow);
    std::optional<std::vector<std::uint8_t>> read;
    if (bytes) {
        read = std::move(*bytes);
    }
    Core::Tasks::Forget(AnswerNextDrain([alive, path, read = std::move(read), onSuccess, onFailed]() mutable {
        if (alive.expired()) {
            return;
        }
        if (!read) {
            if (onFailed) {
                onFailed(CNetworkRequestFailedResult(CNetworkRequestFailedReason::Undefined, -1, path));
            }
            return;
        }
        CNetworkRequestSucceedResult result;
        result.Url = path;
        result.ResponseCode = 200;
        auto handler = std::make_shared<Engine::DownloadHandlerBuffer>();
        handler->ReceiveData(*read);
        result.DownloadHandler = std::move(handler);
        if (onSuccess) {
            onSuccess(result);
        }
    }));
}

} // namespace Corvane::Tallyrun::DailyChallenge
