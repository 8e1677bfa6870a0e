/*
 * Narrows a level pack entry down to one level in steps that can each end in null: no bytes, a
 * record that does not deserialize, an empty level map, an id the map lacks. The first ending is
 * silent, while the others go through Report before returning, so a caller only has to test the
 * pointer.
 */
#include "events/framework/binding/EventLevelRecords.h"

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "records/serialization/BinarySerializerFacade.h"
#include "session/api/events/EventCoreLevelsData.h"

namespace Corvane::Tallyrun::Events::Binding::EventLevelRecords {

namespace {

void Report(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, const EventPlayRequest& request,
            Platform::ExceptionReason reason, const std::string& message) {
    errors.SendGameDataError("content_file", static_cast<int>(request.EventType), reason,
                             std::to_string(request.EventId), message);
}

} // namespace

std::shared_ptr<Level> Read(const EventPlayRequest& request,
                            const std::optional<std::span<const std::uint8_t>>& bytes,
                            Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    using ModulesImplementation::Events::Core::Data::EventCoreLevelsData;
    if (!bytes) {
        return nullptr;
    }
    auto levels = DataSave::BinarySerializerFacade::TryDeserialize<EventCoreLevelsData>(*bytes);
    if (!levels) {
        Report(errors, request, Platform::ExceptionReason::converting_exception, levels.Error().message);
        return nullptr;
    }
    // The record format writes an empty map as a missing one.
    if (levels.Value().Levels.Empty()) {
        Report(errors, request, Platform::ExceptionReason::invalid_value, "levels are null");
        return nullptr;
    }
    const Level* level = levels.Value().Levels.Find(request.LevelId);
    if (!level) {
        Report(errors, request, Platform::ExceptionReason::invalid_value,
               "no data for id " + request.LevelId);
        return nullptr;
    }
    // The found level belongs to the local `levels`, which ends with this call, so it is copied
    // into an object of its own.
    return std::make_shared<Level>(*level);
}

} // namespace Corvane::Tallyrun::Events::Binding::EventLevelRecords
