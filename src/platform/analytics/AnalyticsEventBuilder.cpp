/*
 * Builds analytics events as JSON text in reused builders and passes them to the native Android
 * plugins. GetFromPool hands out a builder that has been reset, AddValue appends one key and value
 * at a time, and Send closes the text, checks the event name, sends it and puts the builder back.
 * The functions in the Analytics namespace skip the builders and call the same implementation
 * through the installed pool. The pool's lock guards only its slots and index, so one builder must
 * be filled by one thread at a time.
 */
#include "platform/analytics/AnalyticsEventBuilder.h"

#include "core/runtime/Runtime.h"
#include "platform/bridge/AndroidInvoker.h"

#include <atomic>
#include <charconv>
#include <cstdio>

namespace Corvane::Platform {

namespace {

constexpr std::string_view AnalyticsTag = "[analytics]";

// Writes the shortest text that reads back as the same number, with no regard to locale. A double
// of 1e20 comes out of to_chars as 1e+20 and is written as 1E+20.
template <typename Number> void AppendNumber(Number value, std::string& out) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    for (char* c = buffer; c != end && error == std::errc(); ++c) {
        // The invariant culture writes the exponent mark in capitals.
        out.push_back(*c == 'e' ? 'E' : *c);
    }
}

// Month comes first and the parts are padded with zeros: 5 March 2024, 14:07:09 becomes
// "03/05/2024 14:07:09", quotes included. Fractions of a second and any time zone are not written.
void AppendDate(const Core::DateTime& date, std::string& out) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%02d/%02d/%04d %02d:%02d:%02d", date.Month(), date.Day(),
                  date.Year(), date.Hour(), date.Minute(), date.Second());
    out.push_back('"');
    out += buffer;
    out.push_back('"');
}

} // namespace

// Works byte by byte and appends to what is already in the text. Bytes of multi-byte UTF-8
// characters are all 0x80 or above, so they take the default branch and are copied unchanged.
void AnalyticsEventBuilder::AppendEscaped(std::string_view text, std::string& out) {
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char Hex[] = "0123456789abcdef";
                out += "\\u00";
                out.push_back(Hex[(c >> 4) & 0xF]);
                out.push_back(Hex[c & 0xF]);
            } else {
                out.push_back(c);
            }
        }
    }
}

void AnalyticsEventBuilder::FormatValue(const AnalyticsValue& value, std::string& out) {
    std::visit(
        [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The branch is chosen at compile time from the type held, and types not named here go
            // to AppendNumber. No value at all is sent as an empty string, so the key still
            // appears in the event.
            if constexpr (std::is_same_v<V, std::monostate>) {
                out += "\"\"";
            } else if constexpr (std::is_same_v<V, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, std::string_view>) {
                out.push_back('"');
                AppendEscaped(v, out);
                out.push_back('"');
            } else if constexpr (std::is_same_v<V, Core::DateTime>) {
                AppendDate(v, out);
            } else if constexpr (std::is_same_v<V, RawJson>) {
                // Raw JSON goes in without escaping or checking, so the caller must supply a
                // complete JSON value. Empty text becomes {} because a key with nothing after the
                // colon would break the whole event.
                out += v.Text.empty() ? std::string_view("{}") : v.Text;
            } else {
                AppendNumber(v, out);
            }
        },
        value);
}

AnalyticsEventBuilder::AnalyticsEventBuilder(EventsPool& pool, std::shared_ptr<IAnalytics> implementation)
    : _pool(pool), _implementation(std::move(implementation)) {
    // Room is taken once, up front; clearing the text in Reset keeps it for the next event.
    _builder.reserve(DefaultBuilderCapacity);
}

void AnalyticsEventBuilder::Reset(std::optional<std::string_view> eventId) {
    _builder.clear();
    // Kept apart from the text because a missing name and an empty one both leave _eventId empty,
    // yet Send reports them differently. The name is copied, so the caller's text need not outlive
    // this call.
    _hasEventId = eventId.has_value();
    _eventId.assign(eventId.value_or(std::string_view()));
    _isFirst = true;
    // Must come after the clear, since the implementation writes the opening of the JSON into the
    // same buffer.
    _implementation->BeginEvent(_builder, _eventId);
}

CorvaneAnalytics& AnalyticsEventBuilder::AddValue(std::string_view key, const AnalyticsValue& value) {
    const std::string_view caller = std::holds_alternative<RawJson>(value) ? "AddJson" : "AddParam";
    // The key is checked before anything is written, so a rejected parameter leaves no stray comma
    // or half a pair behind. The builder is returned all the same, and the caller's chain goes on
    // without that parameter.
    if (std::optional<std::string> message =
            EventsValidator::Validate(key, EventsValidator::ParamName::key, {}, caller)) {
        AnalyticException(HandledExceptionReason::invalid_value, std::nullopt, *message);
        return *this;
    }
    // Adding a = 1 and then b = true gives {"a":1,"b":true once the opening brace is there; the
    // closing brace waits for Send.
    if (!_isFirst) {
        _builder.push_back(',');
    }
    _builder.push_back('"');
    AppendEscaped(key, _builder);
    _builder += "\":";
    FormatValue(value, _builder);
    _isFirst = false;
    return *this;
}

void AnalyticsEventBuilder::Send(bool withConsentParams, std::string_view callerName) {
    _implementation->CompleteBuilder(_builder);
    const std::optional<std::string_view> eventId =
        _hasEventId ? std::optional<std::string_view>(_eventId) : std::nullopt;
    // The message is made while this builder is still out. After its return another thread may
    // take it and overwrite _eventId, which eventId only views.
    std::optional<std::string> message =
        EventsValidator::Validate(eventId, EventsValidator::ParamName::event_id, callerName, "SendEvent");
    // Returns the builder when the inner block ends, even if SendEvent throws; otherwise its slot
    // would stay taken.
    struct ReturnOnExit {
        EventsPool& Pool;
        AnalyticsEventBuilder& Builder;
        ~ReturnOnExit() { Pool.ReturnToPool(Builder); }
    };
    {
        const ReturnOnExit returnOnExit{_pool, *this};
        if (!message) {
            _implementation->SendEvent(_eventId, _builder, withConsentParams);
        }
    }
    // Reported after the builder is back, so the report can reuse it.
    if (message) {
        AnalyticException(HandledExceptionReason::invalid_value, std::nullopt, *message);
    }
}

EventsPool::EventsPool(std::shared_ptr<IAnalytics> implementation)
    : _implementation(std::move(implementation)) {
    // Each builder keeps a reference to this pool and shares the one implementation.
    for (int i = 0; i < 4; ++i) {
        _pool.push_back(std::make_unique<AnalyticsEventBuilder>(*this, _implementation));
    }
}

CorvaneAnalytics& EventsPool::GetFromPool(std::optional<std::string_view> eventId) {
    AnalyticsEventBuilder* builder = nullptr;
    {
        const std::lock_guard lock(_lock);
        // Slots below _index are handed out and those from _index on are free, so an index equal
        // to the size means none is left. The target size is fixed before the loop, as the size
        // grows with each push: 4 becomes 8. Builders are held by pointer, so references already
        // given out survive the vector's growth.
        if (_index == _pool.size()) {
            const std::size_t capacity = _pool.size() * 2;
            while (_pool.size() < capacity) {
                _pool.push_back(std::make_unique<AnalyticsEventBuilder>(*this, _implementation));
            }
        }
        builder = _pool[_index++].get();
    }
    // Done outside the lock: the slot is already marked as taken, so no other caller is given this
    // builder.
    builder->Reset(eventId);
    return *builder;
}

void EventsPool::ReturnToPool(AnalyticsEventBuilder& builder) {
    const std::lock_guard lock(_lock);
    // With nothing handed out there is nothing to take back, and lowering the unsigned index would
    // wrap it to a huge value.
    if (_index == 0) {
        return;
    }
    --_index;
    // The returned builder takes the free slot at _index; the builder that
    // sat there is still out and moves to where the returned one was.
    for (std::size_t i = 0; i < _pool.size(); ++i) {
        // With A, B and C out and _index at 3, returning A lowers the index to 2 and swaps slots 0
        // and 2. The order is then C, B, A, and A is the next one handed out.
        if (_pool[i].get() == &builder) {
            std::swap(_pool[i], _pool[_index]);
            return;
        }
    }
}

std::size_t EventsPool::Capacity() const {
    const std::lock_guard lock(_lock);
    return _pool.size();
}

// A snapshot: other threads may take or return builders as soon as the lock is released.
std::size_t EventsPool::HandedOut() const {
    const std::lock_guard lock(_lock);
    return _index;
}

namespace EventsValidator {

std::optional<std::string> Validate(std::optional<std::string_view> value, ParamName paramName,
                                    std::string_view clientCaller, std::string_view wrapperCaller) {
    if (value && !value->empty()) {
        return std::nullopt;
    }
    std::string message;
    message += paramName == ParamName::event_id ? "event_id" : paramName == ParamName::key ? "key" : "value";
    // Tells a missing value from an empty one. An empty event name sent by "Shop" gives "event_id
    // is empty, caller: Shop/SendEvent"; with no client name only the wrapper's name follows.
    message += value ? " is empty, caller: " : " is null, caller: ";
    if (clientCaller.empty()) {
        message += wrapperCaller;
    } else {
        message += clientCaller;
        message += '/';
        message += wrapperCaller;
    }
    return message;
}

} // namespace EventsValidator

void AnalyticsAndroid::SetCommonParam(std::string_view key, std::string_view value) {
    AndroidInvoker::CallStatic(AndroidModule::Analytics, "AnalyticsSetProperty", AnalyticsTag,
                               {std::string(key), std::string(value)});
}

void AnalyticsAndroid::RemoveCommonParam(std::string_view key) {
    AndroidInvoker::CallStatic(AndroidModule::Analytics, "AnalyticsRemoveProperty", AnalyticsTag,
                               {std::string(key)});
}

void AnalyticsAndroid::SendEvent(std::string_view eventId, std::string_view json, bool withConsentParams) {
    if (withConsentParams) {
        AndroidInvoker::CallStatic(AndroidModule::Consent, "SendEventWithConsentParams", AnalyticsTag,
                                   {std::string(eventId)});
    } else {
        AndroidInvoker::CallStatic(AndroidModule::Analytics, "AnalyticsSendEvent", AnalyticsTag,
                                   {std::string(eventId), std::string(json)});
    }
}

void AnalyticsAndroid::LogToFirebase(std::string_view log) {
    AndroidInvoker::CallStatic(AndroidModule::Crashlytics, "LogToFirebase", AnalyticsTag, {std::string(log)});
}

void AnalyticsAndroid::SetFirebaseCustomValue(std::string_view key, std::string_view value) {
    AndroidInvoker::CallStatic(AndroidModule::Crashlytics, "SetFirebaseCustomValue", AnalyticsTag,
                               {std::string(key), std::string(value)});
}

namespace Analytics {

namespace {
std::atomic<std::shared_ptr<EventsPool>>& Installed() {
    return Core::ServiceSlot<EventsPool>();
}
// Installs the pool on first use, so the calls below work even before app load has done so. The
// implementation belongs to the pool, and the reference lasts only as long as that pool does.
IAnalytics& Implementation() {
    if (std::shared_ptr<EventsPool> pool = InstalledPool()) {
        return pool->Implementation();
    }
    return InstallAtAppLoad()->Implementation();
}
} // namespace

std::shared_ptr<EventsPool> InstallAtAppLoad() {
    // Each call makes a new pool and puts it in both places, so builders and direct calls reach
    // the same implementation. Builders refer to their pool without owning it, so replace a pool
    // only when none of its builders is out.
    auto pool = std::make_shared<EventsPool>(std::make_shared<AnalyticsAndroid>());
    Installed().store(pool);
    CorvaneAnalytics::SetPool(pool);
    return pool;
}

std::shared_ptr<EventsPool> InstalledPool() {
    return Installed().load();
}

std::optional<std::string> DictionaryToJson(const std::vector<std::pair<std::string, AnalyticsValue>>& args) {
    if (args.empty()) {
        return std::nullopt;
    }
    std::string json = "{";
    for (const auto& [key, value] : args) {
        // A length above 1 means something follows the opening brace, so a comma is due. Keys are
        // escaped as in AddValue but not checked for being empty, and a repeated key is written
        // twice.
        if (json.size() > 1) {
            json.push_back(',');
        }
        json.push_back('"');
        AnalyticsEventBuilder::AppendEscaped(key, json);
        json += "\":";
        AnalyticsEventBuilder::FormatValue(value, json);
    }
    json.push_back('}');
    return json;
}

void SendEvent(std::optional<std::string_view> eventId,
               const std::vector<std::pair<std::string, AnalyticsValue>>& args, std::string_view callerName) {
    // Returning here on a missing name is what allows eventId to be dereferenced below.
    if (std::optional<std::string> message = EventsValidator::Validate(
            eventId, EventsValidator::ParamName::event_id, callerName, "SendEvent")) {
        CorvaneAnalytics::AnalyticException(HandledExceptionReason::invalid_value, std::nullopt, *message);
        return;
    }
    Implementation().SendEvent(*eventId, DictionaryToJson(args).value_or("{}"), false);
}

void SetCommonParam(std::string_view key, std::string_view value) {
    Implementation().SetCommonParam(key, value);
}
void RemoveCommonParam(std::string_view key) {
    Implementation().RemoveCommonParam(key);
}
void LogToFirebase(std::string_view log) {
    Implementation().LogToFirebase(log);
}
void SetFirebaseCustomValue(std::string_view key, std::string_view value) {
    Implementation().SetFirebaseCustomValue(key, value);
}

} // namespace Analytics

} // namespace Corvane::Platform
