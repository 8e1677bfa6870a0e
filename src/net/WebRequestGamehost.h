/*
 * Declares a thin wrapper that passes most calls straight to one engine request and adds its own
 * rules for headers and disposal. Callers set the handlers, timeout and headers, send, then poll
 * isDone and read the outcome. Destroying the wrapper aborts the request.
 */
#pragma once

#include "engine/web/WebRequest.h"
#include "net/CNetworkRequestType.h"
#include "net/IWebRequest.h"

#include <memory>
#include <string>

namespace Corvane::Net {

// IWebRequest over the engine's HTTP request.
class WebRequestGamehost final : public IWebRequest {
public:
    // GET or POST; any other type throws ArgumentOutOfRangeException("type").
    WebRequestGamehost(CNetworkRequestType type, const std::string& url);
    // Takes an engine method directly, for callers that need one CNetworkRequestType does not
    // offer.
    WebRequestGamehost(Engine::WebRequest::Method method, const std::string& url);
    ~WebRequestGamehost() override;

    bool isDone() const override { return _request->isDone(); }
    bool isHttpError() const override;
    bool isNetworkError() const override;
    std::int64_t responseCode() const override { return _request->responseCode(); }
    // Read only when Dispose runs, so it must be set before that. With false, whoever holds the
    // handler has to release it.
    void SetDisposeDownloadHandlerOnDispose(bool value) override { _disposeHandler = value; }
    void SetTimeout(int seconds) override { _request->SetTimeout(seconds); }
    // Gives a reference, not a copy; do not keep it beyond this object.
    const std::optional<std::vector<std::uint8_t>>& uploadHandler() const override {
        return _request->uploadData();
    }
    void SetUploadHandler(std::optional<std::vector<std::uint8_t>> bytes) override {
        _request->SetUploadData(std::move(bytes));
    }
    std::shared_ptr<Engine::DownloadHandler> downloadHandler() const override {
        return _request->downloadHandler();
    }
    void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> handler) override {
        _request->SetDownloadHandler(std::move(handler));
    }
    // Refuses (ArgumentException) a key that is not an HTTP token and a value
    // with a line break or another control character, which would otherwise
    // smuggle extra header lines onto the wire.
    void SetRequestHeader(const std::string& key, const std::string& value) override;
    std::string GetRequestHeader(const std::string& key) const override {
        return _request->GetRequestHeader(key);
    }
    void SendWebRequest() override { _request->SendWebRequest(); }
    ResponseHeaders GetResponseHeaders() const override { return _request->responseHeaders(); }
    // Does not count as disposal: the handler stays until Dispose, which calls the engine's Abort
    // again.
    void Abort() override { _request->Abort(); }
    void Dispose() override;
    std::string error() const override { return _request->error(); }
    std::uint64_t downloadedBytes() const override { return _request->downloadedBytes(); }
    float downloadProgress() const override { return _request->downloadProgress(); }
    float uploadProgress() const override { return _request->uploadProgress(); }
    std::string url() const override { return _request->url(); }

private:
    // Set by the constructor and never replaced or reset, so the methods use it without a null
    // test, even after Dispose.
    std::shared_ptr<Engine::WebRequest> _request;
    // By default the handler is released together with the wrapper.
    bool _disposeHandler = true;
    bool _disposed = false;
};

} // namespace Corvane::Net
