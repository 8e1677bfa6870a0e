#pragma once

#include "events/croco_quest/module/CrocoQuestEventsProcessor.h"
#include "events/framework/contract/EventTypeFeatures.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Ordinary games of the counted modes race every event without a level
// sequence: a start or loss each Active one, a win each Active one and one
// that timed out for exactly one more win (marked LastChangeUsed). The
// processor and `saveCommonData` outlive it. Main thread.
class CrocoQuestFeatureAnyLevels final : public Core::IEventTypeFeatureAnyLevels {
public:
    // countedGameModes: none or empty, every mode counts.
    CrocoQuestFeatureAnyLevels(CrocoQuestEventsProcessor& processor, std::function<void()> saveCommonData,
                               std::optional<std::vector<std::int32_t>> countedGameModes)
        : _processor(&processor), _saveCommonData(std::move(saveCommonData)),
          _countedGameModes(std::move(countedGameModes)) {}

    using Core::IEventTypeFeatureAnyLevels::AnyLevelCompleted;
    using Core::IEventTypeFeatureAnyLevels::AnyLevelLose;
    void AnyLevelStarted(const std::string& id, std::int32_t mode, std::int32_t difficulty) override;
    void AnyLevelCompleted(const std::string& id, std::int32_t mode, std::int32_t difficulty) override;
    void AnyLevelLose(const std::string& id, std::int32_t mode, std::int32_t difficulty) override;

    bool IsNeedCall(std::int32_t mode) const;

private:
    // The events a game may reach, in creation order.
    std::vector<std::shared_ptr<CrocoQuestEvent>> Counted() const;

    CrocoQuestEventsProcessor* _processor;
    std::function<void()> _saveCommonData;
    std::optional<std::vector<std::int32_t>> _countedGameModes;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
