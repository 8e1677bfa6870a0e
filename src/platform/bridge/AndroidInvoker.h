#pragma once

#include "platform/bridge/AndroidModule.h"
#include "platform/native/INativeRuntime.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Platform {

// One native class as the program sees it.
class IAndroidNativeInvoker {
public:
    virtual ~IAndroidNativeInvoker() = default;
    virtual NativeValue CallStatic(std::string_view method, std::span<const NativeArg> args) = 0;
};

// Forwards to the process's native runtime under one class name. Throws
// InvalidOperationException when no runtime is installed.
class AndroidNativeInvoker final : public IAndroidNativeInvoker {
public:
    explicit AndroidNativeInvoker(std::string className) : _className(std::move(className)) {}
    NativeValue CallStatic(std::string_view method, std::span<const NativeArg> args) override;
    const std::string& ClassName() const { return _className; }

private:
    std::string _className;
};

// Static calls of the native plugin classes, from any thread. Errors of the
// native side reach the caller unchanged. `logTag` names the caller's log
// tag; logging is off, so it changes nothing.
namespace AndroidInvoker {

using Args = std::initializer_list<NativeArg>;

void CallStatic(AndroidModule module, std::string_view method, std::string_view logTag, Args args = {});
// T is bool, std::int32_t, std::int64_t, float or std::string. No result
// reads as T's empty value; a result of another kind throws
// InvalidOperationException.
template <typename T>
T CallStatic(AndroidModule module, std::string_view method, std::string_view logTag, Args args = {});

// The version part ("12.3.456") of the plugin's "GetModuleVersion" text;
// the whole text when it has none.
std::string GetModuleVersion(AndroidModule module);
// The leftmost match of \d{1,2}\.\d{1,2}(\.\d{1,3})? in `text`, or `text`.
std::string CutVersion(const std::string& text);
// The module's invoker, made on first request and kept for the process.
// ArgumentException "Wrong android module type: N" for a value outside the
// enumeration.
std::shared_ptr<IAndroidNativeInvoker> GetNativeClass(AndroidModule module);
// ArgumentOutOfRangeException (parameter "androidModule") for GamehostUtils.
std::string_view GetNativeClassName(AndroidModule module);
std::shared_ptr<IAndroidNativeInvoker> GetInvoker(AndroidModule module);

} // namespace AndroidInvoker

} // namespace Corvane::Platform
