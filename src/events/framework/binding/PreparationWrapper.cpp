/*
 * Subscribes to match events and, for each match outside the tutorial, does two independent
 * things: it reports a score point to the events framework and, if conditions allow, queues the
 * widget animation.
 */
#include "events/framework/binding/PreparationWrapper.h"

#include "events/framework/binding/EventsCoreWrapper.h"

namespace Corvane::Tallyrun::Events::Binding {

void PreparationWrapper::OnInitialize() {
    _match = _services.GameEvents->SubscribeMatch(
        [this](Corvane::Core::Tasks::CancellationToken, Gameplay::MatchEventData) {
            OnMatch();
            return Corvane::Core::Tasks::Task<>();
        });
    SetInitialized();
}

void PreparationWrapper::OnMatch() {
    const Gameplay::GameType type = _services.GameModel->GameType();
    if (type == Gameplay::GameType::Tutorial) {
        return;
    }
    // No wrapper means no point is reported, but the animation below is still considered.
    if (EventsCoreWrapper* events = _services.Events ? _services.Events() : nullptr) {
        std::string id = "default";
        if (const auto data = _services.GameProfile->CurrentGameData()) {
            if (auto levelId = data->LevelId(); levelId && !levelId->empty()) {
                id = std::move(*levelId);
            }
        }
        events->Controller().PublicApi().Levels().LevelScorePointsAchieved(
            id, static_cast<std::int32_t>(type), 0, 1, nullptr);
    }
    const bool window = _services.HasGameWindow && _services.HasGameWindow();
    if (!window || !_services.QueueManager || !_services.Params || !_services.Params->GetIsPfhTostEnabled()) {
        return;
    }
    // `start` is copied into the step, so running it later does not depend on this object.
    _services.QueueManager->GetQueue(WidgetQueue)
        .AddMethodWithCallback(
            [start = _services.TryStartWidgetAnimation](std::function<void()> complete) {
                // `complete` has to be called for the step to end. A started animation calls it
                // when done; one that is missing or did not start never will, so the step finishes
                // itself.
                if (!start || !start(complete)) {
                    complete();
                }
            },
            0, std::string(WidgetStepId));
}

} // namespace Corvane::Tallyrun::Events::Binding
