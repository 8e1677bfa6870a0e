/*
 * Lets the game session report its events with no check for a sender: each call returns at once,
 * reads no argument and keeps no state.
 */
#pragma once

#include "platform/api/IGameAnalyticsSender.h"

namespace Corvane::Platform {

// No game analytics: every event is dropped.
class NoGameAnalytics final : public IGameAnalyticsSender {
public:
    void SendGameStart(std::string_view) override {}
    void SendStageStart() override {}
    void SendGameContinue(std::int32_t) override {}
    void SendGameQuit() override {}
    void SendHintAdd(std::string_view, std::int32_t, std::int32_t, std::string_view) override {}
    // The count of the game's actions is dropped along with the event.
    void SendHintUse(std::string_view, std::int32_t, std::int32_t, std::optional<std::string_view>) override {}
    void SendHintTap(std::string_view, std::int32_t, bool) override {}
    void SendNoPairsGameMessage() override {}
    void SendStageFinish(std::int32_t, bool, std::int32_t) override {}
    // No milestones follow the finish here, whichever status is given.
    void SendGameFinish(GameFinishStatus, std::int32_t, bool) override {}
    void SendGameClear() override {}
    void SendGameAdd(std::int32_t) override {}
    void SendSegmentChange(bool) override {}
};

} // namespace Corvane::Platform
