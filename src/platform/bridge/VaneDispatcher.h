#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Corvane::Platform {

// Receives (message name, data text) on the native side's threads.
using VaneNativeMessageDelegate = std::function<void(const std::string& message, const std::string& data)>;

// The single channel of native messages. Listeners are called in
// registration order under one re-entrant lock, so two messages are never
// handled at once and a listener may call back into the dispatcher. Each
// listener filters by name itself. A listener that throws is reported and
// the later listeners still get the message.
namespace VaneDispatcher {

inline constexpr std::string_view WrapperVersion = "2.12.3";

// The first call of RegisterListener or ModuleVersion
// asks the general plugin for its version and then registers the message
// handler with the native side. `owner` identifies the listener: a second
// registration by the same owner is ignored.
void RegisterListener(const void* owner, VaneNativeMessageDelegate listener);
void UnregisterListener(const void* owner);
std::string ModuleVersion();
void Initialize();
// The fan-out itself; the native handler calls it.
void OnMessage(const std::string& message, const std::string& data);

} // namespace VaneDispatcher

// The native side of the channel.
class IDispatcher {
public:
    virtual ~IDispatcher() = default;
    virtual std::string GetModuleVersion() = 0;
    virtual void Initialize(VaneNativeMessageDelegate callback) = 0;
};

// Registers the one message handler with "SetGamehostMessageHandler" of
// WrapperAndroid, once per runtime.
class DispatcherAndroid final : public IDispatcher {
public:
    static constexpr std::string_view SetHandlerMethod = "SetGamehostMessageHandler";
    static DispatcherAndroid& Create();

    std::string GetModuleVersion() override;
    // The second and later calls do nothing.
    void Initialize(VaneNativeMessageDelegate callback) override;
    static void OnMessage(const std::string& message, const std::string& data);
};

} // namespace Corvane::Platform
