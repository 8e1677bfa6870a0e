#pragma once

#include "net/CNetwork.h"
#include "net/IWebRequest.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net::Testing {

// One attempt as the scripted transport saw it.
struct ScriptedAttempt {
    std::string url;
    CNetworkRequestType type = CNetworkRequestType::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    int timeout = -1;
    std::optional<std::vector<std::uint8_t>> upload;
    bool sent = false;
    bool done = false;
    bool aborted = false;
    bool disposed = false;
    std::int64_t status = 0;
    bool networkError = false;
    // Body bytes the test says have arrived so far.
    std::uint64_t received = 0;
    std::shared_ptr<Engine::DownloadHandler> handler;
};

// A transport whose outcome the test decides: attempts stay running until
// the script answers them.
class ScriptedWebRequest final : public IWebRequest {
public:
    explicit ScriptedWebRequest(std::shared_ptr<ScriptedAttempt> attempt) : _a(std::move(attempt)) {}

    bool isDone() const override { return _a->done; }
    // A 3xx stands for a redirect the real transport refused to follow.
    bool isHttpError() const override { return _a->done && !_a->networkError && _a->status >= 300; }
    bool isNetworkError() const override { return _a->done && _a->networkError; }
    std::int64_t responseCode() const override { return _a->status; }
    void SetDisposeDownloadHandlerOnDispose(bool value) override { _disposeHandler = value; }
    void SetTimeout(int seconds) override { _a->timeout = seconds; }
    const std::optional<std::vector<std::uint8_t>>& uploadHandler() const override { return _a->upload; }
    void SetUploadHandler(std::optional<std::vector<std::uint8_t>> bytes) override {
        _a->upload = std::move(bytes);
    }
    std::shared_ptr<Engine::DownloadHandler> downloadHandler() const override { return _a->handler; }
    void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> handler) override {
        _a->handler = std::move(handler);
    }
    void SetRequestHeader(const std::string& key, const std::string& value) override;
    std::string GetRequestHeader(const std::string& key) const override;
    void SendWebRequest() override { _a->sent = true; }
    ResponseHeaders GetResponseHeaders() const override { return {{"X-Scripted", "1"}}; }
    void Abort() override {
        if (!_a->done) {
            _a->aborted = true;
            _a->done = true;
            _a->networkError = true;
            if (_a->handler) {
                _a->handler->Complete(false);
            }
        }
    }
    void Dispose() override {
        _a->disposed = true;
        if (_disposeHandler && _a->handler) {
            _a->handler->Dispose();
        }
    }
    std::string error() const override { return _a->networkError ? "scripted connection error" : ""; }
    std::uint64_t downloadedBytes() const override { return _a->received; }
    std::string url() const override { return _a->url; }

private:
    std::shared_ptr<ScriptedAttempt> _a;
    bool _disposeHandler = true;
};

// Status scripts per URL: each frame answers every running attempt with the
// next status of its URL (0 stands for a connection error); a URL whose
// script is used up stays running.
class ScriptedTransport {
public:
    WebRequestFactory Factory();
    void Script(const std::string& url, std::vector<std::int64_t> statuses) {
        _scripts[url] = {statuses.begin(), statuses.end()};
    }
    void AnswerRunning();
    const std::vector<std::shared_ptr<ScriptedAttempt>>& attempts() const { return _attempts; }
    std::size_t AttemptsOf(const std::string& url) const;
    std::vector<std::string> SentOrder() const;

private:
    std::vector<std::shared_ptr<ScriptedAttempt>> _attempts;
    std::map<std::string, std::deque<std::int64_t>> _scripts;
};

} // namespace Corvane::Net::Testing
