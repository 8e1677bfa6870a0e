#pragma once

#include "events/framework/contract/EventTypeFeatures.h"

// Every ordinary game of the player, for each running event (Active, not
// terminated, board laid): a start or a loss clears the last game's
// income; a win with the module's level data (a
// `SnakesAndLaddersEventLevelData` in the additional data) pays dice. Main
// thread; the controller outlives the feature.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersController;

class SnakesAndLaddersFeatureAnyLevels final : public Core::IEventTypeFeatureAnyLevels {
public:
    using Core::IEventTypeFeatureAnyLevels::AnyLevelCompleted;
    using Core::IEventTypeFeatureAnyLevels::AnyLevelLose;

    explicit SnakesAndLaddersFeatureAnyLevels(SnakesAndLaddersController& controller)
        : _controller(controller) {}

    void AnyLevelStarted(const std::string& id, std::int32_t mode, std::int32_t difficulty) override;
    void AnyLevelLose(const std::string& id, std::int32_t mode, std::int32_t difficulty) override;
    void AnyLevelCompleted(const std::string& id, std::int32_t mode, std::int32_t difficulty,
                           const std::any& additionalData) override;

private:
    SnakesAndLaddersController& _controller;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
