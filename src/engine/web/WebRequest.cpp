#include "engine/web/WebRequest.h"

#include "base/Exceptions.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <curl/curl.h>
#include <list>
#include <system_error>
#include <thread>

namespace Corvane::Engine {

// ---- download handlers ----

void DownloadHandler::ExpectBody(std::size_t maxBytes, std::optional<std::size_t> declaredBytes) {
    std::lock_guard lock(_lock);
    if (!_done && !_disposed) {
        Expect(maxBytes, declaredBytes);
    }
}

bool DownloadHandler::ReceiveData(std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(_lock);
    if (_done || _disposed) {
        return false;
    }
    return Write(bytes);
}

void DownloadHandler::Complete(bool whole) {
    std::lock_guard lock(_lock);
    if (_done || _disposed) {
        return;
    }
    _done = true;
    Finish(whole);
}

bool DownloadHandler::isDone() const {
    std::lock_guard lock(_lock);
    return _done && !_disposed;
}

bool DownloadHandler::isDisposed() const {
    std::lock_guard lock(_lock);
    return _disposed;
}

std::vector<std::uint8_t> DownloadHandler::data() const {
    std::lock_guard lock(_lock);
    return _disposed ? std::vector<std::uint8_t>{} : Bytes();
}

std::string DownloadHandler::text() const {
    const std::vector<std::uint8_t> bytes = data();
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> DownloadHandler::TakeData() {
    std::lock_guard lock(_lock);
    if (_disposed) {
        return {};
    }
    std::vector<std::uint8_t> bytes = TakeBytes();
    _disposed = true;
    Release();
    return bytes;
}

void DownloadHandler::Dispose() {
    std::lock_guard lock(_lock);
    if (_disposed) {
        return;
    }
    _disposed = true;
    Release();
}

void DownloadHandlerBuffer::Expect(std::size_t maxBytes, std::optional<std::size_t> declaredBytes) {
    _maxBytes = maxBytes;
    if (declaredBytes && *declaredBytes <= maxBytes) {
        _bytes.reserve(*declaredBytes);
    }
}

bool DownloadHandlerBuffer::Write(std::span<const std::uint8_t> bytes) {
    const std::size_t needed = _bytes.size() + bytes.size();
    if (needed > _bytes.capacity()) {
        std::size_t next = std::max(needed, 2 * _bytes.capacity());
        if (_maxBytes != 0) {
            next = std::min(next, std::max(needed, _maxBytes));
        }
        _bytes.reserve(next);
    }
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    return true;
}

DownloadHandlerFile::DownloadHandlerFile(std::filesystem::path path) : _path(std::move(path)) {}

DownloadHandlerFile::~DownloadHandlerFile() {
    DropPart();
}

std::filesystem::path DownloadHandlerFile::partPath() const {
    std::filesystem::path part = _path;
    part += ".part";
    return part;
}

bool DownloadHandlerFile::Write(std::span<const std::uint8_t> bytes) {
    if (_failed) {
        return false;
    }
    if (!_file) {
        std::error_code ignored;
        if (_path.has_parent_path()) {
            std::filesystem::create_directories(_path.parent_path(), ignored);
        }
        _file = std::fopen(partPath().c_str(), "wb");
        if (!_file) {
            _failed = true;
            return false;
        }
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), _file) != bytes.size()) {
        _failed = true;
        return false;
    }
    return true;
}

void DownloadHandlerFile::Finish(bool whole) {
    if (!whole || _failed) {
        DropPart();
        return;
    }
    if (!_file) {
        // An empty body still makes its (empty) file.
        _file = std::fopen(partPath().c_str(), "wb");
    }
    const bool flushed = _file && std::fflush(_file) == 0;
    if (_file) {
        std::fclose(_file);
        _file = nullptr;
    }
    std::error_code error;
    if (flushed) {
        std::filesystem::rename(partPath(), _path, error);
    }
    if (!flushed || error) {
        DropPart();
    }
}

void DownloadHandlerFile::Release() {
    DropPart();
}

void DownloadHandlerFile::DropPart() {
    if (_file) {
        std::fclose(_file);
        _file = nullptr;
    }
    std::error_code ignored;
    std::filesystem::remove(partPath(), ignored);
}

// ---- the transfer thread ----

// The transfer thread's way to hand a result to its request.
class WebRequestTransfer {
public:
    static void Finish(WebRequest& request, WebRequest::Result result, std::string error, long code,
                       std::vector<std::pair<std::string, std::string>> headers) {
        request.OnFinished(result, std::move(error), code, std::move(headers));
    }
};

struct WebRequest::Shared {
    std::atomic<std::uint64_t> received{0};
    std::atomic<float> downloadProgress{0};
    std::atomic<float> uploadProgress{0};
    std::atomic<bool> aborted{false};
};

namespace {

// The current runtime's.
struct CurrentLimits {
    std::mutex Lock;
    WebRequestLimits Value;
};
CurrentLimits& TheLimits() {
    return Core::Runtime::Current().GetOrCreate<CurrentLimits>();
}

using Headers = std::vector<std::pair<std::string, std::string>>;

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::shared_ptr<WebRequest::Shared> shared;
    std::weak_ptr<WebRequest> owner;
    std::shared_ptr<DownloadHandler> handler;
    std::vector<std::uint8_t> upload;
    std::string url;
    int timeout = 0;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    // The handler was told the body's sizes.
    bool bodyExpected = false;
    bool redirectsToOtherHosts = false;
    // The status of the response whose headers are arriving, and a redirect
    // of it that was refused.
    long status = 0;
    bool redirectRefused = false;
    Headers responseHeaders;
    // The running transfers' bodies in memory, of which this one holds
    // `heldInMemory` until it ends.
    std::atomic<std::size_t>* bodiesInMemory = nullptr;
    std::size_t heldInMemory = 0;

    ~Transfer() {
        if (bodiesInMemory) {
            bodiesInMemory->fetch_sub(heldInMemory);
        }
        if (easy) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headerList);
    }
};

std::size_t OnBody(char* ptr, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    const std::uint64_t total = t->shared->received.fetch_add(n) + n;
    if (total > t->maxBody) {
        t->tooLarge = true;
        return 0;
    }
    if (t->handler && t->handler->HoldsBodyInMemory() && t->bodiesInMemory) {
        t->heldInMemory += n;
        if (t->bodiesInMemory->fetch_add(n) + n > t->maxBody) {
            t->tooLarge = true;
            return 0;
        }
    }
    if (t->handler && !t->bodyExpected) {
        t->bodyExpected = true;
        curl_off_t declared = -1;
        std::optional<std::size_t> length;
        if (curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared) == CURLE_OK &&
            declared >= 0) {
            length = static_cast<std::size_t>(declared);
        }
        t->handler->ExpectBody(t->maxBody, length);
    }
    if (t->handler && !t->handler->ReceiveData({reinterpret_cast<const std::uint8_t*>(ptr), n})) {
        t->writeFailed = true;
        return 0;
    }
    return n;
}

// The statuses curl follows a Location of.
bool IsFollowedRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Whether `location`, resolved against the URL being fetched, keeps its
// scheme and host (names compared ignoring case, the port left free).
bool SameOrigin(const Transfer& t, const std::string& location) {
    char* current = nullptr;
    if (curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &current) != CURLE_OK || !current) {
        return false;
    }
    auto part = [](CURLU* url, CURLUPart which) {
        char* text = nullptr;
        std::string value;
        if (curl_url_get(url, which, &text, 0) == CURLUE_OK && text) {
            value = text;
        }
        curl_free(text);
        return value;
    };
    CURLU* from = curl_url();
    CURLU* to = curl_url();
    bool same = false;
    if (from && to && curl_url_set(from, CURLUPART_URL, current, 0) == CURLUE_OK &&
        curl_url_set(to, CURLUPART_URL, current, 0) == CURLUE_OK &&
        curl_url_set(to, CURLUPART_URL, location.c_str(), 0) == CURLUE_OK) {
        same = SameName(part(from, CURLUPART_SCHEME), part(to, CURLUPART_SCHEME)) &&
               SameName(part(from, CURLUPART_HOST), part(to, CURLUPART_HOST)) &&
               !part(from, CURLUPART_HOST).empty();
    }
    curl_url_cleanup(from);
    curl_url_cleanup(to);
    return same;
}

std::size_t OnHeader(char* ptr, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    std::string line(ptr, n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or a 100 Continue): its headers only.
        t->responseHeaders.clear();
        const std::size_t space = line.find(' ');
        t->status = space == std::string::npos ? 0 : std::strtol(line.c_str() + space + 1, nullptr, 10);
        return n;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) {
        return n;
    }
    std::string name = line.substr(0, colon);
    std::size_t start = colon + 1;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) {
        ++start;
    }
    std::string value = line.substr(start);
    if (SameName(name, "location") && IsFollowedRedirect(t->status) && !t->redirectsToOtherHosts &&
        !SameOrigin(*t, value)) {
        // Stopping here keeps curl from ever connecting to the other host.
        t->redirectRefused = true;
        return 0;
    }
    auto same = std::find_if(t->responseHeaders.begin(), t->responseHeaders.end(),
                             [&name](const auto& h) { return SameName(h.first, name); });
    if (same != t->responseHeaders.end()) {
        same->second = std::move(value);
    } else {
        t->responseHeaders.emplace_back(std::move(name), std::move(value));
    }
    return n;
}

int OnProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
    auto* t = static_cast<Transfer*>(user);
    if (downTotal > 0) {
        t->shared->downloadProgress.store(
            static_cast<float>(static_cast<double>(downNow) / static_cast<double>(downTotal)));
    }
    if (upTotal > 0) {
        t->shared->uploadProgress.store(
            static_cast<float>(static_cast<double>(upNow) / static_cast<double>(upTotal)));
    }
    return t->shared->aborted.load() ? 1 : 0;
}

// One thread, one curl multi handle, every transfer of a runtime; it ends
// with the runtime, and its results go to that runtime's main thread.
class TransferThread {
public:
    static TransferThread& Instance() {
        return Core::Runtime::Current().GetOrCreate<TransferThread>(
            [] { return std::unique_ptr<TransferThread>(new TransferThread(Core::Runtime::Current())); });
    }
    // Wakes the current runtime's thread, when it has one: a request that
    // outlives its runtime has no thread left to tell.
    static void WakeRunning() {
        if (Core::Runtime* runtime = Core::Runtime::TryCurrent()) {
            if (TransferThread* running = runtime->Find<TransferThread>()) {
                running->Wake();
            }
        }
    }

    void Start(std::unique_ptr<Transfer> transfer) {
        transfer->bodiesInMemory = &_bodiesInMemory;
        {
            std::lock_guard lock(_lock);
            _incoming.push_back(std::move(transfer));
        }
        Wake();
    }

    void Wake() {
        std::lock_guard lock(_lock);
        if (_multi) {
            curl_multi_wakeup(_multi);
        }
    }

    ~TransferThread() {
        {
            std::lock_guard lock(_lock);
            _stop = true;
            if (_multi) {
                curl_multi_wakeup(_multi);
            }
        }
        if (_thread.joinable()) {
            _thread.join();
        }
    }

private:
    explicit TransferThread(Core::Runtime& runtime) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _thread = std::thread([this, &runtime] {
            Core::Detail::BindThreadToRuntime(&runtime);
            Run();
        });
    }

    void Run() {
        std::list<std::unique_ptr<Transfer>> active;
        while (true) {
            {
                std::lock_guard lock(_lock);
                if (_stop) {
                    break;
                }
                for (auto& t : _incoming) {
                    curl_multi_add_handle(_multi, t->easy);
                    active.push_back(std::move(t));
                }
                _incoming.clear();
            }
            for (auto it = active.begin(); it != active.end();) {
                if ((*it)->shared->aborted.load()) {
                    curl_multi_remove_handle(_multi, (*it)->easy);
                    it = active.erase(it);
                } else {
                    ++it;
                }
            }
            int running = 0;
            curl_multi_perform(_multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
                if (message->msg != CURLMSG_DONE) {
                    continue;
                }
                auto it = std::find_if(active.begin(), active.end(),
                                       [message](const auto& t) { return t->easy == message->easy_handle; });
                if (it == active.end()) {
                    continue;
                }
                std::unique_ptr<Transfer> done = std::move(*it);
                active.erase(it);
                curl_multi_remove_handle(_multi, done->easy);
                Post(*done, message->data.result);
            }
            curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& t : active) {
            curl_multi_remove_handle(_multi, t->easy);
        }
        active.clear();
        curl_multi_cleanup(_multi);
        std::lock_guard lock(_lock);
        _multi = nullptr;
        _incoming.clear();
    }

    static void Post(Transfer& t, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        WebRequest::Result result = WebRequest::Result::Success;
        std::string error;
        if (t.redirectRefused) {
            result = WebRequest::Result::ProtocolError;
            error = WebRequest::RedirectRefusedError;
            status = t.status;
        } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            result = WebRequest::Result::ConnectionError;
            error = WebRequest::TooLargeError;
        } else if (t.writeFailed) {
            result = WebRequest::Result::DataProcessingError;
            error = "Cannot write the body";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            result = WebRequest::Result::ConnectionError;
            curl_off_t total = 0;
            curl_off_t connected = 0;
            curl_easy_getinfo(t.easy, CURLINFO_TOTAL_TIME_T, &total);
            curl_easy_getinfo(t.easy, CURLINFO_CONNECT_TIME_T, &connected);
            if (t.timeout > 0 && total >= static_cast<curl_off_t>(t.timeout) * 1000000 - 50000) {
                error = WebRequest::TimeoutError;
            } else if (connected == 0) {
                error = "Cannot connect to destination host";
            } else {
                error = "Connection stalled";
            }
        } else if (code != CURLE_OK) {
            result = WebRequest::Result::ConnectionError;
            error = curl_easy_strerror(code);
        } else if (status >= 400) {
            result = WebRequest::Result::ProtocolError;
            error = "HTTP/1.1 " + std::to_string(status);
        }
        Core::GamehostMainThreadDispatcher::EnqueueStatic([owner = t.owner, shared = t.shared, result,
                                                           error = std::move(error), status,
                                                           headers = std::move(t.responseHeaders)]() mutable {
            std::shared_ptr<WebRequest> request = owner.lock();
            if (request && !shared->aborted.load()) {
                WebRequestTransfer::Finish(*request, result, std::move(error), status, std::move(headers));
            }
        });
    }

    std::mutex _lock;
    CURLM* _multi = nullptr;
    bool _stop = false;
    // Before the transfers, which give their share back as they go.
    std::atomic<std::size_t> _bodiesInMemory{0};
    std::vector<std::unique_ptr<Transfer>> _incoming;
    std::thread _thread;
};

} // namespace

// ---- the request ----

WebRequestLimits WebRequest::Limits() {
    CurrentLimits& limits = TheLimits();
    std::lock_guard lock(limits.Lock);
    return limits.Value;
}

void WebRequest::SetLimits(const WebRequestLimits& limits) {
    if (limits.maxBodyBytes == 0) {
        throw Base::ArgumentOutOfRangeException("maxBodyBytes");
    }
    CurrentLimits& current = TheLimits();
    std::lock_guard lock(current.Lock);
    current.Value = limits;
}

std::shared_ptr<WebRequest> WebRequest::Create(Method method, std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(method, std::move(url)));
}

WebRequest::WebRequest(Method method, std::string url)
    : _method(method), _url(std::move(url)), _handler(std::make_shared<DownloadHandlerBuffer>()),
      _shared(std::make_shared<Shared>()) {}

WebRequest::~WebRequest() {
    Abort();
}

void WebRequest::RequireNotSent() const {
    if (_sent) {
        throw Base::InvalidOperationException("The request is already sent.");
    }
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    RequireNotSent();
    auto same = std::find_if(_headers.begin(), _headers.end(),
                             [&name](const auto& h) { return SameName(h.first, name); });
    if (same != _headers.end()) {
        same->second = std::move(value);
    } else {
        _headers.emplace_back(std::move(name), std::move(value));
    }
}

std::string WebRequest::GetRequestHeader(const std::string& name) const {
    auto same = std::find_if(_headers.begin(), _headers.end(),
                             [&name](const auto& h) { return SameName(h.first, name); });
    return same == _headers.end() ? std::string{} : same->second;
}

void WebRequest::SetTimeout(int seconds) {
    RequireNotSent();
    _timeout = std::max(seconds, 0);
}

void WebRequest::SetUploadData(std::optional<std::vector<std::uint8_t>> bytes) {
    RequireNotSent();
    _upload = std::move(bytes);
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
    RequireNotSent();
    _handler = std::move(handler);
}

void WebRequest::SendWebRequest() {
    if (_sent) {
        return;
    }
    _sent = true;
    TransferThread& thread = TransferThread::Instance();
    const WebRequestLimits limits = Limits();
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy) {
        OnFinished(Result::ConnectionError, "Cannot start a transfer", 0, {});
        return;
    }
    t->shared = _shared;
    t->owner = weak_from_this();
    t->handler = _handler;
    t->url = _url;
    t->timeout = _timeout;
    t->maxBody = limits.maxBodyBytes;
    t->redirectsToOtherHosts = limits.redirectsToOtherHosts;
    if (_upload) {
        t->upload = *_upload;
    }
    bool callerContentType = false;
    for (const auto& [name, value] : _headers) {
        callerContentType = callerContentType || SameName(name, "content-type");
        // "Name;" is curl's way to send a header with an empty value.
        t->headerList =
            curl_slist_append(t->headerList, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    const bool hasBody =
        _method == Method::Post || _method == Method::Put || (_method == Method::Delete && _upload);
    if (hasBody) {
        // Only what the caller asked for: no form content type, no 100-continue round trip.
        if (!callerContentType) {
            t->headerList = curl_slist_append(t->headerList, "Content-Type:");
        }
        t->headerList = curl_slist_append(t->headerList, "Expect:");
    }
    CURL* easy = t->easy;
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headerList);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectSeconds));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallSeconds));
    if (_timeout > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(_timeout));
    }
    switch (_method) {
    case Method::Get:
        break;
    case Method::Head:
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        break;
    case Method::Post:
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        break;
    case Method::Put:
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        break;
    case Method::Delete:
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
    }
    if (hasBody) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->upload.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         t->upload.empty() ? "" : reinterpret_cast<const char*>(t->upload.data()));
    }
    thread.Start(std::move(t));
}

void WebRequest::OnFinished(Result result, std::string error, long code,
                            std::vector<std::pair<std::string, std::string>> headers) {
    if (_done) {
        return;
    }
    _result = result;
    _error = std::move(error);
    _responseCode = code;
    _responseHeaders = std::move(headers);
    _done = true;
    if (_result == Result::Success) {
        _shared->downloadProgress.store(1);
        _shared->uploadProgress.store(1);
    }
    if (_handler) {
        _handler->Complete(_result == Result::Success);
    }
}

std::uint64_t WebRequest::downloadedBytes() const {
    return _shared->received.load();
}
float WebRequest::downloadProgress() const {
    return _shared->downloadProgress.load(std::memory_order_relaxed);
}
float WebRequest::uploadProgress() const {
    return _shared->uploadProgress.load(std::memory_order_relaxed);
}

std::vector<std::uint8_t> WebRequest::downloadedData() const {
    return _handler ? _handler->data() : std::vector<std::uint8_t>{};
}

std::string WebRequest::text() const {
    return _handler ? _handler->text() : std::string{};
}

void WebRequest::Abort() {
    if (!_sent || _done) {
        return;
    }
    _shared->aborted.store(true);
    TransferThread::WakeRunning();
    _result = Result::ConnectionError;
    _error = "Request aborted";
    _done = true;
    if (_handler) {
        _handler->Complete(false);
    }
}

void WebRequest::Dispose() {
    Abort();
    if (std::dynamic_pointer_cast<DownloadHandlerBuffer>(_handler)) {
        _handler->Dispose();
    }
}

} // namespace Corvane::Engine
