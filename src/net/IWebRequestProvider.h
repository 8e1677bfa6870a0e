/*
 * Sets the contract for sending one HTTP request and hearing of its outcome through a callback. A
 * caller starts a request with the method named after the HTTP verb, may keep the returned handle,
 * and can cancel by id or cancel everything. The overloads differ in whether headers are passed
 * and, for requests with a body, in who decides on compression. The default arguments belong to
 * this interface: GamehostWebRequestProvider does not repeat them, so calls made through that type
 * must spell out every argument.
 */
#pragma once

#include "net/HttpHeaders.h"
#include "net/WebRequestResponse.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net {

using WebRequestCallback = std::function<void(const WebRequestResponse&)>;
using OptionalBytes = std::optional<std::vector<std::uint8_t>>;

// Single backend requests without queue or retries: the caller runs its own
// retry policy from the response's flags and code. Every start returns the
// handle, or null when the request was refused at once (the callback has
// then run with the failure). `timeOut` is whole seconds, 0 for none; the
// first-byte and stall limits are seconds of frame time.
class IWebRequestProvider {
public:
    // Lets an owner that holds only this interface destroy the implementation behind it.
    virtual ~IWebRequestProvider() = default;

    // On a refusal the callback runs before this returns, so it cannot count on the caller having
    // stored the handle yet; whatever state it uses must be ready before the call.
    virtual std::shared_ptr<WebRequest> Get(const std::string& url, int timeOut, WebRequestCallback callback,
                                            std::optional<float> firstByteTimeOut = std::nullopt,
                                            std::optional<float> stallTimeOut = std::nullopt) = 0;
    // The header flag comes last, so a caller who passes false for it must also write out both
    // limits, with std::nullopt for one it does not want.
    virtual std::shared_ptr<WebRequest> Head(const std::string& url, int timeOut,
                                             const RequestHeaders& headers, WebRequestCallback callback,
                                             std::optional<float> firstByteTimeOut = std::nullopt,
                                             std::optional<float> stallTimeOut = std::nullopt,
                                             bool abortOnIncorrectHeader = true) = 0;
    // Takes no header flag, as there are no caller headers to refuse.
    virtual std::shared_ptr<WebRequest> Head(const std::string& url, int timeOut, WebRequestCallback callback,
                                             std::optional<float> firstByteTimeOut = std::nullopt,
                                             std::optional<float> stallTimeOut = std::nullopt) = 0;
    virtual std::shared_ptr<WebRequest> Get(const std::string& url, int timeOut,
                                            const RequestHeaders& headers, WebRequestCallback callback,
                                            std::optional<float> firstByteTimeOut = std::nullopt,
                                            std::optional<float> stallTimeOut = std::nullopt,
                                            bool abortOnIncorrectHeader = true) = 0;
    // Unlike Get and Head, the requests from here on take no first-byte or stall limit, which
    // leaves `timeOut` as the only limit set per call.
    virtual std::shared_ptr<WebRequest> Delete(const std::string& url, int timeOut,
                                               const RequestHeaders& headers, WebRequestCallback callback,
                                               bool abortOnIncorrectHeader = true) = 0;
    virtual std::shared_ptr<WebRequest> Delete(const std::string& url, int timeOut,
                                               WebRequestCallback callback) = 0;
    // With the provider's gzip flag.
    virtual std::shared_ptr<WebRequest> Post(const std::string& url, int timeOut,
                                             const RequestHeaders& headers, OptionalBytes data,
                                             WebRequestCallback callback,
                                             bool abortOnIncorrectHeader = true) = 0;
    // The caller picks compression for this one request. The flag stands before the callback, and
    // that position is what tells this overload from the shorter one. `data` keeps an absent body
    // apart from one of zero bytes.
    virtual std::shared_ptr<WebRequest> Post(const std::string& url, int timeOut,
                                             const RequestHeaders& headers, OptionalBytes data,
                                             bool useGzipCompression, WebRequestCallback callback,
                                             bool abortOnIncorrectHeader = true) = 0;
    // There is no compression argument, so the choice stays with the provider, as in the shorter
    // Post.
    virtual std::shared_ptr<WebRequest> Put(const std::string& url, int timeOut,
                                            const RequestHeaders& headers, OptionalBytes data,
                                            WebRequestCallback callback,
                                            bool abortOnIncorrectHeader = true) = 0;
    // Compression is chosen per call, with the arguments in the same order as in the longer Post.
    virtual std::shared_ptr<WebRequest> Put(const std::string& url, int timeOut,
                                            const RequestHeaders& headers, OptionalBytes data,
                                            bool useGzipCompression, WebRequestCallback callback,
                                            bool abortOnIncorrectHeader = true) = 0;
    // No callback follows.
    virtual void Abort(std::int64_t id) = 0;
    // Takes no id or owner, so on a shared provider it is not limited to the requests of the
    // caller.
    virtual void AbortAll() = 0;
};

} // namespace Corvane::Net
