/*
 * Runs one libcurl transfer on a worker thread and publishes its outcome through _done. The worker
 * writes the result, error, response code and body without a lock, then stores _done with release
 * order; a reader that sees isDone() may then read them. Dispose, which the destructor also calls,
 * raises _abort and joins the worker.
 */
#include "engine/WebRequest.h"

#include <curl/curl.h>

#include <mutex>

#include "base/Exceptions.h"

namespace Corvane::Engine {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

WebRequest::~WebRequest() { Dispose(); }

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    // The worker reads _headers without a lock, so they are frozen once it starts. _done covers a
    // finished request whose thread was already joined.
    if (_worker.joinable() || _done) {
        throw Base::InvalidOperationException("Headers are set before the request is sent.");
    }
    _headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SendWebRequest() {
    if (_worker.joinable() || _done) {
        return;
    }
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // The thread holds a plain `this`, which stays valid because the destructor joins it.
    _worker = std::thread([this] { Run(); });
}

void WebRequest::Dispose() {
    // Set before the join, or the join would wait for the whole transfer.
    _abort = true;
    if (_worker.joinable()) {
        _worker.join();
    }
    // Swapping with an empty vector releases the memory, where clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(_data);
}

namespace {
std::size_t OnData(char* ptr, std::size_t size, std::size_t count, void* user) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(user);
    out->insert(out->end(), ptr, ptr + size * count);
    return size * count;
}

struct ProgressState {
    std::atomic<float>* progress;
    std::atomic<bool>* abort;
};

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* s = static_cast<ProgressState*>(user);
    // The total is 0 while the size is unknown, which would divide by zero. 50 of 200 bytes stores
    // 0.25.
    if (total > 0) {
        s->progress->store(static_cast<float>(static_cast<double>(now) / static_cast<double>(total)));
    }
    // A nonzero answer makes curl_easy_perform fail, so an aborted transfer ends as
    // ConnectionError.
    return s->abort->load() ? 1 : 0;
}
} // namespace

void WebRequest::Run() {
    CURL* curl = curl_easy_init();
    if (!curl) {
        _result = Result::ConnectionError;
        _error = "Cannot start a transfer";
        _done.store(true, std::memory_order_release);
        return;
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : _headers) {
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    ProgressState progress{&_progress, &_abort};
    curl_easy_setopt(curl, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &_data);
    // libcurl calls the progress function only with this off; without it _abort would go
    // unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // Keeps libcurl from using signals for timeouts, which is unsafe with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (_timeout > 0) {
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(_timeout));
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &_responseCode);
    if (code != CURLE_OK) {
        _result = Result::ConnectionError;
        _error = curl_easy_strerror(code);
    } else if (_responseCode >= 400) {
        _result = Result::ProtocolError;
        _error = "HTTP/1.1 " + std::to_string(_responseCode);
    } else {
        _result = Result::Success;
        _progress.store(1);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    // Must stay the last write: anything stored after it could race with a reader that saw
    // isDone().
    _done.store(true, std::memory_order_release);
}

} // namespace Corvane::Engine
