#pragma once

#include "base/EnumNames.h"
#include "core/api/IAnalyticsBuilderPool.h"
#include "core/runtime/DateTime.h"
#include "core/runtime/Runtime.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

// The analytics event builder every module reports through:
//
//     CorvaneAnalytics::Create("game_handled_exception")
//         .AddParam("module", "serializer")
//         .AddParam("attempt", 3)
//         .Send(false, "SendGameHandledException");
//
// Builders come from the pool that the platform bridge installs at app load
// (tests install a recording one). Until a pool is installed every event is
// dropped, so code below the bridge may report at any time without checking.
// Events may be built on any thread; one builder belongs to one caller from
// Create to Send.
namespace Corvane::Platform {

// The reasons of "game_handled_exception", sent by name.
enum class HandledExceptionReason {
    no_data = 0,
    invalid_value = 1,
    parse_error = 2,
    no_file = 3,
    read_exception = 4,
    write_exception = 5,
    download_error = 6,
};

inline std::string_view NameOf(HandledExceptionReason reason) {
    switch (reason) {
    case HandledExceptionReason::no_data:
        return "no_data";
    case HandledExceptionReason::invalid_value:
        return "invalid_value";
    case HandledExceptionReason::parse_error:
        return "parse_error";
    case HandledExceptionReason::no_file:
        return "no_file";
    case HandledExceptionReason::read_exception:
        return "read_exception";
    case HandledExceptionReason::write_exception:
        return "write_exception";
    case HandledExceptionReason::download_error:
        return "download_error";
    }
    return {};
}

// A JSON text written into the event unchanged (AddJson).
struct RawJson {
    std::string_view Text;
};

// One parameter value as the builder writes it: null as "", bool and numbers
// unquoted in the invariant culture, dates quoted as MM/dd/yyyy HH:mm:ss,
// texts quoted and escaped.
using AnalyticsValue = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double,
                                    std::string_view, Core::DateTime, RawJson>;

class CorvaneAnalytics {
public:
    virtual ~CorvaneAnalytics() = default;

    static constexpr std::string_view HandledExceptionEvent = "game_handled_exception";
    static constexpr std::string_view WrapperModule = "wrapper";
    static constexpr std::string_view WrapperVersion = "2.12.3";

    // Takes a builder for the event name; a null name (none) fails validation
    // when sent. The reference stays valid until Send; the caller must not
    // touch the builder after Send.
    static CorvaneAnalytics& Create(std::optional<std::string_view> eventId);
    static CorvaneAnalytics& Create(std::string_view eventId) { return Create(std::optional(eventId)); }
    static CorvaneAnalytics& Create(const std::string& eventId) { return Create(std::string_view(eventId)); }
    static CorvaneAnalytics& Create(const char* eventId) {
        return eventId ? Create(std::optional<std::string_view>(eventId)) : Create(std::nullopt);
    }
    template <Base::NamedEnum E> static CorvaneAnalytics& Create(E eventId) {
        return Create(EnumName(eventId));
    }

    // The one typed write. An empty key writes nothing and reports
    // "key is empty, caller: AddParam"; building goes on.
    virtual CorvaneAnalytics& AddValue(std::string_view key, const AnalyticsValue& value) = 0;

    CorvaneAnalytics& AddParam(std::string_view key, std::string_view value) { return AddValue(key, value); }
    CorvaneAnalytics& AddParam(std::string_view key, const std::string& value) {
        return AddValue(key, std::string_view(value));
    }
    CorvaneAnalytics& AddParam(std::string_view key, const char* value) {
        return value ? AddValue(key, std::string_view(value)) : AddValue(key, std::monostate{});
    }
    CorvaneAnalytics& AddParam(std::string_view key, std::nullptr_t) {
        return AddValue(key, std::monostate{});
    }
    CorvaneAnalytics& AddParam(std::string_view key, const std::optional<std::string_view>& value) {
        return value ? AddValue(key, *value) : AddValue(key, std::monostate{});
    }
    CorvaneAnalytics& AddParam(std::string_view key, bool value) { return AddValue(key, value); }
    CorvaneAnalytics& AddParam(std::string_view key, std::int32_t value) {
        return AddValue(key, std::int64_t{value});
    }
    CorvaneAnalytics& AddParam(std::string_view key, std::uint32_t value) {
        return AddValue(key, std::uint64_t{value});
    }
    CorvaneAnalytics& AddParam(std::string_view key, std::int64_t value) { return AddValue(key, value); }
    CorvaneAnalytics& AddParam(std::string_view key, std::uint64_t value) { return AddValue(key, value); }
    CorvaneAnalytics& AddParam(std::string_view key, std::uint8_t value) {
        return AddValue(key, std::uint64_t{value});
    }
    CorvaneAnalytics& AddParam(std::string_view key, float value) { return AddValue(key, value); }
    CorvaneAnalytics& AddParam(std::string_view key, double value) { return AddValue(key, value); }
    CorvaneAnalytics& AddParam(std::string_view key, const Core::DateTime& value) {
        return AddValue(key, value);
    }
    template <Base::NamedEnum E> CorvaneAnalytics& AddParam(std::string_view key, E value) {
        return AddValue(key, EnumName(value).value_or(std::string_view()));
    }

    template <typename T>
    CorvaneAnalytics& AddOptionalParam(std::string_view key, bool isNeedToAdd, const T& value) {
        return isNeedToAdd ? AddParam(key, value) : *this;
    }
    // Adds unless the value is none; an empty text is added.
    CorvaneAnalytics& AddParamIfNotNull(std::string_view key, const std::optional<std::string_view>& value) {
        return value ? AddValue(key, *value) : *this;
    }
    // A value that is neither none nor empty loses what would break a JSON
    // text (RemoveInvalidJsonFieldSymbols) first.
    CorvaneAnalytics& AddParamWithValidation(std::string_view key,
                                             const std::optional<std::string_view>& value) {
        if (!value) {
            return AddValue(key, std::monostate{});
        }
        if (value->empty()) {
            return AddValue(key, *value);
        }
        const std::string cleaned = RemoveInvalidJsonFieldSymbols(*value);
        return AddValue(key, std::string_view(cleaned));
    }
    // Writes `json` unchanged (not validated), "{}" for an empty text.
    CorvaneAnalytics& AddJson(std::string_view key, std::string_view json) {
        return AddValue(key, RawJson{json});
    }

    // Closes the event, sends it (with the consent parameters only when
    // asked) and hands the builder back to its pool. A missing event name
    // sends nothing and reports "event_id is null, caller: <callerName>/SendEvent".
    virtual void Send(bool withConsentParams, std::string_view callerName) = 0;

    // Removes backspace, tab, line feed, carriage return, '"' and '\'. A
    // text made only of those comes back unchanged, not emptied.
    static std::string RemoveInvalidJsonFieldSymbols(std::string_view parameter) {
        std::string kept;
        kept.reserve(parameter.size());
        for (const char c : parameter) {
            if (c != '\b' && c != '\t' && c != '\n' && c != '\r' && c != '"' && c != '\\') {
                kept.push_back(c);
            }
        }
        return kept.empty() ? std::string(parameter) : kept;
    }

    // "game_handled_exception" with "module", "source", "reason", then
    // "object", "message" and "version" where given; texts unchanged.
    static void HandledException(std::string_view module, std::string_view source, std::string_view reason,
                                 std::optional<std::string_view> version,
                                 std::optional<std::string_view> object,
                                 std::optional<std::string_view> message) {
        CorvaneAnalytics& event = Create(HandledExceptionEvent);
        event.AddParam("module", module).AddParam("source", source).AddParam("reason", reason);
        event.AddParamIfNotNull("object", object).AddParamIfNotNull("message", message);
        event.AddParamIfNotNull("version", version).Send(false, "HandledException");
    }
    // The game's own reports: module "game", no version.
    static void GameHandledException(std::string_view source, HandledExceptionReason reason,
                                     std::optional<std::string_view> object = std::nullopt,
                                     std::optional<std::string_view> message = std::nullopt) {
        HandledException("game", source, NameOf(reason), std::nullopt, object, message);
    }
    // The platform bridge's reports: module "wrapper", version "2.12.3".
    static void WrappersException(std::string_view source, HandledExceptionReason reason,
                                  std::optional<std::string_view> object = std::nullopt,
                                  std::optional<std::string_view> message = std::nullopt) {
        HandledException(WrapperModule, source, NameOf(reason), WrapperVersion, object, message);
    }
    // The builder's own reports (source "analytic").
    static void AnalyticException(HandledExceptionReason reason, std::optional<std::string_view> object,
                                  std::optional<std::string_view> message) {
        HandledException(WrapperModule, "analytic", NameOf(reason), WrapperVersion, object, message);
    }

    // Sends `eventName` with `parameters` in their order (the values' texts
    // must live until the call returns). An empty name sends nothing and is
    // reported as "game_handled_exception" with reason "invalid_value" and
    // the caller's name as its object.
    static void SendEvent(std::string_view eventName,
                          std::span<const std::pair<std::string_view, AnalyticsValue>> parameters,
                          std::string_view callerName) {
        if (eventName.empty()) {
            AnalyticException(HandledExceptionReason::invalid_value, callerName, "event name is empty");
            return;
        }
        CorvaneAnalytics& event = Create(eventName);
        for (const auto& [key, value] : parameters) {
            event.AddValue(key, value);
        }
        event.Send(false, callerName);
    }

    // Installs the pool that Create takes builders from and returns the one
    // it replaces; null uninstalls. A pool must outlive every builder it has
    // handed out, so install at start-up (or per test), not while events are
    // being built.
    static std::shared_ptr<IAnalyticsBuilderPool> SetPool(std::shared_ptr<IAnalyticsBuilderPool> pool);
    static std::shared_ptr<IAnalyticsBuilderPool> Pool();

private:
    template <Base::NamedEnum E> static std::optional<std::string_view> EnumName(E value) {
        return Base::NameIn(EnumNames(E{}), value);
    }

    struct PoolSlot {
        std::mutex Mutex;
        std::shared_ptr<IAnalyticsBuilderPool> Pool;
    };
};

// The handled-exception reports of modules that trim what they send:
// object and message lose what would break a JSON text.
namespace AnalyticsEvents {

// "module", "source", "reason", then "version", "object" and "message"
// where given.
inline void SendCustomHandledException(std::string_view module, std::string_view source,
                                       std::string_view reason, std::optional<std::string_view> object,
                                       std::optional<std::string_view> message,
                                       std::optional<std::string_view> version) {
    CorvaneAnalytics& event = CorvaneAnalytics::Create(CorvaneAnalytics::HandledExceptionEvent);
    event.AddParam("module", module).AddParam("source", source).AddParam("reason", reason);
    event.AddParamIfNotNull("version", version);
    if (object) {
        event.AddParamWithValidation("object", object);
    }
    if (message) {
        event.AddParamWithValidation("message", message);
    }
    event.Send(false, "SendCustomHandledException");
}

inline void SendModuleHandledException(std::string_view module, std::string_view source,
                                       HandledExceptionReason reason, std::optional<std::string_view> object,
                                       std::optional<std::string_view> message,
                                       std::optional<std::string_view> version) {
    SendCustomHandledException(module, source, NameOf(reason), object, message, version);
}

// Module "game", no version.
inline void SendGameHandledException(std::string_view source, HandledExceptionReason reason,
                                     std::optional<std::string_view> object = std::nullopt,
                                     std::optional<std::string_view> message = std::nullopt) {
    SendCustomHandledException("game", source, NameOf(reason), object, message, std::nullopt);
}

} // namespace AnalyticsEvents

namespace Detail {

// Stands in for a builder while no pool is installed: keeps nothing, so the
// runtime's one instance serves every thread.
class DroppingAnalytics final : public CorvaneAnalytics {
public:
    CorvaneAnalytics& AddValue(std::string_view, const AnalyticsValue&) override { return *this; }
    void Send(bool, std::string_view) override {}
};

// What code run with no runtime at all (a fuzz target) reports into: there
// is nowhere to keep a builder, and this one has nothing to keep.
inline constinit const DroppingAnalytics DroppingWithoutRuntime{};

} // namespace Detail

inline std::shared_ptr<IAnalyticsBuilderPool>
CorvaneAnalytics::SetPool(std::shared_ptr<IAnalyticsBuilderPool> pool) {
    PoolSlot& slot = Core::Runtime::Current().GetOrCreate<PoolSlot>();
    const std::lock_guard lock(slot.Mutex);
    slot.Pool.swap(pool);
    return pool;
}

// The current runtime's; none without a runtime, so code run outside one
// (a fuzz target) reports into nothing.
inline std::shared_ptr<IAnalyticsBuilderPool> CorvaneAnalytics::Pool() {
    const Core::Runtime* runtime = Core::Runtime::TryCurrent();
    PoolSlot* slot = runtime != nullptr ? runtime->Find<PoolSlot>() : nullptr;
    if (slot == nullptr) {
        return nullptr;
    }
    const std::lock_guard lock(slot->Mutex);
    return slot->Pool;
}

inline CorvaneAnalytics& CorvaneAnalytics::Create(std::optional<std::string_view> eventId) {
    if (const std::shared_ptr<IAnalyticsBuilderPool> pool = Pool()) {
        return pool->GetFromPool(eventId);
    }
    if (Core::Runtime* runtime = Core::Runtime::TryCurrent()) {
        return runtime->GetOrCreate<Detail::DroppingAnalytics>();
    }
    // Its members change nothing, so a non-const reference to it is safe.
    return const_cast<Detail::DroppingAnalytics&>(Detail::DroppingWithoutRuntime);
}

} // namespace Corvane::Platform
