/*
 * Plays scripted server replies to code that talks through the web request interface, with no
 * network, thread or timer behind it. Replies wait in a deque; Next takes them in order, and each
 * one, or an empty optional, goes into a transport's constructor. Sending hands the body to the
 * download handler inside the call itself, so the handler must be set before the send. The state
 * queries derive their answers from the reply and two flags, one for finished and one for aborted.
 */
#pragma once

#include "engine/web/WebRequest.h"
#include "net/HttpHeaders.h"
#include "net/IWebRequest.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// For targets that feed server replies from the input: a transport that
// answers at once, when sent, with the reply it was given; none, or one
// that hangs, never finishes.
namespace Corvane::Fuzz {

struct Reply {
    // A default reply is a success with an empty body. When networkError is set it outranks the
    // status: even a 404 then counts as a network error, not an HTTP error.
    std::int64_t status = 200;
    bool networkError = false;
    bool hangs = false;
    Net::ResponseHeaders headers;
    std::vector<std::uint8_t> body;
};

class ReplyTransport final : public Net::IWebRequest {
public:
    ReplyTransport(std::string url, std::optional<Reply> reply)
        : _url(std::move(url)), _reply(std::move(reply)) {}

    bool isDone() const override { return _done; }
    // NetworkFailed is also true without a reply, so testing it first keeps the status from being
    // read through an empty optional.
    bool isHttpError() const override { return _done && !NetworkFailed() && _reply->status >= 300; }
    bool isNetworkError() const override { return _done && NetworkFailed(); }
    std::int64_t responseCode() const override { return _reply ? _reply->status : 0; }
    void SetDisposeDownloadHandlerOnDispose(bool value) override { _disposeHandler = value; }
    void SetTimeout(int) override {}
    const std::optional<std::vector<std::uint8_t>>& uploadHandler() const override { return _upload; }
    void SetUploadHandler(std::optional<std::vector<std::uint8_t>> bytes) override {
        _upload = std::move(bytes);
    }
    std::shared_ptr<Engine::DownloadHandler> downloadHandler() const override { return _handler; }
    void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> handler) override {
        _handler = std::move(handler);
    }
    void SetRequestHeader(const std::string&, const std::string&) override {}
    std::string GetRequestHeader(const std::string&) const override { return {}; }
    void SendWebRequest() override {
        if (!_reply || _reply->hangs) {
            return;
        }
        // Set before the handler runs, so a callback that queries this request finds it finished,
        // and an Abort from there does nothing.
        _done = true;
        if (_handler) {
            // The body arrives whatever the outcome: a 404 passes its bytes on, then completes
            // with false.
            _handler->ReceiveData(_reply->body);
            _handler->Complete(!NetworkFailed() && _reply->status < 300);
        }
    }
    Net::ResponseHeaders GetResponseHeaders() const override {
        return _done ? _reply->headers : Net::ResponseHeaders{};
    }
    void Abort() override {
        // Once a reply has been delivered, a late abort must not turn it into a failure or
        // complete the handler twice.
        if (!_done) {
            _done = true;
            _aborted = true;
            if (_handler) {
                _handler->Complete(false);
            }
        }
    }
    void Dispose() override {
        if (_disposeHandler && _handler) {
            _handler->Dispose();
        }
    }
    std::string error() const override { return NetworkFailed() ? "fuzzed connection error" : ""; }
    std::uint64_t downloadedBytes() const override { return _done && _reply ? _reply->body.size() : 0; }
    std::string url() const override { return _url; }

private:
    bool NetworkFailed() const { return _aborted || !_reply || _reply->networkError; }

    std::string _url;
    std::optional<Reply> _reply;
    std::optional<std::vector<std::uint8_t>> _upload;
    std::shared_ptr<Engine::DownloadHandler> _handler;
    bool _disposeHandler = true;
    bool _done = false;
    bool _aborted = false;
};

// The next reply of a script, none when it is used up.
inline std::optional<Reply> Next(std::deque<Reply>& replies) {
    if (replies.empty()) {
        return std::nullopt;
    }
    // Moved out first, because pop_front destroys the element.
    Reply reply = std::move(replies.front());
    replies.pop_front();
    return reply;
}

} // namespace Corvane::Fuzz
