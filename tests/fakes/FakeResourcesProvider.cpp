/*
 * Serves resource requests from tables in memory. Path requests wait in Requests until the test
 * ends them by index, while byte requests call back before they return. Succeed fills Cached,
 * which GetResourcePath reads and InvalidateResource erases from. Ending a request does not remove
 * it, so the indexes of later ones stay put.
 */
#include "fakes/FakeResourcesProvider.h"

#include "net/api/CGASRequest.h"

namespace Corvane::Fakes {

namespace {

class Handle final : public Net::IResourceRequest {
public:
    explicit Handle(std::shared_ptr<FakeResourcesProvider::Request> request) : _request(std::move(request)) {}
    // Only marks the shared request, which keeps its place in Requests; Succeed and Fail look at
    // the mark before they call back.
    void Cancel() override { _request->Cancelled = true; }

private:
    std::shared_ptr<FakeResourcesProvider::Request> _request;
};

} // namespace

std::optional<std::string> FakeResourcesProvider::GetResourcePath(std::string_view resourceId) {
    const auto it = Cached.find(resourceId);
    if (it == Cached.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::shared_ptr<Net::IResourceRequest> FakeResourcesProvider::GetResourcePathAsync(
    std::string_view resourceId, std::function<void(const std::string&)> onSuccess,
    std::function<void()> onFailed, std::function<void(const std::string&)> onRetrySuccess, int priority) {
    auto request =
        std::make_shared<Request>(Request{std::string(resourceId), std::move(onSuccess), std::move(onFailed),
                                          std::move(onRetrySuccess), priority, false});
    Requests.push_back(request);
    return std::make_shared<Handle>(request);
}

void FakeResourcesProvider::InvalidateResource(std::string_view resourceId) {
    Invalidated.emplace_back(resourceId);
    // The id is noted above even when nothing is cached. Erasing goes through the iterator because
    // std::map::erase takes no string_view key before C++23.
    if (const auto it = Cached.find(resourceId); it != Cached.end()) {
        Cached.erase(it);
    }
}

void FakeResourcesProvider::Succeed(std::size_t request, const std::string& path) {
    // at() throws std::out_of_range when no request has this index.
    const auto& r = Requests.at(request);
    // Written before the callback, so a success handler that asks for the path finds it, and
    // before the cancel check, so a cancelled request still leaves its copy cached.
    Cached[r->ResourceId] = path;
    if (!r->Cancelled && r->OnSuccess) {
        r->OnSuccess(path);
    }
}

void FakeResourcesProvider::Fail(std::size_t request) {
    const auto& r = Requests.at(request);
    if (!r->Cancelled && r->OnFailed) {
        r->OnFailed();
    }
}

std::shared_ptr<Net::CGASRequest> FakeResourcesProvider::GetResourceAsBytesArray(
    std::string_view resourceId, std::function<void(const std::vector<std::uint8_t>&)> onSuccess,
    std::function<void()> onFailed, std::function<void(const std::vector<std::uint8_t>&)>, int) {
    AskedBytes.emplace_back(resourceId);
    if (const auto found = Bytes.find(resourceId); found != Bytes.end()) {
        if (onSuccess) {
            onSuccess(found->second);
        }
    } else if (onFailed) {
        onFailed();
    }
    // The answer has already been delivered, so the caller gets a null request and must not use it
    // to cancel.
    return nullptr;
}

std::shared_ptr<Net::CGASRequest> FakeResourcesProvider::GetResourcesAsBytesArrays(
    const std::vector<std::string>& resourceIds,
    std::function<void(const std::map<std::string, std::vector<std::uint8_t>>&)>,
    std::function<void(const std::vector<std::string>&)> onFailed,
    std::function<void(const std::map<std::string, std::vector<std::uint8_t>>&)>, int) {
    // The whole list fails together, even ids that have an entry in Bytes; an empty list calls
    // nothing.
    if (onFailed && !resourceIds.empty()) {
        onFailed(resourceIds);
    }
    return nullptr;
}

} // namespace Corvane::Fakes
