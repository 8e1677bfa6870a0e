#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// One handled-error report as it reached the game's error sender.
struct GameErrorReport {
    std::string Source;
    Platform::ExceptionReason Reason = Platform::ExceptionReason::no_data;
    std::optional<std::string> Object;
    std::optional<std::string> Message;
};

// A game error sender that keeps every report for inspection.
class RecordingGameErrors : public Platform::IGameErrorsAndExceptionsAnalyticsSender {
public:
    void SendGameHandledException(std::string_view source, Platform::ExceptionReason reason,
                                  std::optional<std::string_view> object,
                                  std::optional<std::string_view> message) override;

    std::vector<GameErrorReport> Reports() const;

private:
    mutable std::mutex _mutex;
    std::vector<GameErrorReport> _reports;
};

// Installs a RecordingGameErrors for the lifetime of the scope and puts back
// whatever sender was installed before.
class ScopedRecordingGameErrors {
public:
    ScopedRecordingGameErrors();
    ~ScopedRecordingGameErrors();
    ScopedRecordingGameErrors(const ScopedRecordingGameErrors&) = delete;
    ScopedRecordingGameErrors& operator=(const ScopedRecordingGameErrors&) = delete;

    RecordingGameErrors* operator->() const { return _recorder.get(); }
    // The recorder, for the services struct or constructor of the object under test.
    std::shared_ptr<RecordingGameErrors> Shared() const { return _recorder; }

private:
    std::shared_ptr<RecordingGameErrors> _recorder;
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _previous;
};

} // namespace Corvane::Fakes
