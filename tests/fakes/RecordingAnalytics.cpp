/*
 * Records analytics events as text. GetFromPool makes a builder, the calling code adds values to
 * it, and Send moves the finished event into the recorder's list through Record. The recorder owns
 * its builders and guards both lists with one mutex; its queries return copies. The scoped helper
 * installs a recorder as the shared pool and restores the earlier one at its end.
 */
#include "fakes/RecordingAnalytics.h"

#include <charconv>

namespace Corvane::Fakes {

std::optional<std::string> RecordedEvent::Param(std::string_view key) const {
    for (const auto& [name, value] : Params) {
        if (name == key) {
            return value;
        }
    }
    return std::nullopt;
}

std::vector<std::string> RecordedEvent::ParamKeys() const {
    std::vector<std::string> keys;
    keys.reserve(Params.size());
    for (const auto& param : Params) {
        keys.push_back(param.first);
    }
    return keys;
}

namespace {

// Texts as they are, numbers in the invariant culture, none as "".
std::string TextOf(const Platform::AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, std::string_view>) {
                return std::string(v);
            } else if constexpr (std::is_same_v<V, Platform::RawJson>) {
                return std::string(v.Text);
            } else if constexpr (std::is_same_v<V, Core::DateTime>) {
                return v.ToString();
            } else {
                char buffer[64];
                // Reached only by the alternatives not handled above, which must be numbers; bool
                // has to be caught earlier because std::to_chars rejects it. The call ignores the
                // locale and writes no terminator, so `result.ptr` marks the end of the text.
                const auto result = std::to_chars(buffer, buffer + sizeof(buffer), v);
                return std::string(buffer, result.ptr);
            }
        },
        value);
}

} // namespace

class RecordingAnalytics::Builder final : public Platform::CorvaneAnalytics {
public:
    Builder(RecordingAnalytics& owner, std::optional<std::string_view> eventId) : _owner(owner) {
        // An absent id is stored as "", so it looks the same as an empty one afterwards.
        _event.EventId = std::string(eventId.value_or(std::string_view()));
    }

    Platform::CorvaneAnalytics& AddValue(std::string_view key,
                                         const Platform::AnalyticsValue& value) override {
        // Key and value are copied into strings, since the views passed in may not outlive the
        // call.
        _event.Params.emplace_back(std::string(key), TextOf(value));
        return *this;
    }

    void Send(bool withConsentParams, std::string_view callerName) override {
        _event.WithConsentParams = withConsentParams;
        _event.CallerName = std::string(callerName);
        _sent = true;
        // The event is moved out, so its fields must be complete by now and the builder is spent.
        // The builder object itself stays in the pool's list.
        _owner.Record(std::move(_event));
    }

    bool Sent() const { return _sent; }

private:
    RecordingAnalytics& _owner;
    RecordedEvent _event;
    bool _sent = false;
};

Platform::CorvaneAnalytics& RecordingAnalytics::GetFromPool(std::optional<std::string_view> eventId) {
    const std::lock_guard lock(_mutex);
    // Each builder has its own allocation, so the returned reference stays valid while the list
    // grows, for as long as the recorder lives.
    _builders.push_back(std::make_unique<Builder>(*this, eventId));
    return *_builders.back();
}

void RecordingAnalytics::Record(RecordedEvent event) {
    const std::lock_guard lock(_mutex);
    _events.push_back(std::move(event));
}

std::vector<RecordedEvent> RecordingAnalytics::Events() const {
    const std::lock_guard lock(_mutex);
    return _events;
}

std::vector<RecordedEvent> RecordingAnalytics::EventsNamed(std::string_view eventId) const {
    const std::lock_guard lock(_mutex);
    std::vector<RecordedEvent> named;
    for (const RecordedEvent& event : _events) {
        if (event.EventId == eventId) {
            named.push_back(event);
        }
    }
    return named;
}

std::size_t RecordingAnalytics::OpenBuilders() const {
    const std::lock_guard lock(_mutex);
    std::size_t open = 0;
    for (const auto& builder : _builders) {
        // Three builders taken and two sent give 1.
        open += builder->Sent() ? 0 : 1;
    }
    return open;
}

void RecordingAnalytics::Clear() {
    const std::lock_guard lock(_mutex);
    // Builders are kept, so references already handed out stay valid and an unsent builder still
    // counts as open.
    _events.clear();
}

ScopedRecordingAnalytics::ScopedRecordingAnalytics()
    : _recorder(std::make_shared<RecordingAnalytics>()),
      _previous(Platform::CorvaneAnalytics::SetPool(_recorder)) {}

ScopedRecordingAnalytics::~ScopedRecordingAnalytics() {
    // Nested scopes have to end in reverse order, or an inner recorder would be put back after its
    // scope is over.
    Platform::CorvaneAnalytics::SetPool(_previous);
}

} // namespace Corvane::Fakes
