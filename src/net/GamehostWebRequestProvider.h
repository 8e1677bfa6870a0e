#pragma once

#include "base/Subscription.h"
#include "engine/web/WebRequest.h"
#include "net/IWebRequest.h"
#include "net/IWebRequestProvider.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Net {

class CNetworkRequestHelper;

// IWebRequestProvider over the engine's HTTP client, driven each frame by a
// host helper. Request headers are checked against the HTTP character sets;
// gzip bodies go out compressed on request and gzip replies ("Content-
// Encoding: gzip", any letter case) come back decoded, a reply that does not
// decode ending failed with "Invalid gzip body". Main thread only.
class GamehostWebRequestProvider final : public IWebRequestProvider {
public:
    enum class RequestType : std::int32_t { Get = 0, Post = 1, Put = 2, Delete = 3, Head = 4 };
    using TransportFactory =
        std::function<std::unique_ptr<IWebRequest>(Engine::WebRequest::Method, const std::string& url)>;

    static constexpr const char* _RequestTimeoutError = "Request timeout";

    // `host` may be null or destroyed later: requests are then refused with
    // "Null Component Helper". The transport is the engine's client unless given.
    explicit GamehostWebRequestProvider(CNetworkRequestHelper* host, bool useGzipCompression = false,
                                        TransportFactory transport = {});
    ~GamehostWebRequestProvider() override;

    std::shared_ptr<WebRequest> Get(const std::string& url, int timeOut, WebRequestCallback callback,
                                    std::optional<float> firstByteTimeOut,
                                    std::optional<float> stallTimeOut) override;
    std::shared_ptr<WebRequest> Head(const std::string& url, int timeOut, const RequestHeaders& headers,
                                     WebRequestCallback callback, std::optional<float> firstByteTimeOut,
                                     std::optional<float> stallTimeOut, bool abortOnIncorrectHeader) override;
    std::shared_ptr<WebRequest> Head(const std::string& url, int timeOut, WebRequestCallback callback,
                                     std::optional<float> firstByteTimeOut,
                                     std::optional<float> stallTimeOut) override;
    std::shared_ptr<WebRequest> Get(const std::string& url, int timeOut, const RequestHeaders& headers,
                                    WebRequestCallback callback, std::optional<float> firstByteTimeOut,
                                    std::optional<float> stallTimeOut, bool abortOnIncorrectHeader) override;
    std::shared_ptr<WebRequest> Delete(const std::string& url, int timeOut, const RequestHeaders& headers,
                                       WebRequestCallback callback, bool abortOnIncorrectHeader) override;
    std::shared_ptr<WebRequest> Delete(const std::string& url, int timeOut,
                                       WebRequestCallback callback) override;
    std::shared_ptr<WebRequest> Post(const std::string& url, int timeOut, const RequestHeaders& headers,
                                     OptionalBytes data, WebRequestCallback callback,
                                     bool abortOnIncorrectHeader) override;
    std::shared_ptr<WebRequest> Post(const std::string& url, int timeOut, const RequestHeaders& headers,
                                     OptionalBytes data, bool useGzipCompression, WebRequestCallback callback,
                                     bool abortOnIncorrectHeader) override;
    std::shared_ptr<WebRequest> Put(const std::string& url, int timeOut, const RequestHeaders& headers,
                                    OptionalBytes data, WebRequestCallback callback,
                                    bool abortOnIncorrectHeader) override;
    std::shared_ptr<WebRequest> Put(const std::string& url, int timeOut, const RequestHeaders& headers,
                                    OptionalBytes data, bool useGzipCompression, WebRequestCallback callback,
                                    bool abortOnIncorrectHeader) override;
    void Abort(std::int64_t id) override;
    void AbortAll() override;
    // Each gzip reply of this provider decodes to at most `bytes`, past which
    // it ends failed as an invalid gzip body; 0 keeps the process-wide limit.
    void SetMaxDecodedBytes(std::size_t bytes) { _maxDecodedBytes = bytes; }
    // Each request of this provider ends failed as the transport's own
    // time-out ("Request timeout", no status) once it has run `seconds` of
    // frames, for callers that need less than the requests' whole seconds;
    // 0 or less leaves only those.
    void SetTimeOut(float seconds) { _timeOutSeconds = seconds; }

    // One frame of `deltaSeconds` (unscaled frame time); the host calls it.
    void Tick(float deltaSeconds);
    std::size_t RegisteredCount() const { return _requests.size(); }

private:
    struct Entry;
    struct Start;

    std::shared_ptr<WebRequest> Run(Start start);
    enum class Ending { Done, ClientStalled, ServerSilent, TimedOut };
    void Finish(std::int64_t id, Ending ending);

    std::map<std::int64_t, std::unique_ptr<Entry>> _requests;
    bool _hostAlive = false;
    bool _useGzipCompression;
    std::size_t _maxDecodedBytes = 0;
    float _timeOutSeconds = 0;
    TransportFactory _transport;
    std::int64_t _lastId = 0;
    Base::Subscription _tick;
    Base::Subscription _hostDestroyed;
};

} // namespace Corvane::Net
