#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Corvane::Engine {

// An HTTP request carried out on a worker thread and watched from the main
// thread, frame by frame. The body is kept in memory. Any URL scheme the
// HTTP library knows works (file:// included).
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static std::shared_ptr<WebRequest> Get(std::string url);
    // Ends the transfer if it still runs.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return _url; }
    // Before sending only.
    void SetRequestHeader(std::string name, std::string value);
    // Seconds; 0 means none.
    void SetTimeout(int seconds) { _timeout = seconds; }
    int timeout() const { return _timeout; }
    // Starts the transfer; a second call does nothing.
    void SendWebRequest();

    bool isDone() const { return _done.load(std::memory_order_acquire); }
    // 0 to 1 (0 while the size is unknown).
    float downloadProgress() const { return _progress.load(std::memory_order_relaxed); }
    // The members below are meaningful once isDone().
    Result result() const { return _result; }
    const std::string& error() const { return _error; }
    long responseCode() const { return _responseCode; }
    const std::vector<std::uint8_t>& downloadedData() const { return _data; }
    std::string text() const { return {_data.begin(), _data.end()}; }
    const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return _headers; }
    // Ends the transfer and frees the body.
    void Dispose();

private:
    explicit WebRequest(std::string url) : _url(std::move(url)) {}
    void Run();

    std::string _url;
    std::vector<std::pair<std::string, std::string>> _headers;
    int _timeout = 0;
    std::thread _worker;
    std::atomic<bool> _done{false};
    std::atomic<bool> _abort{false};
    std::atomic<float> _progress{0};
    Result _result = Result::InProgress;
    std::string _error;
    long _responseCode = 0;
    std::vector<std::uint8_t> _data;
};

} // namespace Corvane::Engine
