#pragma once

#include "engine/web/WebRequest.h"
#include "net/HttpHeaders.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net {

// The transport seam under the request queue and the backend layer: one
// HTTP request of the engine's client, or a scripted one in tests. Main
// thread only.
class IWebRequest {
public:
    virtual ~IWebRequest() = default;

    virtual bool isDone() const = 0;
    // Finished with an HTTP status of 400 or above.
    virtual bool isHttpError() const = 0;
    // Failed to connect, lost the connection, timed out or could not keep the body.
    virtual bool isNetworkError() const = 0;
    virtual std::int64_t responseCode() const = 0;
    // Whether Dispose also releases the download handler.
    virtual void SetDisposeDownloadHandlerOnDispose(bool value) = 0;
    // Whole seconds, 0 for none.
    virtual void SetTimeout(int seconds) = 0;
    // The raw body to upload; nothing for none.
    virtual const std::optional<std::vector<std::uint8_t>>& uploadHandler() const = 0;
    virtual void SetUploadHandler(std::optional<std::vector<std::uint8_t>> bytes) = 0;
    virtual std::shared_ptr<Engine::DownloadHandler> downloadHandler() const = 0;
    virtual void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> handler) = 0;
    // Throws ArgumentException for a header the transport refuses.
    virtual void SetRequestHeader(const std::string& key, const std::string& value) = 0;
    // Empty when not set.
    virtual std::string GetRequestHeader(const std::string& key) const = 0;
    virtual void SendWebRequest() = 0;
    virtual ResponseHeaders GetResponseHeaders() const = 0;
    virtual void Abort() = 0;
    virtual void Dispose() = 0;

    // The transport's error text once done (empty on success).
    virtual std::string error() const = 0;
    // Body bytes received so far.
    virtual std::uint64_t downloadedBytes() const = 0;
    virtual float downloadProgress() const { return 0; }
    virtual float uploadProgress() const { return 0; }
    virtual std::string url() const = 0;
};

} // namespace Corvane::Net
