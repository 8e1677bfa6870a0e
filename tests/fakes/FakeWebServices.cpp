/*
 * Answers HTTP requests on loopback from scripted replies and records what arrived. The
 * constructor binds a port, starts the listening thread and returns only once the accept loop
 * runs. Each request goes through Handle, which records it and picks its reply under the lock,
 * then builds the response with the lock released. Test threads and server threads share the
 * routes, records and counters, so these are touched only under `_lock`. A held reply sleeps on
 * `_changed` until Release raises `_releases` or the destructor sets `_stopping`.
 */
#include "fakes/FakeWebServices.h"

#include "core/data/GZipUtils.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <httplib.h>
#include <stdexcept>

namespace Corvane::Tests {

namespace {
std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
constexpr const char* BodyType = "application/octet-stream";
} // namespace

// The comparison is exact, so the caller passes the name in lower case. A missing header and one
// sent with an empty value both give ""; HasHeader tells them apart.
std::string FakeWebServices::RecordedRequest::Header(const std::string& lowerName) const {
    for (const auto& [name, value] : headers) {
        if (name == lowerName) {
            return value;
        }
    }
    return {};
}

bool FakeWebServices::RecordedRequest::HasHeader(const std::string& lowerName) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&lowerName](const auto& h) { return h.first == lowerName; });
}

FakeWebServices::FakeWebServices() : _server(std::make_unique<httplib::Server>()) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(&req, &res); };
    // The pattern matches every path, so requests without a route also reach Handle and get
    // recorded before their 404.
    _server->Get(".*", handler);
    _server->Post(".*", handler);
    _server->Put(".*", handler);
    _server->Delete(".*", handler);
    // One request per connection, so that stopping never waits for an idle keep-alive socket.
    _server->set_keep_alive_max_count(1);
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) {
        throw std::runtime_error("The fake web services cannot bind a loopback port.");
    }
    // The socket listens already: connections wait in its backlog until the loop accepts them.
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // stop() only ends a loop that is already running: wait for it to run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!_server->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            // A constructor that throws gets no destructor call, and destroying a joinable
            // std::thread ends the process, so the thread is joined before the throw.
            _server->stop();
            _thread.join();
            throw std::runtime_error("The fake web services did not start listening.");
        }
        std::this_thread::yield();
    }
}

FakeWebServices::~FakeWebServices() {
    {
        // The flag is set before stop() because the server waits for its running handlers, and a
        // held one would never return. Setting it under the lock keeps a waiter from missing it
        // between its check and its sleep.
        std::lock_guard lock(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    _server->stop();
    if (_thread.joinable()) {
        _thread.join();
    }
}

std::string FakeWebServices::Url(const std::string& path) const {
    return UrlOnHost("127.0.0.1", path);
}

std::string FakeWebServices::UrlOnHost(const std::string& host, const std::string& path) const {
    return "http://" + host + ":" + std::to_string(_port) + path;
}

void FakeWebServices::Route(const std::string& path, std::vector<Reply> replies) {
    std::lock_guard lock(_lock);
    // Routing a path again replaces its script and starts from the first reply.
    _routes[path] = Script{std::move(replies), 0};
}

void FakeWebServices::Route(const std::string& method, const std::string& path, std::vector<Reply> replies) {
    // The key has the form "GET /path", the same text Handle builds for its first lookup. The lock
    // is left to the other overload, since std::mutex cannot be locked twice by one thread.
    Route(method + " " + path, std::move(replies));
}

void FakeWebServices::Release() {
    {
        std::lock_guard lock(_lock);
        // Only requests received before this call are let go. With `_releases` at 0 a request
        // notes 0, and Release makes it 1, which frees it; a request arriving afterwards notes 1
        // and waits for 2.
        ++_releases;
    }
    _changed.notify_all();
}

std::vector<FakeWebServices::RecordedRequest> FakeWebServices::Requests() const {
    std::lock_guard lock(_lock);
    return _requests;
}

std::size_t FakeWebServices::RequestCount(const std::string& path) const {
    std::lock_guard lock(_lock);
    // Counts the path under every method, including requests answered with 404.
    return static_cast<std::size_t>(
        std::count_if(_requests.begin(), _requests.end(), [&path](const auto& r) { return r.path == path; }));
}

std::size_t FakeWebServices::HeldNow() const {
    std::lock_guard lock(_lock);
    return _held;
}

bool FakeWebServices::WaitForRelease(std::uint64_t generation) {
    std::unique_lock lock(_lock);
    ++_held;
    // A release that came after the request was recorded but before this point already satisfies
    // the condition, so the wait ends at once.
    _changed.wait(lock, [&] { return _stopping || _releases > generation; });
    --_held;
    // False means shutdown, even if a release came too; the callers then give up the reply.
    return !_stopping;
}

void FakeWebServices::Handle(const void* request, void* response) {
    const auto& req = *static_cast<const httplib::Request*>(request);
    auto& res = *static_cast<httplib::Response*>(response);
    RecordedRequest record{req.method, req.path, {}, req.body};
    for (const auto& [name, value] : req.headers) {
        // The server's own bookkeeping, not something the client sent.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") {
            continue;
        }
        record.headers.emplace_back(Lower(name), value);
    }
    Reply reply;
    std::uint64_t generation = 0;
    bool routed = false;
    {
        std::lock_guard lock(_lock);
        _requests.push_back(record);
        // Read in the same locked section that records the request, so a test that sees the
        // request in Requests() and then calls Release is sure to free it.
        generation = _releases;
        auto found = _routes.find(req.method + " " + req.path);
        if (found == _routes.end()) {
            found = _routes.find(req.path);
        }
        // A method route with an empty script gives 404; it does not fall back to the route of the
        // path.
        if (found != _routes.end() && !found->second.replies.empty()) {
            Script& script = found->second;
            // With three replies, `next` runs 0, 1, 2 and then 3, which is capped to index 2. The
            // reply is copied, so a later Route call cannot change it midway.
            reply = script.replies[std::min(script.next, script.replies.size() - 1)];
            ++script.next;
            routed = true;
        }
    }
    if (!routed) {
        res.status = 404;
        return;
    }
    if (reply.echoHeaders) {
        reply.body.clear();
        for (const auto& [name, value] : record.headers) {
            reply.body += name + ": " + value + "\n";
        }
    }
    // Runs after the header echo and so wins over it, and before compression so that its result is
    // packed too. No lock is held, so the callback may query this object.
    if (reply.bodyFrom) {
        reply.body = reply.bodyFrom(record);
    }
    if (reply.gzipBody) {
        const auto packed = GZipUtils::Compress(
            std::span(reinterpret_cast<const std::uint8_t*>(reply.body.data()), reply.body.size()));
        reply.body.assign(packed.begin(), packed.end());
    }
    // The server sends nothing until the handler returns, so waiting here keeps even the status
    // line back.
    if (reply.mode == Mode::Silent && !WaitForRelease(generation)) {
        res.status = 503;
        return;
    }
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) {
        res.set_header(name, value);
    }
    // The content providers run after Handle has returned, so they share ownership of the body.
    auto body = std::make_shared<std::string>(std::move(reply.body));
    const std::size_t cut = std::min(reply.bytes, body->size());
    switch (reply.mode) {
    case Mode::Whole:
    case Mode::Silent:
        res.set_content(*body, BodyType);
        break;
    case Mode::Chunked: {
        // A step of 0 would never advance. For a 10-byte body and a step of 4 the chunks are 4, 4
        // and 2 bytes, then offset 10 ends the body.
        const std::size_t step = std::max<std::size_t>(reply.bytes, 1);
        res.set_chunked_content_provider(BodyType, [body, step](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= body->size()) {
                sink.done();
                return true;
            }
            return sink.write(body->data() + offset, std::min(step, body->size() - offset));
        });
        break;
    }
    case Mode::BytesThenHold:
        res.set_content_provider(
            body->size(), BodyType,
            [this, body, cut, generation](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // The server calls again with the offset moved on by what was written: the first
                // call sends up to `cut`, the next one holds and then sends the rest.
                if (offset < cut) {
                    return sink.write(body->data() + offset, cut - offset);
                }
                if (!WaitForRelease(generation)) {
                    return false;
                }
                return sink.write(body->data() + offset, body->size() - offset);
            });
        break;
    case Mode::BytesThenClose:
        res.set_content_provider(body->size(), BodyType,
                                 [body, cut](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset < cut) {
                                         return sink.write(body->data() + offset, cut - offset);
                                     }
                                     // Returning false short of the declared length makes the
                                     // server drop the connection.
                                     return false;
                                 });
        break;
    case Mode::ChunkedThenClose:
        res.set_chunked_content_provider(BodyType, [body, cut](std::size_t offset, httplib::DataSink& sink) {
            if (offset < cut) {
                return sink.write(body->data() + offset, cut - offset);
            }
            return false;
        });
        break;
    case Mode::Endless:
        res.set_chunked_content_provider(BodyType, [this](std::size_t, httplib::DataSink& sink) {
            static const std::string block(64 * 1024, 'x');
            {
                // Checked before each 64 KiB block, so that a client which keeps reading cannot
                // hold up the destructor.
                std::lock_guard lock(_lock);
                if (_stopping) {
                    return false;
                }
            }
            return sink.write(block.data(), block.size());
        });
        break;
    }
}

} // namespace Corvane::Tests
