#pragma once

#include "board/generators/SeedInfo.h"
#include "economy/api/ISeedsParamsProvider.h"
#include "records/save/DataProvider.h"
#include "records/save/SaveWriteQueue.h"
#include "session/controller/GameController.h"
#include "session/controller/GameControllerServices.h"
#include "session/events/GameEvents.h"
#include "session/modes/GameModeServices.h"
#include "session/seeds/api/ISeedSource.h"
#include "session/signals/SignalsToGameplay.h"
#include "session/signals/SignalsToView.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Gameplay::Headless {

// Seeds every stage of a game from one seed text: the first stage takes the
// text, stage k the same text with its seed moved on by k, so one text
// replays a whole game. The terminal game asks it after every real seed
// source (the first-session field, the game mode's seeds), in place of a
// fresh random seed; the text decides the pairs and the cell count as a
// stored seed does.
class SeedTextSeedSource final : public Generators::ISeedSource {
public:
    static constexpr int Priority = 1000;

    // `seedText` must be a valid seed text.
    explicit SeedTextSeedSource(std::string seedText);

    Generators::SeedInfo GetSeed(GameType type, int stageIdx, bool isSeedGenUsed) override;
    // The seed text of a stage.
    std::string SeedOfStage(int stage) const;

private:
    std::string _seedText;
};

// The seed of the legacy generator's draws in a game started from
// `seedText` (a valid seed text): its seed value.
std::int32_t LegacySeed(const std::string& seedText);

// One game played in memory, saving to a data folder through the real save
// layer (its writer thread included). Main thread only; drives the shared
// dispatcher and game clock itself.
class HeadlessGame {
public:
    // The save stacks and records over `dataFolder`, the hub and the buses,
    // the remote parameters and the coins over `config` (null: none ever
    // arrives, every parameter keeps its default), and stand-ins for every
    // service a run without screens does not make. Services() may then be
    // changed before Start.
    // Handled errors of the records and the game go to `errors` (null: none
    // reported).
    explicit HeadlessGame(
        std::filesystem::path dataFolder, std::shared_ptr<Platform::IConfigController> config = nullptr,
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = nullptr);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    GameControllerServices& Services() { return _services; }
    // What the game modes are made with; may be changed before Start.
    GameModeServices& ModeServices() { return *_modes; }
    // The saved records' provider over the data folder.
    const std::shared_ptr<DataManagement::IDataProvider>& RecordsProvider() const { return _binary; }
    const std::shared_ptr<GameEvents>& Events() const { return _events; }
    const std::shared_ptr<SignalsToView>& View() const { return _view; }
    const std::shared_ptr<SignalsToGameplay>& Gameplay() const { return _gameplay; }

    // Prepares and starts a new default game: its first field from the seed
    // text (valid, see GeneratorParameters::IsSeedValid) or, with `board`,
    // from a board in Base64; the later stages from the seed text (a fixed
    // one when only a board is given). Unless Services().Generator was set,
    // the generator is CreateGenerator's choice: with the remote switches at
    // their defaults the legacy one, drawing from LegacySeed(seedText), which
    // takes only the cell and pair counts of the seed text.
    void StartDefaultGame(const std::string& seedText,
                          const std::optional<std::string>& boardBase64 = std::nullopt);
    // The same preparation without making the controller: the game's
    // services are then ready for a controller made elsewhere (a scene).
    void PrepareDefaultGame(const std::string& seedText,
                            const std::optional<std::string>& boardBase64 = std::nullopt);
    GameController& Controller() { return *_controller; }
    const std::shared_ptr<GameController>& ControllerPtr() const { return _controller; }

    // Runs the dispatcher and moves the game clock on until no step runs
    // (at most `maxSeconds` of game time); false when steps still run.
    bool RunUntilIdle(double maxSeconds = 60.0);
    // Waits until the writer thread has written every queued save.
    void FlushSaves();

    // One step of the bot: the first pair, else add. False when neither is possible.
    bool PlayOneStep();

private:
    std::filesystem::path _folder;
    std::shared_ptr<DataSave::SaveWriteQueue> _queue;
    std::shared_ptr<DataManagement::IDataProvider> _binary;
    std::shared_ptr<DataManagement::IDataProvider> _binaryBackup;
    // The remote parameters the seed sources read.
    std::shared_ptr<const Economy::ISeedsParamsProvider> _seedsParams;
    std::shared_ptr<GameEvents> _events;
    std::shared_ptr<SignalsToView> _view;
    std::shared_ptr<SignalsToGameplay> _gameplay;
    GameControllerServices _services;
    std::shared_ptr<GameModeServices> _modes;
    std::shared_ptr<GameController> _controller;
};

} // namespace Corvane::Tallyrun::Gameplay::Headless
