/*
 * Builds the event instances over what the game and the framework handed over, and ends an event
 * that asks for it from its own callback. MakeEvent dereferences without a check the pointers that
 * CanMakeEvents tests, so it may run only after that gate has answered true. The callbacks given
 * to an event capture the controller itself and lead back to the processor, the banners and the
 * UI, so the controller must outlive its events.
 */
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "events/framework/common/SubControllerStartConditions.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"

// The controller's own events: how they are made and let go. A unit of its
// own, as the event's headers are heavy.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersController::TerminateOrRestartEvent(std::uint32_t eventId) {
    auto event = _processor.GetEvent(eventId);
    if (!event) {
        return;
    }
    TerminateOrRestartEvent(event);
    // The caller may be a method of this very event, so dropping the last reference here would
    // destroy the object under its own running code. The empty task carries the reference until
    // the dispatcher disposes of the task.
    Corvane::Core::GamehostMainThreadDispatcher::EnqueueStatic([last = std::move(event)] {});
}

bool SnakesAndLaddersController::CanMakeEvents() {
    const Core::EventInitializationData& core = CoreInitializationData();
    return core.Timers && core.Rewards && core.Awards && _initializationData.Random && Packages() &&
           Bundles();
}

SubControllerProcessor::InstancePtr
SnakesAndLaddersController::MakeEvent(const Core::Records::MasterConfigEvent& config) {
    const Core::EventInitializationData& core = CoreInitializationData();
    // The values are matched to the fields of Deps by position. The launched, finished and
    // validated callbacks take the same arguments, so swapping two of them would still compile.
    SnakesAndLaddersEvent::Deps deps{
        FilesProvider(),
        *Packages(),
        *Bundles(),
        _initializationData.Registrations,
        _commonData,
        *core.Rewards,
        *core.Awards,
        *core.Timers,
        *_initializationData.Random,
        &SnakesAndLaddersController::Now,
        [this] { return GetSegment(); },
        {},
        [this](std::uint32_t id, std::uint32_t segment) { _processor.InvokeLaunched(id, segment); },
        [this](std::uint32_t id, std::uint32_t segment) { _processor.InvokeFinished(id, segment); },
        [this](std::uint32_t id, std::uint32_t segment) { _processor.InvokeLevelsValidated(id, segment); },
        [this](SnakesAndLaddersEvent& event) {
            Banners().RequestShowBanner(event.EventId(), event.StartDate(), event.BannerView());
        },
        [this](SnakesAndLaddersEvent& event) { Banners().RequestHideBanner(event.EventId()); },
        [this](SnakesAndLaddersEvent&) {
            // The pointer is looked up at each request, not captured, and a null one drops the
            // request.
            if (Core::SubControllerUi* ui = CoreInitializationData().Ui) {
                ui->RequestShowPopup();
            }
        },
        [this](SnakesAndLaddersEvent& event) { TerminateOrRestartEvent(event.EventId()); }};
    // Start conditions are optional, which is why CanMakeEvents does not ask for them. The lambda
    // keeps the raw pointer, so the sub-controller has to live as long as the event.
    if (const Core::SubControllerStartConditions* conditions = core.StartConditions) {
        deps.StartConditions = [conditions](const SnakesAndLaddersEvent::ConditionsMap& map) {
            return conditions->GetConditions(&map, Constants::Common::EventTypeId).List;
        };
    }
    return std::make_shared<SnakesAndLaddersEvent>(std::move(deps), config);
}

SnakesAndLaddersBundleSource* SnakesAndLaddersController::Bundles() {
    return _bundles.Get(_initializationData.Bundles, CoreInitializationData().Packages);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
