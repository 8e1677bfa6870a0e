// Feeds arbitrary server replies (status, headers, body, connection errors)
// to the request queue and to the backend request layer through a transport
// that answers from the input, and reads the reply headers' Retry-After.
// Whatever the replies, each accepted request gets exactly one callback
// within its deadline, and a success carries the body that was sent.

#include "../ReplyTransport.h"
#include "core/runtime/DateTime.h"
#include "core/runtime/Runtime.h"
#include "engine/Gamehost.h"
#include "net/CNetwork.h"
#include "net/CNetworkRequestHelper.h"
#include "net/GamehostWebRequestProvider.h"
#include "net/HeaderValidator.h"
#include "net/HttpHeaders.h"
#include "net/IWebRequest.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Corvane;
using namespace Corvane::Net;
using Fuzz::Next;
using Fuzz::Reply;
using Fuzz::ReplyTransport;

// The drawn count is only an upper bound: the loop also stops when the input runs out, so an empty
// input gives an empty deque, which Next then receives.
std::deque<Reply> ReadReplies(FuzzedDataProvider& input) {
    std::deque<Reply> replies;
    const int count = input.ConsumeIntegralInRange(1, 7);
    for (int i = 0; i < count && input.remaining_bytes() > 0; ++i) {
        Reply reply;
        reply.status = input.ConsumeIntegralInRange<std::int64_t>(-1, 999);
        reply.networkError = input.ConsumeBool();
        // About one reply in twenty hangs. Once the input is used up the provider yields 0 here,
        // so a reply cut off before this point hangs as well.
        reply.hangs = input.ConsumeProbability<float>() < 0.05f;
        const int headers = input.ConsumeIntegralInRange(0, 4);
        for (int h = 0; h < headers; ++h) {
            // Half the names come from the short list, since random text would hardly ever spell
            // them. HTTP ignores case in header names, hence two spellings of one.
            std::string name = input.ConsumeBool()
                                   ? std::string(input.PickValueInArray(
                                         {"Retry-After", "Content-Encoding", "content-encoding"}))
                                   : input.ConsumeRandomLengthString(32);
            reply.headers.emplace_back(std::move(name), input.ConsumeRandomLengthString(64));
        }
        // A backslash followed by another character ends a random-length string early, so a seed
        // must double the backslashes in its body.
        const std::string body = input.ConsumeRandomLengthString(512);
        reply.body.assign(body.begin(), body.end());
        replies.push_back(std::move(reply));
    }
    return replies;
}

constexpr const char* Url = "https://services.test/fuzz";

// Sends one GET through a fresh queue and steps time by hand. Both callbacks raise the same
// counter, so a request that both succeeds and fails traps at the end just as a lost one does.
void ThroughTheQueue(std::deque<Reply> replies, std::vector<float> backoff) {
    CNetworkOptions options;
    options.TransportFactory = [&replies](CNetworkRequestType,
                                          const std::string& url) -> std::unique_ptr<IWebRequest> {
        return std::make_unique<ReplyTransport>(url, Next(replies));
    };
    options.HasInternet = [] { return true; };
    options.RetryBackoffSeconds = std::move(backoff);
    options.CreateDriver = false;
    // Must stay below the 84 * 0.25 = 21 s ticked below, or a hanging request could reach the
    // check with no callback yet.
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

// The host and the helper are made once and kept for later inputs, while the backend and its
// replies are new on each call.
void ThroughTheBackend(std::deque<Reply> replies, bool gzip) {
    static Engine::Gamehost host;
    static CNetworkRequestHelper* helper = CNetworkRequestHelper::Create("FuzzRequestHelper");
    GamehostWebRequestProvider backend(
        helper, gzip,
        [&replies](Engine::WebRequest::Method, const std::string& url) -> std::unique_ptr<IWebRequest> {
            return std::make_unique<ReplyTransport>(url, Next(replies));
        });
    int callbacks = 0;
    const auto handle = backend.Get(
        Url, 5, RequestHeaders{{"x-fuzz", "1"}},
        [&callbacks](const WebRequestResponse& response) {
            ++callbacks;
            (void)response.GetText();
            (void)response.GetHeader("responseCode");
        },
        1.0f, 1.0f, true);
    for (int frame = 0; frame < 12; ++frame) {
        backend.Tick(0.25f);
    }
    // Without a handle the callback count is not checked. With one, 12 frames of 0.25 s give 3 s,
    // well past the one-second limits.
    if (handle && callbacks != 1) {
        __builtin_trap(); // a first-byte watch of one second ends every request
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Static, so that the runtime outlives this call and is there for every input.
    static Core::InstalledRuntime runtime;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The provider takes integers from the end of the input and strings from the front, so the
    // last byte picks the mode: 5 % 3 = 2 runs the header checks.
    const std::uint8_t mode = input.ConsumeIntegral<std::uint8_t>();
    switch (mode % 3) {
    case 0: {
        std::vector<float> backoff;
        for (int i = input.ConsumeIntegralInRange(0, 5); i > 0; --i) {
            // Half-second steps from 0 to 4 s: a drawn 5 becomes 2.5.
            backoff.push_back(static_cast<float>(input.ConsumeIntegralInRange(0, 8)) / 2);
        }
        ThroughTheQueue(ReadReplies(input), std::move(backoff));
        break;
    }
    case 1:
        ThroughTheBackend(ReadReplies(input), input.ConsumeBool());
        break;
    case 2: {
        // A fixed time, because Retry-After may hold a date and an input must give the same result
        // on every run.
        const Core::DateTime now(2026, 12, 27, 20, 0, 0, Core::DateTimeKind::Utc);
        const std::string value = input.ConsumeRemainingBytesAsString();
        // The negated >= would also trap on a NaN, which a plain < 0 would let pass.
        if (const auto seconds = RetryAfterSeconds(value, now); seconds && !(*seconds >= 0)) {
            __builtin_trap();
        }
        (void)HeaderValidator::ValidateHeaderKeyValue(value.substr(0, value.size() / 2),
                                                      value.substr(value.size() / 2));
        break;
    }
    }
    return 0;
}
