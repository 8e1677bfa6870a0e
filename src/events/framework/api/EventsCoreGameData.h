/*
 * Carries one event level through the game's general game-data interface, together with its
 * request and result-screen colours. The request, level pointer and save key are set once at
 * construction, while the colours start null and progress starts at 0 until their setters run.
 */
#pragma once

#include "events/framework/api/EventCoreLevelData.h"
#include "events/framework/api/EventPlayRequest.h"
#include "events/framework/api/EventWinScreenData.h"
#include "session/api/IGameData.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events {

// The game data of an event level.
class EventsCoreGameData : public Gameplay::IGameData {
public:
    using Level = ModulesImplementation::Events::Core::Data::EventCoreLevelData;

    EventsCoreGameData(EventPlayRequest request, std::shared_ptr<Level> levelData,
                       std::optional<std::string> saveDataKey)
        : _request(request), _levelData(std::move(levelData)), _saveDataKey(std::move(saveDataKey)) {}

    const EventPlayRequest& Request() const { return _request; }
    // The event's result-screen colours; may be null.
    const std::shared_ptr<const EventWinScreenData>& WinScreenData() const { return _winScreenData; }
    // Replaces the whole set; passing null returns to the initial state without colours.
    void SetWinScreenData(std::shared_ptr<const EventWinScreenData> data) {
        _winScreenData = std::move(data);
    }
    // May be null.
    const std::shared_ptr<Level>& LevelData() const { return _levelData; }

    // Computed on each call: a null level gives nullopt, but a level with an empty Id still gives
    // a present, empty string.
    std::optional<std::string> LevelId() const override {
        return _levelData ? std::optional<std::string>(_levelData->Id) : std::nullopt;
    }
    std::optional<std::string> SaveDataKey() const override { return _saveDataKey; }
    float LevelProgress() const override { return _levelProgress; }
    // Stored as given, with no clamping.
    void SetLevelProgress(float value) override { _levelProgress = value; }
    std::shared_ptr<const Gameplay::IBoardData> BoardData() const override { return nullptr; }

private:
    EventPlayRequest _request;
    std::shared_ptr<const EventWinScreenData> _winScreenData;
    // Shared and mutable, so a change to Id made through another holder shows in LevelId.
    std::shared_ptr<Level> _levelData;
    std::optional<std::string> _saveDataKey;
    float _levelProgress = 0;
};

} // namespace Corvane::Tallyrun::Events
