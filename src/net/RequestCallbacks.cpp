/*
 * Turns exceptions from callbacks and header calls into console lines, so that one failure does
 * not stop a request.
 */
#include "net/RequestCallbacks.h"

#include "core/log/EngineConsole.h"

namespace Corvane::Net::RequestCallbacks {

void LogCallbackException(const char* what) {
    Log::EngineConsole::Write(Log::ConsoleLevel::Exception,
                              std::string("[NTWK] A request callback threw: ") + what);
}

// A refused header is logged and left out; the caller carries on without it.
void SetHeader(IWebRequest& transport, const std::string& key, const std::string& value) {
    try {
        transport.SetRequestHeader(key, value);
    } catch (const std::exception& e) {
        Log::EngineConsole::Write(Log::ConsoleLevel::Exception, std::string("[NTWK] ") + e.what());
    }
}

} // namespace Corvane::Net::RequestCallbacks
