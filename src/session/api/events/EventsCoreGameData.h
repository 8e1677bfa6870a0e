#pragma once

#include "session/api/IGameData.h"
#include "session/api/events/EventCoreLevelsData.h"
#include "session/api/events/EventPlayRequest.h"
#include "session/api/events/EventWinScreenData.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events {

// The game data of an event level: the level id is the request's, the game
// is saved under "<event id>_<level id>", and the progress starts as the
// request's.
class EventsCoreGameData : public Gameplay::IGameData {
public:
    using Level = ModulesImplementation::Events::Core::Data::EventCoreLevelData;

    // `winScreenData` and `levelData` may be null.
    EventsCoreGameData(EventPlayRequest request, std::shared_ptr<const EventWinScreenData> winScreenData,
                       std::shared_ptr<Level> levelData)
        : _request(std::move(request)), _winScreenData(std::move(winScreenData)),
          _levelData(std::move(levelData)), _levelProgress(_request.Progress) {}

    const EventPlayRequest& Request() const { return _request; }
    // The event's result-screen colours; may be null.
    const std::shared_ptr<const EventWinScreenData>& WinScreenData() const { return _winScreenData; }
    // May be null.
    const std::shared_ptr<Level>& LevelData() const { return _levelData; }

    std::optional<std::string> LevelId() const override { return _request.LevelId; }
    std::optional<std::string> SaveDataKey() const override {
        return std::to_string(_request.EventId) + "_" + _request.LevelId;
    }
    float LevelProgress() const override { return _levelProgress; }
    void SetLevelProgress(float value) override { _levelProgress = value; }
    std::shared_ptr<const Gameplay::IBoardData> BoardData() const override { return nullptr; }

private:
    EventPlayRequest _request;
    std::shared_ptr<const EventWinScreenData> _winScreenData;
    std::shared_ptr<Level> _levelData;
    float _levelProgress = 0;
};

// An event's any-level request: an ordinary game saved as "default".
class EventsCoreDefaultGameData final : public EventsCoreGameData {
public:
    using EventsCoreGameData::EventsCoreGameData;

    std::optional<std::string> LevelId() const override { return "default"; }
    std::optional<std::string> SaveDataKey() const override { return "default"; }
};

} // namespace Corvane::Tallyrun::Events
