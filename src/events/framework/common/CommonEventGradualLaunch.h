#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "events/framework/common/SubControllerGradualLaunch.h"
#include "events/framework/records/GradualLaunchConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace Corvane::Tallyrun::Events::Core {

// One event's gradual-launch gate: the player is admitted once enough of
// the configured conditions (the game's counters reaching their required
// counts) are met. A met condition stays met; admission is final and
// raises OnReached once. Nothing is saved: after a restart the gate is built
// again and reads the counts afresh at Start. Main thread; the sub-controller
// outlives the gate.
class CommonEventGradualLaunch {
public:
    CommonEventGradualLaunch(SubControllerGradualLaunch& subController, std::uint32_t eventTypeId,
                             std::uint32_t eventId)
        : _subController(&subController), _eventTypeId(std::to_string(eventTypeId)),
          _eventId(std::to_string(eventId)) {}

    // None admits at Start. A Start asked before runs now.
    void SetConfig(std::optional<Records::GradualLaunchConfig> config);
    void Start();
    // Stops watching counts while started and not admitted.
    void Abort();
    // Ignored once admitted; otherwise starts over with `config`.
    void Restart(std::optional<Records::GradualLaunchConfig> config);
    // (condition id, required, current) of the open condition at `index`
    // (the first past the end); with none open, (0, 0, 0) without conditions,
    // else the first configured condition with its required count twice.
    std::tuple<std::uint32_t, std::uint32_t, std::uint32_t> GetConditionCount(std::size_t index) const;

    bool IsStarted() const { return _isStarted; }
    bool IsReached() const { return _isReached; }
    bool IsConditionsExist() const { return _isConditionsExist; }
    Base::Event<>& OnReached() { return _onReached; }

private:
    void HandleConditionCountChanged(std::uint32_t conditionId, std::uint32_t newCount);
    void Reach();

    SubControllerGradualLaunch* _subController;
    std::string _eventTypeId;
    std::string _eventId;
    std::optional<Records::GradualLaunchConfig> _config;
    // The open conditions in the configuration's order.
    Serialization::Dictionary<std::uint32_t, std::uint32_t> _activeConditions;
    std::uint32_t _reachedConditionsCount = 0;
    std::uint32_t _targetConditionsCount = 0;
    bool _isConfigApply = false;
    bool _isWaitConfig = false;
    bool _isStarted = false;
    bool _isReached = false;
    bool _isConditionsExist = false;
    Base::Event<> _onReached;
    Base::Subscription _countChanged;
};

} // namespace Corvane::Tallyrun::Events::Core
