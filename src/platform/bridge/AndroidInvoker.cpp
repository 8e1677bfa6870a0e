/*
 * Turns a module and a method name into a static call on that module's plugin class. Call finds
 * the module's invoker in a table, filled on first use, and the invoker hands class name, method
 * and arguments to the native runtime. The result comes back as a variant, which the typed
 * CallStatic unwraps: an empty one becomes a default value, one of the wrong type an exception.
 * Invokers hold only a class name and fetch the native runtime on each call, so it may be
 * installed after they are made.
 */
#include "platform/bridge/AndroidInvoker.h"

#include "base/Exceptions.h"
#include "core/runtime/Runtime.h"

#include <array>
#include <atomic>
#include <regex>
#include <vector>

namespace Corvane::Platform {

NativeValue AndroidNativeInvoker::CallStatic(std::string_view method, std::span<const NativeArg> args) {
    // The local shared pointer keeps the runtime alive until the call returns, even if another is
    // installed meanwhile.
    const std::shared_ptr<INativeRuntime> runtime = NativeRuntime::Get();
    if (!runtime) {
        throw Base::InvalidOperationException("No native runtime is installed to call " + _className + "." +
                                              std::string(method));
    }
    return runtime->CallStatic(_className, method, args);
}

namespace AndroidInvoker {

namespace {

// One slot per module, indexed by its enum value. The slots are atomic so that threads can read
// and fill them without a lock.
struct NativeClassTable {
    std::array<std::atomic<std::shared_ptr<IAndroidNativeInvoker>>, AndroidModuleCount> Classes;
};

std::array<std::atomic<std::shared_ptr<IAndroidNativeInvoker>>, AndroidModuleCount>& NativeClasses() {
    return Core::Runtime::Current().GetOrCreate<NativeClassTable>().Classes;
}

NativeValue Call(AndroidModule module, std::string_view method, Args args) {
    // CallStatic receives only a span, so this vector has to own the arguments until the call is
    // over.
    const std::vector<NativeArg> list(args);
    return GetNativeClass(module)->CallStatic(method, list);
}

// Being noreturn, it can end the typed CallStatic, which has no value left to return.
[[noreturn]] void WrongKind(std::string_view method) {
    throw Base::InvalidOperationException("The native result of " + std::string(method) +
                                          " has another type.");
}

} // namespace

// Ignores the result, so a method returning any kind of value can be called this way without a
// type error.
void CallStatic(AndroidModule module, std::string_view method, std::string_view, Args args) {
    Call(module, method, args);
}

template <typename T>
T CallStatic(AndroidModule module, std::string_view method, std::string_view, Args args) {
    const NativeValue value = Call(module, method, args);
    // An empty result counts as an answer, not an error: it gives 0, false or empty text.
    if (std::holds_alternative<std::monostate>(value)) {
        return T{};
    }
    if (const T* exact = std::get_if<T>(&value)) {
        return *exact;
    }
    // Widening is the one conversion allowed, as no 32-bit value is lost in 64 bits. A 64-bit
    // result asked for as 32-bit ends in WrongKind.
    if constexpr (std::is_same_v<T, std::int64_t>) {
        if (const std::int32_t* narrow = std::get_if<std::int32_t>(&value)) {
            return *narrow;
        }
    }
    WrongKind(method);
}

// The template's body is visible only in this file, so a caller in another one can use just the
// types instantiated here; a new type needs its own line or linking fails.
template bool CallStatic<bool>(AndroidModule, std::string_view, std::string_view, Args);
template std::int32_t CallStatic<std::int32_t>(AndroidModule, std::string_view, std::string_view, Args);
template std::int64_t CallStatic<std::int64_t>(AndroidModule, std::string_view, std::string_view, Args);
template float CallStatic<float>(AndroidModule, std::string_view, std::string_view, Args);
template std::string CallStatic<std::string>(AndroidModule, std::string_view, std::string_view, Args);

// Finds the first version-like run anywhere in the text: "lib-1.12.345-beta" gives "1.12.345".
// Text without one, such as "v7", comes back whole.
std::string CutVersion(const std::string& text) {
    static const std::regex version(R"(\d{1,2}\.\d{1,2}(\.\d{1,3})?)");
    std::smatch match;
    return std::regex_search(text, match, version) ? match.str(0) : text;
}

std::string GetModuleVersion(AndroidModule module) {
    return CutVersion(CallStatic<std::string>(module, "GetModuleVersion", {}));
}

std::shared_ptr<IAndroidNativeInvoker> GetNativeClass(AndroidModule module) {
    const auto index = static_cast<std::int32_t>(module);
    // Both bounds are checked while the index is signed, because -1 converted to size_t would
    // become a huge index. The two ends throw different exception types.
    if (index >= AndroidModuleCount) {
        throw Base::ArgumentException("Wrong android module type: " + std::to_string(index));
    }
    if (index < 0) {
        throw Base::ArgumentOutOfRangeException("index", "Index was outside the bounds of the array.");
    }
    auto& slot = NativeClasses()[static_cast<std::size_t>(index)];
    std::shared_ptr<IAndroidNativeInvoker> invoker = slot.load();
    if (!invoker) {
        // Two threads may race here; the slot keeps whichever came first.
        std::shared_ptr<IAndroidNativeInvoker> made = GetInvoker(module);
        // On failure the exchange loads the stored invoker into the local, so the losing thread
        // returns the winner's object and drops its own.
        if (!slot.compare_exchange_strong(invoker, made)) {
            return invoker;
        }
        invoker = std::move(made);
    }
    return invoker;
}

// GamehostUtils has no class and, like a number outside the enum, reaches the throw at the end. A
// new module needs a case here before it can be called.
std::string_view GetNativeClassName(AndroidModule module) {
    switch (module) {
    case AndroidModule::Lifecycle:
        return "com.corvane.lifecycle.gamehost.LifecyclePlugin";
    case AndroidModule::Consent:
        return "com.corvane.consent2.gamehost.ConsentPlugin";
    case AndroidModule::Ads:
        return "com.corvane.ads.gamehost.AdsPlugin";
    case AndroidModule::Ab:
        return "com.corvane.abtest.gamehost.AbTestPlugin";
    case AndroidModule::Analytics:
        return "com.corvane.analytics.gamehost.AnalyticsPlugin";
    case AndroidModule::Rate:
        return "com.corvane.rate.gamehost.RateDialogPlugin";
    case AndroidModule::CrossPromo:
        return "com.corvane.crosspromo.gamehost.CrossPromoPlugin";
    case AndroidModule::Config:
        return "com.corvane.config.gamehost.ConfigPlugin";
    case AndroidModule::GamehostPlugin:
        return "com.corvane.modules.gamehost.GamehostPlugin";
    case AndroidModule::Id:
        return "com.corvane.identification.gamehost.IdentificationPlugin";
    case AndroidModule::Stability:
        return "com.corvane.stability.gamehost.StabilityPlugin";
    case AndroidModule::VaneUtils:
        return "com.corvane.wrappers.VaneUtils";
    case AndroidModule::Zendesk:
        return "com.corvane.wrappers.ZendeskUtils";
    case AndroidModule::WrapperAndroid:
        return "com.corvane.wrappers.WrapperAndroid";
    case AndroidModule::Crashlytics:
        return "com.corvane.wrappers.Crashlytics";
    case AndroidModule::AppUpdatePlugin:
        return "com.corvane.appupdate.gamehost.AppUpdatePlugin";
    case AndroidModule::MetricsPlugin:
        return "com.corvane.metrics.gamehost.MetricsPlugin";
    case AndroidModule::GamehostUtils:
        break;
    }
    throw Base::ArgumentOutOfRangeException(
        "androidModule", "Specified argument was out of the range of valid values. Actual value was " +
                             std::to_string(static_cast<std::int32_t>(module)) + ".");
}

// The name is resolved first, so a module without one throws here and its slot in the table stays
// empty.
std::shared_ptr<IAndroidNativeInvoker> GetInvoker(AndroidModule module) {
    return std::make_shared<AndroidNativeInvoker>(std::string(GetNativeClassName(module)));
}

} // namespace AndroidInvoker

} // namespace Corvane::Platform
