#pragma once

#include "core/api/CorvaneAnalytics.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Fakes {

// One event as it reached the analytics builder's Send; values as texts
// (numbers in the invariant culture, none as "").
struct RecordedEvent {
    std::string EventId;
    std::vector<std::pair<std::string, std::string>> Params; // in the order added
    bool WithConsentParams = false;
    std::string CallerName;

    // The value of the first parameter with this key, if any.
    std::optional<std::string> Param(std::string_view key) const;
    std::vector<std::string> ParamKeys() const;
};

// An analytics builder pool that keeps every sent event for inspection.
// Builders are never reused, so a builder a test forgets to send stays
// visible as open rather than leaking into the next event.
class RecordingAnalytics : public Platform::IAnalyticsBuilderPool {
public:
    Platform::CorvaneAnalytics& GetFromPool(std::optional<std::string_view> eventId) override;

    std::vector<RecordedEvent> Events() const;
    std::vector<RecordedEvent> EventsNamed(std::string_view eventId) const;
    std::size_t OpenBuilders() const;
    void Clear();

private:
    class Builder;
    friend class Builder;
    void Record(RecordedEvent event);

    mutable std::mutex _mutex;
    std::deque<std::unique_ptr<Builder>> _builders;
    std::vector<RecordedEvent> _events;
};

// Installs a RecordingAnalytics for the lifetime of the scope and puts back
// whatever pool was installed before.
class ScopedRecordingAnalytics {
public:
    ScopedRecordingAnalytics();
    ~ScopedRecordingAnalytics();
    ScopedRecordingAnalytics(const ScopedRecordingAnalytics&) = delete;
    ScopedRecordingAnalytics& operator=(const ScopedRecordingAnalytics&) = delete;

    RecordingAnalytics& operator*() const { return *_recorder; }
    RecordingAnalytics* operator->() const { return _recorder.get(); }

private:
    std::shared_ptr<RecordingAnalytics> _recorder;
    std::shared_ptr<Platform::IAnalyticsBuilderPool> _previous;
};

} // namespace Corvane::Fakes
