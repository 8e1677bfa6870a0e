/*
 * Sends backend HTTP requests as soon as they are asked for, with no queue and no retry, and
 * reports each outcome through a callback. The public verbs all pack a Start and go through Run,
 * which validates, sends and stores an Entry in _requests under a new id. Tick polls those entries
 * and applies the time limits, and Finish turns an ended one into a WebRequestResponse. Abort
 * removes an entry silently. Ticks come from the host helper, so Run refuses new work once that
 * helper is destroyed.
 */
#include "net/GamehostWebRequestProvider.h"

#include "core/data/GZipUtils.h"
#include "core/log/EngineConsole.h"
#include "engine/Gamehost.h"
#include "net/CNetworkRequestHelper.h"
#include "net/HeaderValidator.h"
#include "net/RequestCallbacks.h"
#include "net/UrlPolicy.h"
#include "net/WebRequestGamehost.h"

#include <algorithm>
#include <cctype>

namespace Corvane::Net {

namespace {
// The limit currently applied to an entry. FirstByte gives way to Stall, or to None without a
// stall limit, when data arrives.
enum class Watch { None, FirstByte, Stall };

// Matches only when the whole header value is gzip in any letter case; a list such as "gzip, br"
// does not count.
bool IsGzip(const ResponseHeaders& headers) {
    const std::optional<std::string> encoding = FindHeader(headers, "Content-Encoding");
    if (!encoding) {
        return false;
    }
    return EqualsIgnoreCase(*encoding, "gzip");
}

// The answer for a request that was never sent: code -1 and a reason. Run passes it to the
// callback and then returns a null handle.
WebRequestResponse Refused(std::string error) {
    WebRequestResponse response;
    response.Code = -1;
    response.Error = std::move(error);
    return response;
}

} // namespace

struct GamehostWebRequestProvider::Start {
    RequestType Type;
    std::string Url;
    int TimeOut;
    // Borrowed from the caller, which is enough because Run is done with it before returning. Null
    // means no headers were given, and validation is skipped.
    const RequestHeaders* Headers;
    OptionalBytes Data;
    bool Gzip;
    WebRequestCallback Callback;
    std::optional<float> FirstByte;
    std::optional<float> Stall;
    bool AbortOnIncorrectHeader;
};

struct GamehostWebRequestProvider::Entry {
    // Owned here, while the Handle given to the caller only points at it and may live longer.
    std::unique_ptr<IWebRequest> Transport;
    std::shared_ptr<WebRequest> Handle;
    WebRequestCallback Callback;
    Watch Watching = Watch::None;
    float FirstByteLimit = 0;
    float StallLimit = 0;
    // Frame time spent in the current watch; it restarts when the first byte arrives and when a
    // stall window ends with progress.
    float Sum = 0;
    // Frame time since the start, for the provider's own time-out.
    float Age = 0;
    // Bytes received when the current stall window began.
    std::uint64_t Remembered = 0;
};

GamehostWebRequestProvider::GamehostWebRequestProvider(CNetworkRequestHelper* host, bool useGzipCompression,
                                                       TransportFactory transport)
    : _useGzipCompression(useGzipCompression), _transport(std::move(transport)) {
    if (!_transport) {
        _transport = [](Engine::WebRequest::Method method,
                        const std::string& url) -> std::unique_ptr<IWebRequest> {
            return std::make_unique<WebRequestGamehost>(method, url);
        };
    }
    if (host) {
        _hostAlive = true;
        _tick = host->OnUpdate().Subscribe([this](float delta) { Tick(delta); });
        // A request nobody ticks would never finish, so the cleared flag makes Run refuse from
        // here on.
        _hostDestroyed = host->Destroyed().Subscribe([this] {
            _hostAlive = false;
            _tick.Reset();
        });
    }
}

GamehostWebRequestProvider::~GamehostWebRequestProvider() {
    AbortAll();
}

std::shared_ptr<WebRequest> GamehostWebRequestProvider::Get(const std::string& url, int timeOut,
                                                            WebRequestCallback callback,
                                                            std::optional<float> firstByteTimeOut,
                                                            std::optional<float> stallTimeOut) {
    // Start is filled by position, so these values must follow the order of its fields. The last
    // one, AbortOnIncorrectHeader, has no effect here, because without headers nothing is
    // validated.
    return Run({RequestType::Get, url, timeOut, nullptr, std::nullopt, false, std::move(callback),
                firstByteTimeOut, stallTimeOut, true});
}

std::shared_ptr<WebRequest>
GamehostWebRequestProvider::Head(const std::string& url, int timeOut, const RequestHeaders& headers,
                                 WebRequestCallback callback, std::optional<float> firstByteTimeOut,
                                 std::optional<float> stallTimeOut, bool abortOnIncorrectHeader) {
    return Run({RequestType::Head, url, timeOut, &headers, std::nullopt, false, std::move(callback),
                firstByteTimeOut, stallTimeOut, abortOnIncorrectHeader});
}

std::shared_ptr<WebRequest> GamehostWebRequestProvider::Head(const std::string& url, int timeOut,
                                                             WebRequestCallback callback,
                                                             std::optional<float> firstByteTimeOut,
                                                             std::optional<float> stallTimeOut) {
    return Run({RequestType::Head, url, timeOut, nullptr, std::nullopt, false, std::move(callback),
                firstByteTimeOut, stallTimeOut, true});
}

std::shared_ptr<WebRequest>
GamehostWebRequestProvider::Get(const std::string& url, int timeOut, const RequestHeaders& headers,
                                WebRequestCallback callback, std::optional<float> firstByteTimeOut,
                                std::optional<float> stallTimeOut, bool abortOnIncorrectHeader) {
    return Run({RequestType::Get, url, timeOut, &headers, std::nullopt, false, std::move(callback),
                firstByteTimeOut, stallTimeOut, abortOnIncorrectHeader});
}

std::shared_ptr<WebRequest> GamehostWebRequestProvider::Delete(const std::string& url, int timeOut,
                                                               const RequestHeaders& headers,
                                                               WebRequestCallback callback,
                                                               bool abortOnIncorrectHeader) {
    // The two empty values leave the entry unwatched, so only the time-outs can end it early.
    return Run({RequestType::Delete, url, timeOut, &headers, std::nullopt, false, std::move(callback),
                std::nullopt, std::nullopt, abortOnIncorrectHeader});
}

std::shared_ptr<WebRequest> GamehostWebRequestProvider::Delete(const std::string& url, int timeOut,
                                                               WebRequestCallback callback) {
    return Run({RequestType::Delete, url, timeOut, nullptr, std::nullopt, false, std::move(callback),
                std::nullopt, std::nullopt, true});
}

std::shared_ptr<WebRequest> GamehostWebRequestProvider::Post(const std::string& url, int timeOut,
                                                             const RequestHeaders& headers,
                                                             OptionalBytes data, WebRequestCallback callback,
                                                             bool abortOnIncorrectHeader) {
    // Falls back to the compression setting given to the constructor; the overload below lets one
    // call override it.
    return Post(url, timeOut, headers, std::move(data), _useGzipCompression, std::move(callback),
                abortOnIncorrectHeader);
}

std::shared_ptr<WebRequest> GamehostWebRequestProvider::Post(const std::string& url, int timeOut,
                                                             const RequestHeaders& headers,
                                                             OptionalBytes data, bool useGzipCompression,
                                                             WebRequestCallback callback,
                                                             bool abortOnIncorrectHeader) {
    return Run({RequestType::Post, url, timeOut, &headers, std::move(data), useGzipCompression,
                std::move(callback), std::nullopt, std::nullopt, abortOnIncorrectHeader});
}

std::shared_ptr<WebRequest> GamehostWebRequestProvider::Put(const std::string& url, int timeOut,
                                                            const RequestHeaders& headers, OptionalBytes data,
                                                            WebRequestCallback callback,
                                                            bool abortOnIncorrectHeader) {
    return Put(url, timeOut, headers, std::move(data), _useGzipCompression, std::move(callback),
               abortOnIncorrectHeader);
}

std::shared_ptr<WebRequest> GamehostWebRequestProvider::Put(const std::string& url, int timeOut,
                                                            const RequestHeaders& headers, OptionalBytes data,
                                                            bool useGzipCompression,
                                                            WebRequestCallback callback,
                                                            bool abortOnIncorrectHeader) {
    return Run({RequestType::Put, url, timeOut, &headers, std::move(data), useGzipCompression,
                std::move(callback), std::nullopt, std::nullopt, abortOnIncorrectHeader});
}

// Returns a handle once the request is sent. Each refusal instead runs the callback before
// returning null, so a caller must be ready for its callback inside the call. Nothing is stored in
// _requests until after the send.
std::shared_ptr<WebRequest> GamehostWebRequestProvider::Run(Start start) {
    if (const auto check = UrlPolicy::Check(start.Url); !check) {
        const std::string& refusal = check.Error().message;
        Log::EngineConsole::LogWarning("[NTWK] Backend request refused (" + refusal + "): '" + start.Url +
                                       "'");
        RequestCallbacks::Invoke(start.Callback, Refused(refusal));
        return nullptr;
    }
    // Starts as an empty set rather than no value, so the loop that applies headers needs no
    // special case when the caller gave none.
    std::optional<RequestHeaders> headers = RequestHeaders{};
    if (start.Headers) {
        headers = HeaderValidator::ValidateHeadersWithAnalytics(*start.Headers, start.Url,
                                                                start.AbortOnIncorrectHeader);
        if (!headers) {
            RequestCallbacks::Invoke(start.Callback, Refused("Incorrect Headers"));
            return nullptr;
        }
    }
    if (!_hostAlive) {
        RequestCallbacks::Invoke(start.Callback, Refused("Null Component Helper"));
        return nullptr;
    }
    const std::int64_t id = ++_lastId;
    if (_requests.contains(id)) {
        RequestCallbacks::Invoke(start.Callback, Refused("Web Request Ticks Limit"));
        return nullptr;
    }
    Engine::WebRequest::Method method = Engine::WebRequest::Method::Get;
    switch (start.Type) {
    case RequestType::Get:
        method = Engine::WebRequest::Method::Get;
        break;
    case RequestType::Post:
        method = Engine::WebRequest::Method::Post;
        break;
    case RequestType::Put:
        method = Engine::WebRequest::Method::Put;
        break;
    case RequestType::Delete:
        method = Engine::WebRequest::Method::Delete;
        break;
    case RequestType::Head:
        method = Engine::WebRequest::Method::Head;
        break;
    default:
        RequestCallbacks::Invoke(
            start.Callback,
            Refused("Wrong Request Type: " + std::to_string(static_cast<std::int32_t>(start.Type))));
        return nullptr;
    }
    // A missing body is not compressed, so such a Post carries no Content-Encoding header even
    // with compression switched on.
    const bool gzipBody =
        start.Gzip && start.Data && (start.Type == RequestType::Post || start.Type == RequestType::Put);
    if (gzipBody) {
        start.Data = GZipUtils::Compress(*start.Data);
    }
    auto entry = std::make_unique<Entry>();
    entry->Handle = std::make_shared<WebRequest>(id);
    entry->Callback = std::move(start.Callback);
    entry->Transport = _transport(method, start.Url);
    IWebRequest& transport = *entry->Transport;
    auto set = [&transport](const std::string& key, const std::string& value) {
        RequestCallbacks::SetHeader(transport, key, value);
    };
    for (const auto& [key, value] : *headers) {
        if (!key.empty() && value) {
            set(key, *value);
        }
    }
    // A Post without data uploads an empty body, whereas Put passes the missing value through as
    // it is.
    if (start.Type == RequestType::Post) {
        transport.SetUploadHandler(start.Data.value_or(std::vector<std::uint8_t>{}));
    } else if (start.Type == RequestType::Put) {
        transport.SetUploadHandler(std::move(start.Data));
    } else if (start.Type == RequestType::Delete || start.Type == RequestType::Head) {
        transport.SetDownloadHandler(nullptr);
    }
    if (gzipBody) {
        set("Content-Encoding", "gzip");
        set("Accept-Encoding", "gzip, deflate");
    }
    // A first-byte limit comes first and the stall limit is kept for later. With limits 5 and 10,
    // silence ends the request after 5 seconds, and the 10 second windows start once data arrives.
    // With only a stall limit, the windows start at once from zero bytes.
    if (start.FirstByte && *start.FirstByte > 0) {
        entry->Watching = Watch::FirstByte;
        entry->FirstByteLimit = *start.FirstByte;
        entry->StallLimit = start.Stall.value_or(0);
    } else if (start.Stall && *start.Stall > 0) {
        entry->Watching = Watch::Stall;
        entry->StallLimit = *start.Stall;
    }
    // The handle holds a plain pointer to the transport, so Finish and Abort must detach it before
    // the entry is destroyed.
    entry->Handle->Attach(&transport);
    transport.SetTimeout(start.TimeOut);
    transport.SendWebRequest();
    // Copied out before the entry moves into the map.
    std::shared_ptr<WebRequest> handle = entry->Handle;
    _requests.emplace(id, std::move(entry));
    return handle;
}

void GamehostWebRequestProvider::Tick(float deltaSeconds) {
    // Finish runs callbacks that may start or abort requests, which would upset a direct walk over
    // the map. Ids are copied and looked up again one by one, so an entry aborted meanwhile is
    // skipped and a new one waits for the next Tick.
    std::vector<std::int64_t> ids;
    ids.reserve(_requests.size());
    for (const auto& [id, entry] : _requests) {
        ids.push_back(id);
    }
    for (std::int64_t id : ids) {
        auto it = _requests.find(id);
        if (it == _requests.end()) {
            continue;
        }
        Entry& entry = *it->second;
        // Checked before the limits, so a reply that completes in the same frame as a time-out
        // still counts as a reply.
        if (entry.Transport->isDone()) {
            // Finish destroys the entry, so the reference above must not be used after this or the
            // other Finish calls.
            Finish(id, Ending::Done);
            continue;
        }
        entry.Age += deltaSeconds;
        if (_timeOutSeconds > 0 && entry.Age >= _timeOutSeconds) {
            Finish(id, Ending::TimedOut);
            continue;
        }
        // Only received bytes are watched, so a long upload counts as silence to both watchers.
        const std::uint64_t received = entry.Transport->downloadedBytes();
        if (entry.Watching == Watch::FirstByte) {
            if (received > 0) {
                entry.Watching = entry.StallLimit > 0 ? Watch::Stall : Watch::None;
                entry.Sum = 0;
                entry.Remembered = received;
                continue;
            }
            entry.Sum += deltaSeconds;
            if (entry.Sum >= entry.FirstByteLimit) {
                Finish(id, Ending::ServerSilent);
            }
        } else if (entry.Watching == Watch::Stall) {
            entry.Sum += deltaSeconds;
            // Bytes are compared only when a window ends. With a limit of 10, data that stops 1
            // second into a window still passes the check at 10 and fails the one at 20, so
            // silence can last almost two windows before the request ends.
            if (entry.Sum >= entry.StallLimit) {
                if (received == entry.Remembered) {
                    Finish(id, Ending::ClientStalled);
                } else {
                    entry.Remembered = received;
                    entry.Sum = 0;
                }
            }
        }
    }
    // The watchers count the frames' time, and a window loop sleeps while
    // nothing changes: frames keep coming while a request runs.
    if (!_requests.empty()) {
        if (Engine::Gamehost* host = Engine::Gamehost::CurrentOrNull()) {
            host->RequestFrame();
        }
    }
}

// Takes the entry out of the map before the callback runs, so an Abort of the same id from the
// callback finds nothing. The local pointer keeps the transport alive until the end.
void GamehostWebRequestProvider::Finish(std::int64_t id, Ending ending) {
    auto it = _requests.find(id);
    if (it == _requests.end()) {
        return;
    }
    std::unique_ptr<Entry> entry = std::move(it->second);
    _requests.erase(it);
    IWebRequest& transport = *entry->Transport;
    WebRequestResponse response;
    response.Handle = entry->Handle;
    if (ending == Ending::TimedOut) {
        // As the transport ends its own time-out, so callers see one kind.
        transport.Abort();
        // The provider's own time-out gives code 0 and a responseCode header, while the two
        // watchers below give -1 and set no headers.
        response.Code = 0;
        response.Error = _RequestTimeoutError;
        response.ClientTimedOut = true;
        response.Headers = ResponseHeaders{{"responseCode", "0"}};
    } else if (ending != Ending::Done) {
        // The watchers share one path: a stall after the request started receiving, or without a
        // first-byte limit, blames the client, and a missing first byte blames the server.
        const bool clientTimedOut = ending == Ending::ClientStalled;
        transport.Abort();
        response.ClientTimedOut = clientTimedOut;
        response.ServerTimedOut = !clientTimedOut;
        response.Code = -1;
        response.Error = clientTimedOut ? "Client connection timeout" : "Server connection timeout";
    } else {
        const ResponseHeaders headers = transport.GetResponseHeaders();
        const std::shared_ptr<Engine::DownloadHandler> handler = transport.downloadHandler();
        // The transport is disposed below; taking the body spares a copy.
        std::vector<std::uint8_t> raw = handler ? handler->TakeData() : std::vector<std::uint8_t>{};
        bool badGzip = false;
        if (!raw.empty()) {
            if (IsGzip(headers)) {
                try {
                    // A positive _maxDecodedBytes selects the decoder that takes a size limit. A
                    // result without a value becomes an empty body, not an error.
                    std::optional<std::vector<std::uint8_t>> decoded =
                        _maxDecodedBytes > 0 ? GZipUtils::DecompressFile(raw, _maxDecodedBytes)
                                             : GZipUtils::DecompressWeb(raw);
                    response.Bytes = decoded.value_or(std::vector<std::uint8_t>{});
                } catch (const std::exception&) {
                    // The raw bytes are kept for now, because a reply that failed anyway still
                    // delivers its undecoded body; only an otherwise good reply loses it below.
                    badGzip = true;
                    response.Bytes = std::move(raw);
                }
            } else {
                response.Bytes = std::move(raw);
            }
        }
        response.Code = transport.responseCode();
        const bool failed = transport.isNetworkError() || transport.isHttpError();
        // A 200 reply with a broken gzip body also lands here: Code stays 200 and the added
        // responseCode header reads "200", but Success is not set.
        if (failed || badGzip) {
            ResponseHeaders errorHeaders = headers;
            errorHeaders.emplace_back("responseCode", std::to_string(transport.responseCode()));
            response.Headers = std::move(errorHeaders);
            if (failed) {
                response.Error = transport.error();
                // The transport's own time-out is recognised by its error text alone, so
                // _RequestTimeoutError must stay equal to the text the transport reports.
                response.ClientTimedOut = transport.error() == _RequestTimeoutError;
            } else {
                response.Error = "Invalid gzip body";
                response.Bytes.reset();
            }
        } else {
            response.Success = true;
            response.Headers = headers;
        }
    }
    // Detached before the callback, which receives this handle in the response; the transport
    // itself is disposed only after the callback returns.
    entry->Handle->Attach(nullptr);
    RequestCallbacks::Invoke(entry->Callback, response);
    transport.Dispose();
}

// Cancels without running the callback. An unknown or finished id does nothing, so a second call
// is harmless.
void GamehostWebRequestProvider::Abort(std::int64_t id) {
    auto it = _requests.find(id);
    if (it == _requests.end()) {
        return;
    }
    std::unique_ptr<Entry> entry = std::move(it->second);
    _requests.erase(it);
    entry->Handle->Attach(nullptr);
    if (!entry->Transport->isDone()) {
        entry->Transport->Abort();
    }
    entry->Transport->Dispose();
}

void GamehostWebRequestProvider::AbortAll() {
    // Starts again from the first entry each time, because Abort erases the one it is given and
    // would invalidate an iterator held here.
    while (!_requests.empty()) {
        Abort(_requests.begin()->first);
    }
}

} // namespace Corvane::Net
