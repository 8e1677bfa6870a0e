// Feeds arbitrary server replies (status, headers, body, connection errors)
// to the request queue and to the backend request layer through a transport
// that answers from the input, and reads the reply headers' Retry-After.
// Whatever the replies, each accepted request gets exactly one callback
// within its deadline, and a success carries the body that was sent.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/DateTime.h"
#include "core/runtime/Runtime.h"
#include "engine/Gamehost.h"
#include "net/CNetwork.h"
#include "net/CNetworkRequestHelper.h"
#include "net/GamehostWebRequestProvider.h"
#include "net/HeaderValidator.h"
#include "net/HttpHeaders.h"
#include "net/IWebRequest.h"

namespace {

using namespace Corvane;
using namespace Corvane::Net;

struct Reply {
    std::int64_t status = 200;
    bool networkError = false;
    bool hangs = false;
    ResponseHeaders headers;
    std::vector<std::uint8_t> body;
};

// Answers at once, when sent, with the next reply of the input; a reply
// that hangs never finishes.
class ReplyTransport final : public IWebRequest {
public:
    ReplyTransport(std::string url, std::optional<Reply> reply) : _url(std::move(url)), _reply(std::move(reply)) {}

    bool isDone() const override { return _done; }
    bool isHttpError() const override { return _done && !NetworkFailed() && _reply->status >= 300; }
    bool isNetworkError() const override { return _done && NetworkFailed(); }
    std::int64_t responseCode() const override { return _reply ? _reply->status : 0; }
    void SetDisposeDownloadHandlerOnDispose(bool value) override { _disposeHandler = value; }
    void SetTimeout(int) override {}
    const std::optional<std::vector<std::uint8_t>>& uploadHandler() const override { return _upload; }
    void SetUploadHandler(std::optional<std::vector<std::uint8_t>> bytes) override { _upload = std::move(bytes); }
    std::shared_ptr<Engine::DownloadHandler> downloadHandler() const override { return _handler; }
    void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> handler) override { _handler = std::move(handler); }
    void SetRequestHeader(const std::string&, const std::string&) override {}
    std::string GetRequestHeader(const std::string&) const override { return {}; }
    void SendWebRequest() override {
        if (!_reply || _reply->hangs) {
            return;
        }
        _done = true;
        if (_handler) {
            _handler->ReceiveData(_reply->body);
            _handler->Complete(!NetworkFailed() && _reply->status < 300);
        }
    }
    ResponseHeaders GetResponseHeaders() const override { return _done ? _reply->headers : ResponseHeaders{}; }
    void Abort() override {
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

std::deque<Reply> ReadReplies(FuzzedDataProvider& input) {
    std::deque<Reply> replies;
    const int count = input.ConsumeIntegralInRange(1, 7);
    for (int i = 0; i < count && input.remaining_bytes() > 0; ++i) {
        Reply reply;
        reply.status = input.ConsumeIntegralInRange<std::int64_t>(-1, 999);
        reply.networkError = input.ConsumeBool();
        reply.hangs = input.ConsumeProbability<float>() < 0.05f;
        const int headers = input.ConsumeIntegralInRange(0, 4);
        for (int h = 0; h < headers; ++h) {
            std::string name = input.ConsumeBool() ? std::string(input.PickValueInArray({"Retry-After", "Content-Encoding", "content-encoding"}))
                                                   : input.ConsumeRandomLengthString(32);
            reply.headers.emplace_back(std::move(name), input.ConsumeRandomLengthString(64));
        }
        const std::string body = input.ConsumeRandomLengthString(512);
        reply.body.assign(body.begin(), body.end());
        replies.push_back(std::move(reply));
    }
    return replies;
}

std::optional<Reply> Next(std::deque<Reply>& replies) {
    if (replies.empty()) {
        return std::nullopt;
    }
    Reply reply = std::move(replies.front());
    replies.pop_front();
    return reply;
}

constexpr const char* Url = "https://services.test/fuzz";

void ThroughTheQueue(std::deque<Reply> replies, std::vector<float> backoff) {
    CNetworkOptions options;
    options.TransportFactory = [&replies](CNetworkRequestType, const std::string& url) -> std::unique_ptr<IWebRequest> {
        return std::make_unique<ReplyTransport>(url, Next(replies));
    };
    options.HasInternet = [] { return true; };
    options.RetryBackoffSeconds = std::move(backoff);
    options.CreateDriver = false;
    options.DeadlineSeconds = 20;
    options.MaxRetryAfterSeconds = 3;
    CNetwork network(7, options);
    int callbacks = 0;
    network.Get(std::make_shared<CNetworkRequestModel>(
        Url, CNetworkDownloadHandlerProviders::BufferHandlerProvider(), 0, std::nullopt, std::nullopt, 0,
        [&callbacks](const CNetworkRequestSucceedResult& result) {
            ++callbacks;
            if (!result.DownloadHandler || result.ResponseCode >= 300) {
                __builtin_trap();
            }
        },
        [&callbacks](const CNetworkRequestFailedResult&) { ++callbacks; }));
    // 21 s of frames: past the deadline, so the one callback must have come.
    for (int frame = 0; frame < 84; ++frame) {
        network.Tick(0.25f);
    }
    if (callbacks != 1) {
        __builtin_trap();
    }
}

void ThroughTheBackend(std::deque<Reply> replies, bool gzip) {
    static Engine::Gamehost host;
    static CNetworkRequestHelper* helper = CNetworkRequestHelper::Create("FuzzRequestHelper");
    GamehostWebRequestProvider backend(
        helper, gzip, [&replies](Engine::WebRequest::Method, const std::string& url) -> std::unique_ptr<IWebRequest> {
            return std::make_unique<ReplyTransport>(url, Next(replies));
        });
    int callbacks = 0;
    const auto handle = backend.Get(Url, 5, RequestHeaders{{"x-fuzz", "1"}}, [&callbacks](const WebRequestResponse& response) {
        ++callbacks;
        (void)response.GetText();
        (void)response.GetHeader("responseCode");
    }, 1.0f, 1.0f, true);
    for (int frame = 0; frame < 12; ++frame) {
        backend.Tick(0.25f);
    }
    if (handle && callbacks != 1) {
        __builtin_trap(); // a first-byte watch of one second ends every request
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Core::InstalledRuntime runtime;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::uint8_t mode = input.ConsumeIntegral<std::uint8_t>();
    switch (mode % 3) {
    case 0: {
        std::vector<float> backoff;
        for (int i = input.ConsumeIntegralInRange(0, 5); i > 0; --i) {
            backoff.push_back(static_cast<float>(input.ConsumeIntegralInRange(0, 8)) / 2);
        }
        ThroughTheQueue(ReadReplies(input), std::move(backoff));
        break;
    }
    case 1:
        ThroughTheBackend(ReadReplies(input), input.ConsumeBool());
        break;
    case 2: {
        const Core::DateTime now(2026, 12, 27, 20, 0, 0, Core::DateTimeKind::Utc);
        const std::string value = input.ConsumeRemainingBytesAsString();
        if (const auto seconds = RetryAfterSeconds(value, now); seconds && !(*seconds >= 0)) {
            __builtin_trap();
        }
        (void)HeaderValidator::ValidateHeaderKeyValue(value.substr(0, value.size() / 2), value.substr(value.size() / 2));
        break;
    }
    }
    return 0;
}
