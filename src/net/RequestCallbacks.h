#pragma once

#include "net/IWebRequest.h"

#include <exception>
#include <string>

// What the queue and the backend layer share when they call out: a caller's
// callback or a transport that refuses a header never stops the work; the
// error goes to the engine's error log.
namespace Corvane::Net::RequestCallbacks {

void LogCallbackException(const char* what);

template <typename Callback, typename Arg> void Invoke(const Callback& callback, const Arg& arg) {
    if (!callback) {
        return;
    }
    try {
        callback(arg);
    } catch (const std::exception& e) {
        LogCallbackException(e.what());
    } catch (...) {
        LogCallbackException("an unknown exception");
    }
}

void SetHeader(IWebRequest& transport, const std::string& key, const std::string& value);

} // namespace Corvane::Net::RequestCallbacks
