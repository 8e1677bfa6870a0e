/*
 * Turns a resource name into an address on the content server and completes a task with the body
 * once the shared request queue answers. Load refuses unusable input, joins a running load of the
 * same address or starts Download, which posts the request and yields until a callback marks the
 * outcome as finished or the token is cancelled. Both work on the map of running loads; Download
 * is static and holds it by shared pointer, so it needs no provider object.
 */
#include "net/content/WebResourceProvider.h"

#include "base/EnumNames.h"
#include "core/tasks/Yield.h"
#include "net/CNetwork.h"
#include "net/content/ContentReports.h"

#include <fmt/format.h>

namespace Corvane::Net::Content {

namespace {

constexpr const char* Source = "WebResourceProvider.Load";

// What the queue's callbacks leave for the waiting load; shared, since the
// request outlives a cancelled load.
struct Outcome {
    // Kept apart from Result, because a failed or too short download ends the wait while Result
    // stays empty.
    bool Finished = false;
    std::optional<LoadResult> Result;
};

} // namespace

WebResourceProvider::WebResourceProvider(std::shared_ptr<CNetwork> network, std::string serverUrl)
    : _network(std::move(network)), _serverUrl(std::move(serverUrl)) {}

Core::Tasks::Task<std::optional<LoadResult>> WebResourceProvider::Load(const std::string& resourceName,
                                                                       Core::Tasks::CancellationToken token) {
    if (_serverUrl.empty() || !_network) {
        return Core::Tasks::Task<std::optional<LoadResult>>::FromResult(std::optional<LoadResult>());
    }
    const std::string url = _serverUrl + "/" + resourceName;
    if (!IsSafeRelativeName(resourceName)) {
        Report(Source, Platform::ExceptionReason::invalid_value, url, "Resource name is not a relative path");
        return Core::Tasks::Task<std::optional<LoadResult>>::FromResult(std::optional<LoadResult>());
    }
    if (const auto running = _loadingTasks->find(url); running != _loadingTasks->end()) {
        return running->second;
    }
    auto load = Download(_network, _loadingTasks, url, resourceName, std::move(token));
    // A load can be over already, for example when its token was cancelled beforehand. Its own
    // erase has then run, so storing it would leave an entry that nothing removes and that answers
    // later loads of the address.
    if (!load.IsCompleted()) {
        _loadingTasks->emplace(url, load);
    }
    return load;
}

Core::Tasks::Task<std::optional<LoadResult>>
WebResourceProvider::Download(std::shared_ptr<CNetwork> network, std::shared_ptr<Loads> loads,
                              std::string url, std::string resourceName,
                              Core::Tasks::CancellationToken token) {
    auto outcome = std::make_shared<Outcome>();
    auto model = std::make_shared<CNetworkRequestModel>(
        url, CNetworkDownloadHandlerProviders::BufferHandlerProvider(), 0, std::nullopt, std::nullopt,
        _Timeout,
        [outcome, url, resourceName](const CNetworkRequestSucceedResult& success) {
            outcome->Finished = true;
            std::vector<std::uint8_t> body;
            if (success.DownloadHandler) {
                // The network disposes the handler after this call anyway.
                body = success.DownloadHandler->TakeData();
            }
            // Finished is set by now, so the early return still ends the wait: a 49-byte body
            // gives no result, a 50-byte one passes.
            if (body.size() < _MinValidBytesCount) {
                Report(Source, Platform::ExceptionReason::download_error, url,
                       fmt::format("Downloaded bytes count is not enough ({} of {} min)", body.size(),
                                   _MinValidBytesCount));
                return;
            }
            outcome->Result = LoadResult{std::move(body), resourceName};
        },
        [outcome, url](const CNetworkRequestFailedResult& failure) {
            outcome->Finished = true;
            Report(Source, Platform::ExceptionReason::download_error, url,
                   fmt::format("Code {} [{}]", failure.ResponseCode, Base::NameOf(failure.Reason)));
        },
        true, true);
    network->Get(model);
    while (!outcome->Finished && !token.IsCancellationRequested()) {
        co_await Core::Tasks::Yield();
    }
    // Comes before the cancellation test so that both endings drop the entry and a later Load
    // starts anew.
    loads->erase(url);
    // Cancellation wins even over a result that has arrived.
    if (token.IsCancellationRequested()) {
        co_return std::nullopt;
    }
    co_return std::move(outcome->Result);
}

} // namespace Corvane::Net::Content
