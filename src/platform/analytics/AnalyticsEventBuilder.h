#pragma once

#include "core/api/CorvaneAnalytics.h"
#include "platform/analytics/IAnalytics.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Platform {

class EventsPool;

// One event being built: parameters are written straight into a reused
// JSON text as they are added. Every text is escaped so that the event is
// valid JSON: '"', '\', tab, line feed and carriage return by their short
// forms, other characters below U+0020 as \u00XX (keys as well).
class AnalyticsEventBuilder final : public CorvaneAnalytics {
public:
    static constexpr std::size_t DefaultBuilderCapacity = 1024;

    AnalyticsEventBuilder(EventsPool& pool, std::shared_ptr<IAnalytics> implementation);

    CorvaneAnalytics& AddValue(std::string_view key, const AnalyticsValue& value) override;
    void Send(bool withConsentParams, std::string_view callerName) override;

    void Reset(std::optional<std::string_view> eventId);
    const std::string& Json() const { return _builder; }

    // Writes one value the way events carry it (no key, no comma).
    static void FormatValue(const AnalyticsValue& value, std::string& out);
    static void AppendEscaped(std::string_view text, std::string& out);

private:
    EventsPool& _pool;
    std::shared_ptr<IAnalytics> _implementation;
    std::string _builder;
    std::string _eventId;
    bool _hasEventId = false;
    bool _isFirst = true;
};

// The pool of reusable builders, safe from any thread. It starts with 4
// and doubles whenever every builder is out; it never shrinks.
class EventsPool final : public IAnalyticsBuilderPool {
public:
    explicit EventsPool(std::shared_ptr<IAnalytics> implementation);

    CorvaneAnalytics& GetFromPool(std::optional<std::string_view> eventId) override;
    void ReturnToPool(AnalyticsEventBuilder& builder);

    std::size_t Capacity() const;
    std::size_t HandedOut() const;
    IAnalytics& Implementation() const { return *_implementation; }

private:
    mutable std::mutex _lock;
    std::shared_ptr<IAnalytics> _implementation;
    std::vector<std::unique_ptr<AnalyticsEventBuilder>> _pool;
    std::size_t _index = 0;
};

// The checks of event names and keys: valid when neither none nor empty.
namespace EventsValidator {
enum class ParamName : std::uint8_t { event_id = 0, key = 1, value = 2 };
// None when valid; else "<param> is null|empty, caller: <client>/<wrapper>".
std::optional<std::string> Validate(std::optional<std::string_view> value, ParamName paramName,
                                    std::string_view clientCaller, std::string_view wrapperCaller);
} // namespace EventsValidator

// The analytics set-up and calls that need no builder.
namespace Analytics {
// At app load: installs the builder pool over the native analytics plugin.
std::shared_ptr<EventsPool> InstallAtAppLoad();
// The pool's implementation; none before InstallAtAppLoad.
std::shared_ptr<EventsPool> InstalledPool();
// A dictionary event, sent without consent parameters ("{}" when empty).
void SendEvent(std::optional<std::string_view> eventId,
               const std::vector<std::pair<std::string, AnalyticsValue>>& args, std::string_view callerName);
// None for an empty dictionary; keys are written as they are.
std::optional<std::string> DictionaryToJson(const std::vector<std::pair<std::string, AnalyticsValue>>& args);
void SetCommonParam(std::string_view key, std::string_view value);
void RemoveCommonParam(std::string_view key);
void LogToFirebase(std::string_view log);
void SetFirebaseCustomValue(std::string_view key, std::string_view value);
} // namespace Analytics

} // namespace Corvane::Platform
