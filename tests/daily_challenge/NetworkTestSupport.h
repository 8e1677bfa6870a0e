/*
 * MakeQueue builds a request queue whose transport can be replaced through a factory.
 * HeaderOrderTransport is such a transport: it forwards each call to the real request and also
 * appends the headers to a list owned by the caller. The remaining types answer with fixed device
 * values, a fixed caid and two fixed groups, so what a request says about its sender is the same
 * in every run.
 */
#pragma once

// The daily challenge's services over a request queue that notes each
// request's headers in the order it sets them, with the loopback server.
#include "fakes/FakeVaneAppController.h"
#include "net/CNetwork.h"
#include "net/IWebRequest.h"
#include "net/WebRequestGamehost.h"
#include "net/cgas/IRequestsHeadersProvider.h"
#include "platform/api/NoAbTests.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {

using Headers = std::vector<std::pair<std::string, std::string>>;

// The engine's transport, noting each header in the order the queue sets
// it (the loopback server sorts them by name).
class HeaderOrderTransport final : public Net::IWebRequest {
public:
    // The list is kept by address, so it must outlive the transport. Transports given the same
    // list append to it one after another.
    HeaderOrderTransport(Net::CNetworkRequestType type, const std::string& url, Headers& headers)
        : _inner(type, url), _headers(&headers) {}
    bool isDone() const override { return _inner.isDone(); }
    bool isHttpError() const override { return _inner.isHttpError(); }
    bool isNetworkError() const override { return _inner.isNetworkError(); }
    std::int64_t responseCode() const override { return _inner.responseCode(); }
    void SetDisposeDownloadHandlerOnDispose(bool value) override {
        _inner.SetDisposeDownloadHandlerOnDispose(value);
    }
    void SetTimeout(int seconds) override { _inner.SetTimeout(seconds); }
    const std::optional<std::vector<std::uint8_t>>& uploadHandler() const override {
        return _inner.uploadHandler();
    }
    void SetUploadHandler(std::optional<std::vector<std::uint8_t>> bytes) override {
        _inner.SetUploadHandler(std::move(bytes));
    }
    std::shared_ptr<Engine::DownloadHandler> downloadHandler() const override {
        return _inner.downloadHandler();
    }
    void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> handler) override {
        _inner.SetDownloadHandler(std::move(handler));
    }
    void SetRequestHeader(const std::string& key, const std::string& value) override {
        // The real request gets the header first, so one it rejects by throwing is not noted.
        // Setting a name twice leaves two entries in the list, in call order.
        _inner.SetRequestHeader(key, value);
        _headers->emplace_back(key, value);
    }
    std::string GetRequestHeader(const std::string& key) const override {
        return _inner.GetRequestHeader(key);
    }
    void SendWebRequest() override { _inner.SendWebRequest(); }
    Net::ResponseHeaders GetResponseHeaders() const override { return _inner.GetResponseHeaders(); }
    void Abort() override { _inner.Abort(); }
    void Dispose() override { _inner.Dispose(); }
    std::string error() const override { return _inner.error(); }
    std::uint64_t downloadedBytes() const override { return _inner.downloadedBytes(); }
    std::string url() const override { return _inner.url(); }

private:
    Net::WebRequestGamehost _inner;
    // Not owned. A pointer to the caller's list, which stays readable after this transport is
    // gone.
    Headers* _headers;
};

// The values are constants, so expected headers can be written out literally. The caid equals the
// one IdentifiedApp gives, and both have to change together.
struct FixedDevice final : CGAS::IRequestsHeadersProvider {
    std::string CAID() const override { return "caid-1"; }
    std::string CUID() const override { return "user-1"; }
    std::int32_t RAM() const override { return 4096; }
    std::string Platform() const override { return "android"; }
    std::string AppVersion() const override { return "2.4.0"; }
    std::string ScreenResolution() const override { return "1080x1920"; }
    std::string Locale() const override { return "en"; }
    std::string Status() const override { return "published"; }
};

class IdentifiedApp final : public Fakes::FakeVaneAppController {
public:
    std::string Caid() override { return "caid-1"; }
};

// Replaces the group list alone; other answers come from NoAbTests.
class TwoGroups final : public Platform::NoAbTests {
public:
    std::vector<std::string> ActualGroups() override { return {"g1", "g2"}; }
};

// A queue that retries at once, has no deadline of its own and sees the
// network as `internet` says.
inline std::unique_ptr<Net::CNetwork> MakeQueue(bool internet = true, Net::WebRequestFactory transport = {}) {
    Net::CNetworkOptions options;
    // The flag is captured by value, so a queue stays online or offline for its whole life. A test
    // that needs the other state builds another queue.
    options.HasInternet = [internet] { return internet; };
    options.RetryBackoffSeconds = {0, 0, 0, 0, 0};
    options.DeadlineSeconds = 0;
    // The default argument is an empty factory and is handed on as it is. Pass one that makes
    // HeaderOrderTransport to see the header order.
    options.TransportFactory = std::move(transport);
    return std::make_unique<Net::CNetwork>(7, options);
}

} // namespace Corvane::Tallyrun::DailyChallenge::Testing
