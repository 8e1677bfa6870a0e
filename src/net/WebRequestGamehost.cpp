/*
 * Adapts one engine request to the transport interface: it picks the engine method, sorts results
 * into HTTP and network errors, checks headers before they are handed on, and ends the transfer on
 * disposal.
 */
#include "net/WebRequestGamehost.h"

#include "base/Exceptions.h"
#include "net/HeaderValidator.h"

#include <algorithm>

namespace Corvane::Net {

namespace {
Engine::WebRequest::Method MethodOf(CNetworkRequestType type) {
    switch (type) {
    case CNetworkRequestType::Get:
        return Engine::WebRequest::Method::Get;
    case CNetworkRequestType::Post:
        return Engine::WebRequest::Method::Post;
    }
    // Reached by a value outside the two cases. The constructor calls this before it creates the
    // engine request.
    throw Base::ArgumentOutOfRangeException("type");
}
} // namespace

WebRequestGamehost::WebRequestGamehost(CNetworkRequestType type, const std::string& url)
    : WebRequestGamehost(MethodOf(type), url) {}

WebRequestGamehost::WebRequestGamehost(Engine::WebRequest::Method method, const std::string& url)
    : _request(Engine::WebRequest::Create(method, url)) {}

WebRequestGamehost::~WebRequestGamehost() {
    Dispose();
}

bool WebRequestGamehost::isHttpError() const {
    return _request->result() == Engine::WebRequest::Result::ProtocolError;
}

bool WebRequestGamehost::isNetworkError() const {
    // Kept apart from isHttpError: one result never makes both true.
    const auto result = _request->result();
    return result == Engine::WebRequest::Result::ConnectionError ||
           result == Engine::WebRequest::Result::DataProcessingError;
}

void WebRequestGamehost::SetRequestHeader(const std::string& key, const std::string& value) {
    const bool keyOk = HeaderValidator::ValidateHeaderKey(key) == HeaderErrorType::None;
    const bool valueOk = std::none_of(value.begin(), value.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // A tab is allowed inside a value; "a\r\nb" is refused.
        return (u < 0x20 && u != '\t') || u == 0x7F;
    });
    if (!keyOk || !valueOk) {
        // When both are bad, the key is the one named.
        throw Base::ArgumentException("The header '" + key + "' cannot be sent.", keyOk ? "value" : "key");
    }
    _request->SetRequestHeader(key, value);
}

void WebRequestGamehost::Dispose() {
    if (_disposed) {
        return;
    }
    // Set first, so that a repeated call, such as the destructor's after an explicit Dispose, does
    // nothing. The transfer is aborted before its handler is released.
    _disposed = true;
    _request->Abort();
    if (_disposeHandler && _request->downloadHandler()) {
        _request->downloadHandler()->Dispose();
    }
}

} // namespace Corvane::Net
