#pragma once

#include "net/HttpHeaders.h"
#include "net/IWebRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net {

// The handle of a started backend request.
class WebRequest {
public:
    explicit WebRequest(std::int64_t id) : _id(id) {}
    std::int64_t Id() const { return _id; }
    // 0 when there is no transport request (before it starts, after it ends).
    float DownloadProgress() const { return _transport ? _transport->downloadProgress() : 0; }
    float UploadProgress() const { return _transport ? _transport->uploadProgress() : 0; }
    std::uint64_t ReceivedBytes() const { return _transport ? _transport->downloadedBytes() : 0; }
    std::optional<std::string> Url() const {
        return _transport ? std::optional<std::string>(_transport->url()) : std::nullopt;
    }

    // The provider's: the running transport request, or null.
    void Attach(IWebRequest* transport) { _transport = transport; }

private:
    std::int64_t _id;
    IWebRequest* _transport = nullptr;
};

// What a backend request's callback receives.
struct WebRequestResponse {
    bool Success = false;
    // Absent for time-outs and refusals; on an error the response headers
    // plus "responseCode".
    std::optional<ResponseHeaders> Headers;
    // The body, decoded when it came gzip-encoded.
    std::optional<std::vector<std::uint8_t>> Bytes;
    std::shared_ptr<WebRequest> Handle;
    bool ClientTimedOut = false;
    bool ServerTimedOut = false;
    // The HTTP status, -1 for time-outs and refusals.
    std::int64_t Code = 0;
    std::optional<std::string> Error;

    // The body as UTF-8 text, or empty.
    std::string GetText() const;
    // The header's value, or empty.
    std::string GetHeader(const std::string& key) const;
};

} // namespace Corvane::Net
