#pragma once

#include "base/Result.h"
#include "engine/web/WebRequest.h"
#include "net/BaseServerLink.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net {

enum class ServerSettingsLoadError { Missing, Malformed };

// The list of server links. Lookups take the first link whose module name
// equals the name exactly (case-sensitive); nothing is cached.
class ServerSettingsScrObj {
public:
    static constexpr const char* AssetName = "server_settings.json";
    using LoadResult = Base::Result<std::shared_ptr<ServerSettingsScrObj>, ServerSettingsLoadError>;

    ServerSettingsScrObj() = default;
    explicit ServerSettingsScrObj(std::vector<std::shared_ptr<BaseServerLink>> links)
        : _links(std::move(links)) {}

    // {"links": [{"moduleName", "link", "timeout", "requestDelays"}],
    //  "retryBackoffSeconds": [...], "requestDeadlineSeconds", "maxRetryAfterSeconds",
    //  "maxResponseBytes", "connectTimeoutSeconds", "stallTimeoutSeconds", "redirectsToOtherHosts"};
    // a missing value keeps its default.
    static LoadResult FromJson(const std::string& text);
    static LoadResult Load(const std::filesystem::path& file);
    // The shipped settings with a local file's over them: its links replace
    // shipped links of the same module name (the others are added), its
    // other values replace the shipped ones. Fails (Malformed) when the local
    // text is not a settings object or the merge is not valid settings.
    static LoadResult FromJson(const std::string& shippedText, const std::string& localText);

    std::shared_ptr<BaseServerLink> GetLinkObject(const std::string& moduleName) const;
    std::optional<std::string> GetLink(const std::string& moduleName) const;
    // -1 when there is no link.
    std::int32_t GetTimeout(const std::string& moduleName) const;
    std::optional<std::vector<std::int32_t>> GetRequestDelays(const std::string& moduleName) const;
    const std::vector<std::shared_ptr<BaseServerLink>>& links() const { return _links; }
    // The app's package id on the content servers ("appBundle").
    const std::string& AppBundle() const { return _appBundle; }

    // The request queue's waits before each retry.
    const std::vector<float>& RetryBackoffSeconds() const { return _retryBackoffSeconds; }
    // The request queue's overall deadline of a request without a budget of its own.
    float RequestDeadlineSeconds() const { return _requestDeadlineSeconds; }
    // The longest Retry-After wait the request queue honours.
    float MaxRetryAfterSeconds() const { return _maxRetryAfterSeconds; }
    // For Engine::WebRequest::SetLimits at start-up.
    const Engine::WebRequestLimits& TransportLimits() const { return _limits; }

private:
    static LoadResult Parse(const std::string& text);

    std::vector<std::shared_ptr<BaseServerLink>> _links;
    std::vector<float> _retryBackoffSeconds{0.5f, 1, 2, 4, 8};
    float _requestDeadlineSeconds = 60;
    float _maxRetryAfterSeconds = 30;
    Engine::WebRequestLimits _limits;
    std::string _appBundle;
};

} // namespace Corvane::Net
