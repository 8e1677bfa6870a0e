#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace Corvane::Tests {

// The maker's web services as a loopback HTTP server for tests: bound to
// 127.0.0.1 on a free port, started by the constructor, stopped (every held
// reply released) by the destructor. Each path answers from its own script
// of replies (or one per method); unknown paths answer 404. Every request is recorded.
class FakeWebServices {
public:
    enum class Mode {
        Whole,            // status, headers and body at once
        Chunked,          // the body in chunks of `bytes`
        Silent,           // nothing at all until Release()
        BytesThenHold,    // headers and the first `bytes` bytes, the rest after Release()
        BytesThenClose,   // a Content-Length for the whole body, `bytes` bytes, then the socket closes
        ChunkedThenClose, // `bytes` bytes of a chunked body, then the socket closes without the last chunk
        Endless,          // a chunked body that never ends
    };

    struct RecordedRequest {
        std::string method;
        std::string path;
        // Names in lower case, sorted by name: the server keeps no arrival order.
        std::vector<std::pair<std::string, std::string>> headers;
        // As the server read it (a gzip body is decoded by the server).
        std::string body;

        std::string Header(const std::string& lowerName) const;
        bool HasHeader(const std::string& lowerName) const;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        Mode mode = Mode::Whole;
        std::size_t bytes = 0;
        // The body is sent gzip-compressed (headers are the script's own).
        bool gzipBody = false;
        // The body lists the request's headers, "name: value" a line, names in lower case.
        bool echoHeaders = false;
        // The body made from the request (replaces `body`); runs on the server's thread.
        std::function<std::string(const RecordedRequest&)> bodyFrom;
    };

    FakeWebServices();
    ~FakeWebServices();
    FakeWebServices(const FakeWebServices&) = delete;
    FakeWebServices& operator=(const FakeWebServices&) = delete;

    int Port() const { return _port; }
    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;
    // The same server under another host name ("localhost"), for redirects
    // that leave the host.
    std::string UrlOnHost(const std::string& host, const std::string& path) const;

    // The replies of `path` in order; the last one repeats.
    void Route(const std::string& path, std::vector<Reply> replies);
    // The same for one method ("GET", "POST", ...) only; it comes before a
    // route of the path for every method.
    void Route(const std::string& method, const std::string& path, std::vector<Reply> replies);
    // Lets every held reply go on.
    void Release();

    std::vector<RecordedRequest> Requests() const;
    std::size_t RequestCount(const std::string& path) const;
    // Held replies that have reached their hold point.
    std::size_t HeldNow() const;

private:
    struct Script {
        std::vector<Reply> replies;
        std::size_t next = 0;
    };
    void Handle(const void* request, void* response);
    bool WaitForRelease(std::uint64_t generation);

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _lock;
    std::condition_variable _changed;
    std::map<std::string, Script> _routes;
    std::vector<RecordedRequest> _requests;
    std::uint64_t _releases = 0;
    std::size_t _held = 0;
    bool _stopping = false;
};

} // namespace Corvane::Tests
