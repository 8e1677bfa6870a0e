/*
 * Lets a test play the server: the factory hands out requests that share an attempt record with
 * the transport, so the test can inspect what the calling code set and sent. Sending just marks
 * the record; AnswerRunning later finishes it with the next scripted status and feeds the download
 * handler.
 */
#include "ScriptedWebRequest.h"

#include <algorithm>

namespace Corvane::Net::Testing {

void ScriptedWebRequest::SetRequestHeader(const std::string& key, const std::string& value) {
    // Names are compared case-sensitively, and setting a name again overwrites its value in place,
    // so order of first use is kept.
    for (auto& [name, old] : _a->headers) {
        if (name == key) {
            old = value;
            return;
        }
    }
    _a->headers.emplace_back(key, value);
}

std::string ScriptedWebRequest::GetRequestHeader(const std::string& key) const {
    for (const auto& [name, value] : _a->headers) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

WebRequestFactory ScriptedTransport::Factory() {
    // The lambda holds a bare pointer to the transport, so the transport must outlive the factory.
    return [this](CNetworkRequestType type, const std::string& url) -> std::unique_ptr<IWebRequest> {
        auto attempt = std::make_shared<ScriptedAttempt>();
        attempt->url = url;
        attempt->type = type;
        _attempts.push_back(attempt);
        return std::make_unique<ScriptedWebRequest>(attempt);
    };
}

void ScriptedTransport::AnswerRunning() {
    for (const auto& attempt : _attempts) {
        if (!attempt->sent || attempt->done) {
            continue;
        }
        auto& script = _scripts[attempt->url];
        if (script.empty()) {
            continue;
        }
        const std::int64_t status = script.front();
        script.pop_front();
        attempt->done = true;
        attempt->status = status;
        attempt->networkError = status == 0;
        if (attempt->handler) {
            const std::string body = "body of " + attempt->url;
            attempt->handler->ReceiveData({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
            // Statuses 1 to 299 complete as success; 0 or 404, for instance, completes as failure
            // even though body bytes were delivered just before.
            attempt->handler->Complete(status > 0 && status < 300);
        }
    }
}

std::size_t ScriptedTransport::AttemptsOf(const std::string& url) const {
    return static_cast<std::size_t>(
        std::count_if(_attempts.begin(), _attempts.end(), [&url](const auto& a) { return a->url == url; }));
}

std::vector<std::string> ScriptedTransport::SentOrder() const {
    std::vector<std::string> order;
    // The order is that of creation through the factory; unsent attempts are left out.
    for (const auto& attempt : _attempts) {
        if (attempt->sent) {
            order.push_back(attempt->url);
        }
    }
    return order;
}

} // namespace Corvane::Net::Testing
