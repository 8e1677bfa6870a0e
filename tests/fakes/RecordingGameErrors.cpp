/*
 * Stores handled-error reports under a lock and installs such a recorder as the global error
 * sender for the length of a scope.
 */
#include "fakes/RecordingGameErrors.h"

namespace Corvane::Fakes {
namespace {

// A report outlives the call, so the viewed text is copied into a string it owns. An absent value
// stays absent and is not turned into an empty string.
std::optional<std::string> Copy(std::optional<std::string_view> text) {
    return text ? std::optional<std::string>(std::string(*text)) : std::nullopt;
}

} // namespace

void RecordingGameErrors::SendGameHandledException(std::string_view source, Platform::ExceptionReason reason,
                                                   std::optional<std::string_view> object,
                                                   std::optional<std::string_view> message) {
    const std::lock_guard lock(_mutex);
    _reports.push_back({std::string(source), reason, Copy(object), Copy(message)});
}

std::vector<GameErrorReport> RecordingGameErrors::Reports() const {
    // The copy is made while the lock is held, so the caller can walk the result while other
    // threads go on reporting.
    const std::lock_guard lock(_mutex);
    return _reports;
}

ScopedRecordingGameErrors::ScopedRecordingGameErrors()
    : _recorder(std::make_shared<RecordingGameErrors>()),
      _previous(Platform::IGameErrorsAndExceptionsAnalyticsSender::SetInstance(_recorder)) {}

ScopedRecordingGameErrors::~ScopedRecordingGameErrors() {
    Platform::IGameErrorsAndExceptionsAnalyticsSender::SetInstance(_previous);
}

} // namespace Corvane::Fakes
