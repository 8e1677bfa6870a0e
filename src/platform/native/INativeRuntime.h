#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// What stands in for the device's native plugin classes: static methods of
// a class named in full ("com.corvane.consent2.gamehost.ConsentPlugin"),
// called with texts, booleans, 32-bit integers and a message-handler proxy,
// and a channel on which the native side sends (message name, data text).
// A phone build implements this over the platform's own bridge; the desktop
// build over DesktopNativeHost.
namespace Corvane::Platform {

// The program's side of the native interface
// "com.corvane.gamehost.JavaMessageHandler". The native side calls OnMessage
// on its own threads.
class INativeMessageHandler {
public:
    virtual ~INativeMessageHandler() = default;
    virtual void OnMessage(const std::string& message, const std::string& data) = 0;
};

using NativeArg = std::variant<std::string, bool, std::int32_t, std::shared_ptr<INativeMessageHandler>>;
// A native result: nothing, or a boolean, int, long, float or string.
using NativeValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string>;

// The app's identifier, which names its native build configuration class
// (IDENTIFIER + ".BuildConfig").
inline constexpr std::string_view AppIdentifier = "com.corvane.tallyrun";

class INativeRuntime {
public:
    virtual ~INativeRuntime() = default;
    // Any thread. Errors of the native side are thrown to the caller.
    virtual NativeValue CallStatic(std::string_view className, std::string_view method,
                                   std::span<const NativeArg> args) = 0;
    // Any thread. A static field of a native class; a runtime without field
    // reads, or without that field, throws InvalidOperationException.
    virtual NativeValue GetStaticField(std::string_view className, std::string_view field);
    // Whether the native side opens screens of its own when asked (the
    // support desk's help centre and tickets, the privacy pages); a caller
    // tells the player when it does not.
    virtual bool OpensScreens() const { return true; }
};

namespace NativeRuntime {
// The process's runtime; null until installed. Installed once at start-up
// (tests per test), before any module calls the native side.
std::shared_ptr<INativeRuntime> Get();
std::shared_ptr<INativeRuntime> Set(std::shared_ptr<INativeRuntime> runtime);
} // namespace NativeRuntime

} // namespace Corvane::Platform
