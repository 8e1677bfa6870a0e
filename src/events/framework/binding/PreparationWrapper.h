#pragma once

#include "base/Subscription.h"
#include "core/async/VaneQueueManager.h"
#include "core/di/CInitializeBase.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "records/api/IGameModelManager.h"
#include "records/api/IGameProfileManager.h"
#include "session/api/IGameEvents.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::Binding {

class EventsCoreWrapper;

// Feeds the holiday event's score points from matches: every match outside
// the tutorial is one point for the open types that count them, and, with
// "pfh_tost_enabled" on while the game window is up, queue 1 gets a
// "GameScreenWidget" step that plays the holiday widget's animation.
class PreparationWrapper final : public Corvane::Core::CInitializeBase {
public:
    struct Services {
        std::shared_ptr<Gameplay::IGameEvents> GameEvents;
        std::shared_ptr<Data::IGameModelManager> GameModel;
        std::shared_ptr<Data::IGameProfileManager> GameProfile;
        std::shared_ptr<Queue::VaneQueueManager> QueueManager;
        std::shared_ptr<Economy::ExtendedParamsProvider> Params;
        // The framework's wrapper; null while there is none.
        std::function<EventsCoreWrapper*()> Events;
        // Whether the game window is open.
        std::function<bool()> HasGameWindow;
        // Starts the game window's holiday widget animation and calls `done`
        // when it ends; false (and `done` never called) when it did not start.
        std::function<bool(std::function<void()> done)> TryStartWidgetAnimation;
    };

    // Game events, game model and game profile are required.
    explicit PreparationWrapper(Services services) : _services(std::move(services)) {}

    static constexpr int WidgetQueue = 1;
    static constexpr const char* WidgetStepId = "GameScreenWidget";

protected:
    void OnInitialize() override;

private:
    void OnMatch();

    Services _services;
    Base::Subscription _match;
};

} // namespace Corvane::Tallyrun::Events::Binding
