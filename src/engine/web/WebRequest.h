#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Engine {

// Where a request's body goes. The transfer thread calls ReceiveData while
// the request runs; everything else happens on the main thread. A handler
// belongs to one request at a time.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;
    DownloadHandler(const DownloadHandler&) = delete;
    DownloadHandler& operator=(const DownloadHandler&) = delete;

    // Transfer thread, before the first ReceiveData of a body: the most
    // bytes it may have (the transfer's limit) and the length the answer
    // declares, if any. The memory handler sizes its buffer by them.
    void ExpectBody(std::size_t maxBytes, std::optional<std::size_t> declaredBytes);
    // Transfer thread. False stops the transfer (the request then fails).
    bool ReceiveData(std::span<const std::uint8_t> bytes);
    // Main thread, once, when the request ended: `whole` is true only for a
    // complete body of an answer without error.
    void Complete(bool whole);

    // True once the request ended; false while it runs and after Dispose.
    bool isDone() const;
    bool isDisposed() const;
    // The body kept in memory (empty for a file handler or after Dispose).
    std::vector<std::uint8_t> data() const;
    std::string text() const;
    // Moves the body out and disposes the handler, so a large body is never
    // held twice; for the one reader of a finished request.
    std::vector<std::uint8_t> TakeData();
    // Frees what the handler holds; an unfinished file is deleted.
    void Dispose();
    // Whether the body is kept in memory: such bodies share one budget.
    virtual bool HoldsBodyInMemory() const { return false; }

protected:
    DownloadHandler() = default;
    // Called under the handler's lock.
    virtual void Expect(std::size_t, std::optional<std::size_t>) {}
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
    virtual void Finish(bool whole) = 0;
    virtual void Release() = 0;
    virtual std::vector<std::uint8_t> Bytes() const { return {}; }
    virtual std::vector<std::uint8_t> TakeBytes() { return {}; }

private:
    mutable std::mutex _lock;
    bool _done = false;
    bool _disposed = false;
};

// Keeps the body in memory: in one buffer of the declared length, or one
// that doubles as the body grows but never past the transfer's limit (a
// buffer of twice the limit, with the one it grew out of, would hold three
// bodies' worth at its peak).
class DownloadHandlerBuffer final : public DownloadHandler {
public:
    bool HoldsBodyInMemory() const override { return true; }

protected:
    void Expect(std::size_t maxBytes, std::optional<std::size_t> declaredBytes) override;
    bool Write(std::span<const std::uint8_t> bytes) override;
    void Finish(bool) override {}
    void Release() override { std::vector<std::uint8_t>().swap(_bytes); }
    std::vector<std::uint8_t> Bytes() const override { return _bytes; }
    std::vector<std::uint8_t> TakeBytes() override { return std::exchange(_bytes, {}); }

private:
    std::vector<std::uint8_t> _bytes;
    std::size_t _maxBytes = 0;
};

// Streams the body into "<path>.part" and renames it to `path` only when the
// whole body of a successful answer arrived; otherwise (failure, abort,
// Dispose before the end) the partial file is deleted and `path` is left as
// it was.
class DownloadHandlerFile final : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::filesystem::path path);
    ~DownloadHandlerFile() override;
    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path partPath() const;

protected:
    bool Write(std::span<const std::uint8_t> bytes) override;
    void Finish(bool whole) override;
    void Release() override;

private:
    void DropPart();
    std::filesystem::path _path;
    std::FILE* _file = nullptr;
    bool _failed = false;
};

// Process-wide transfer limits, set from the settings at start-up. A body
// past maxBodyBytes ends the request as a connection error "Response too
// large"; no connection within connectSeconds or no byte for stallSeconds is
// a connection error, so a dead socket never holds a request forever.
// Redirects stay on the request's host and scheme unless
// redirectsToOtherHosts; a refused one ends the request as a protocol error
// with the redirect's status and the error "Redirect to another host refused".
// `maxBodyBytes` bounds one body, and also every body held in memory by the
// transfers running at once together: several hostile links cost no more
// than one (the transfer that would pass it fails as too large).
struct WebRequestLimits {
    std::size_t maxBodyBytes = std::size_t{64} << 20;
    int connectSeconds = 30;
    int stallSeconds = 60;
    bool redirectsToOtherHosts = false;
};

// An HTTP request carried out by the one transfer thread (curl multi) and
// watched from the main thread. The result becomes visible all at once, on
// the main thread, when the core's main-thread dispatcher runs the posted
// completion: until then isDone() is false. Only http and https are spoken:
// any other scheme (file:// included) ends as a connection error
// "Unsupported protocol". Redirects are followed as WebRequestLimits allow,
// at most 10; certificates are verified; bodies are passed on as sent
// (nothing is decoded).
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
    enum class Method { Get, Post, Put, Delete, Head };

    // The error text of the request's own time-out (SetTimeout).
    static constexpr const char* TimeoutError = "Request timeout";
    static constexpr const char* TooLargeError = "Response too large";
    static constexpr const char* RedirectRefusedError = "Redirect to another host refused";

    static std::shared_ptr<WebRequest> Create(Method method, std::string url);
    static std::shared_ptr<WebRequest> Get(std::string url) { return Create(Method::Get, std::move(url)); }

    static WebRequestLimits Limits();
    static void SetLimits(const WebRequestLimits& limits);

    // Aborts the transfer if it still runs.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return _url; }
    Method method() const { return _method; }

    // The members below up to SendWebRequest are for before sending only
    // (InvalidOperationException afterwards).
    // A second value for a name (ignoring case) replaces the first.
    void SetRequestHeader(std::string name, std::string value);
    // The value set for `name` (ignoring case), or empty.
    std::string GetRequestHeader(const std::string& name) const;
    // Seconds; 0 means none.
    void SetTimeout(int seconds);
    int timeout() const { return _timeout; }
    // The raw body sent with POST and PUT; none sends an empty body.
    void SetUploadData(std::optional<std::vector<std::uint8_t>> bytes);
    const std::optional<std::vector<std::uint8_t>>& uploadData() const { return _upload; }
    // A memory handler by default; null discards the body.
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
    const std::shared_ptr<DownloadHandler>& downloadHandler() const { return _handler; }
    // Starts the transfer; a second call does nothing.
    void SendWebRequest();

    bool isDone() const { return _done; }
    // Any thread: body bytes received so far.
    std::uint64_t downloadedBytes() const;
    // 0 to 1 (0 while the size is unknown).
    float downloadProgress() const;
    float uploadProgress() const;

    // The members below are meaningful once isDone().
    Result result() const { return _result; }
    const std::string& error() const { return _error; }
    long responseCode() const { return _responseCode; }
    // Names in lower case, as received; a repeated header keeps its last value.
    const std::vector<std::pair<std::string, std::string>>& responseHeaders() const {
        return _responseHeaders;
    }
    std::vector<std::uint8_t> downloadedData() const;
    std::string text() const;
    const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return _headers; }

    // Stops a running transfer: the request ends at once as a connection
    // error "Request aborted" and no completion follows.
    void Abort();
    // Aborts and frees the default body.
    void Dispose();

    struct Shared;

private:
    friend class WebRequestTransfer;
    WebRequest(Method method, std::string url);
    void RequireNotSent() const;
    void OnFinished(Result result, std::string error, long code,
                    std::vector<std::pair<std::string, std::string>> headers);

    Method _method;
    std::string _url;
    std::vector<std::pair<std::string, std::string>> _headers;
    int _timeout = 0;
    std::optional<std::vector<std::uint8_t>> _upload;
    std::shared_ptr<DownloadHandler> _handler;
    std::shared_ptr<Shared> _shared;
    bool _sent = false;
    bool _done = false;
    Result _result = Result::InProgress;
    std::string _error;
    long _responseCode = 0;
    std::vector<std::pair<std::string, std::string>> _responseHeaders;
};

} // namespace Corvane::Engine
