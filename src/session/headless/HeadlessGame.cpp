/*
 * Runs a whole game without a screen. The constructor wires storage, records and managers into one
 * set of services, PrepareDefaultGame adds the source of the fields, and StartDefaultGame builds
 * the controller over them. A caller then alternates PlayOneStep, which makes one move, with
 * RunUntilIdle, which advances the game clock until the controller has no tasks left. Both need
 * the controller, so StartDefaultGame must come first. Saves pass through one write queue, which
 * FlushSaves and the destructor wait for.
 */
#include "session/headless/HeadlessGame.h"

#include "base/Exceptions.h"
#include "board/format/CustomLevelBoardData.h"
#include "core/api/NoGameErrors.h"
#include "core/json/JsonForm.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskClock.h"
#include "economy/coins/CreateCoinsFacade.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/GameTimeManager.h"
#include "records/game/StagesDataManager.h"
#include "records/save/BackupDataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/save/QueuedDiskOperations.h"
#include "records/scores/HighScoresFacade.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "session/analytics/GameMatchesAnalyticsManager.h"
#include "session/api/platform/NoRemoteConfig.h"
#include "session/controller/CreateGenerator.h"
#include "session/preparation/GameManager.h"
#include "session/seeds/GeneratorWrapper.h"
#include "session/seeds/SeedSources.h"
#include "session/seeds/SeedSourcesSetup.h"

#include <cstdio>

namespace Corvane::Tallyrun::Gameplay::Headless {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The coins' analytics go nowhere.
class NoCoinsAnalytics final : public Platform::ICoinsAnalyticsSender {
public:
    void SendGotCurrency(std::int32_t, std::int32_t, std::string_view) override {}
    void SendGotCurrencyRewarded(std::int32_t, std::int32_t) override {}
    void SendSpentGameCurrency(std::int32_t, std::int32_t, std::string_view) override {}
};

// No booster is ever active.
class NoBoosters final : public Boosters::IBoosterFacade {
public:
    std::optional<Boosters::BoosterType> ActiveBooster() const override { return std::nullopt; }
    void AttachHost(Gameplay::IBoosterHost*) override {}
    void TryAddBonusHints() override {}
};

// No coin bet is ever held.
class NoBet final : public Economy::IExtraChallengeDataManager {
public:
    bool HasCurrentBet() const override { return false; }
};

// The seed value of a seed text (its first eight hex digits) and the rest.
std::uint32_t SeedValue(const std::string& text) {
    // Eight hex digits fill exactly 32 bits, so the cast loses nothing. stoul throws on text that
    // doesn't start with a number, so the seed text should be validated before it gets here.
    return static_cast<std::uint32_t>(std::stoul(text.substr(0, 8), nullptr, 16));
}

} // namespace

// The same 32 bits read as a signed number: a text starting with FFFFFFFF gives -1.
std::int32_t LegacySeed(const std::string& seedText) {
    return static_cast<std::int32_t>(SeedValue(seedText));
}

SeedTextSeedSource::SeedTextSeedSource(std::string seedText) : _seedText(std::move(seedText)) {
    // Checks the member, as the parameter has already been moved from.
    if (!Generators::GeneratorParameters::IsSeedValid(_seedText)) {
        throw Base::ArgumentException("Invalid seed text", "seedText");
    }
}

// Adds the stage to the leading number and keeps the rest of the text, so each stage has its own
// repeatable seed. A text starting with 0000000A gives 0000000C at stage 2; FFFFFFFF wraps to
// 00000000 at stage 1, as the sum is unsigned.
std::string SeedTextSeedSource::SeedOfStage(int stage) const {
    // Eight digits and the terminating null; a 32-bit value needs no more.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", SeedValue(_seedText) + static_cast<std::uint32_t>(stage));
    return std::string(hex) + _seedText.substr(8);
}

// Answers for any game type and stage, so a seed is always at hand once this source is asked.
Generators::SeedInfo SeedTextSeedSource::GetSeed(GameType, int stageIdx, bool) {
    return Generators::SeedInfo{SeedOfStage(stageIdx), std::string("seed_text"),
                                static_cast<std::uint16_t>(stageIdx)};
}

HeadlessGame::HeadlessGame(std::filesystem::path dataFolder,
                           std::shared_ptr<Platform::IConfigController> config,
                           std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors)
    : _folder(std::move(dataFolder)), _queue(std::make_shared<DataSave::SaveWriteQueue>()),
      _events(std::make_shared<GameEvents>()), _view(std::make_shared<SignalsToView>()),
      _gameplay(std::make_shared<SignalsToGameplay>()) {
    using namespace DataSave;
    auto files = std::make_shared<FileDiskOperationsBinary>(_folder, nullptr,
                                                            DataManagement::AtomicFile::WriteOptions{});
    // The queue is the outermost layer, so a write that runs later still goes through the safe
    // decorator on its way to the files.
    auto disk = std::make_shared<QueuedDiskOperations<Bytes>>(
        std::make_shared<DiskOperationsSafeDecorator<Bytes>>(files, errors), _queue);
    _binary =
        std::make_shared<DataProvider<Bytes>>(std::make_shared<BinarySerializerTallyrun>(), disk, errors);
    // Shares the disk, and with it the queue, with the provider above, so one wait on the queue
    // covers the saves of both.
    _binaryBackup = std::make_shared<BackupDataProvider<Bytes>>(std::make_shared<BinarySerializerTallyrun>(),
                                                                disk, errors);

    // Must come before the parameters and services below take their copies of the pointer.
    if (!config) {
        config = std::make_shared<Platform::NoRemoteConfig>();
    }
    // A run reads its configuration once, so it serves as the cached one too.
    auto params = std::make_shared<Economy::ExtendedParamsProvider>(config, config, errors);
    // The order of the assignments matters: later managers are built from pointers already placed
    // here, and one moved up would be handed a null.
    auto& s = _services;
    s.ExtendedParamsProvider = params;
    _seedsParams = params;
    s.Config = config;
    s.GameProfileManager = std::make_shared<Data::GameProfileManager>(_binary, nullptr);
    s.UserProfileManager =
        std::make_shared<Data::UserProfileManager>(_binaryBackup, _binary, params, config, nullptr);
    s.GameModelManager = std::make_shared<Data::GameModelManager>(_binary, errors);
    s.Errors = errors;
    s.StagesDataManager = std::make_shared<Data::StagesDataManager>(_binary);
    s.GameTimeManager =
        std::make_shared<Data::GameTimeManager>(_binary, Data::GameTimeManager::Notifications{});
    s.MatchesAnalyticsManager = std::make_shared<GameMatchesAnalyticsManager>(_binary);
    auto& modes = _modes = std::make_shared<GameModeServices>();
    modes->GameProfileManager = s.GameProfileManager;
    modes->GameTimeManager = s.GameTimeManager;
    modes->ExtendedParams = params;
    modes->Errors = Platform::NoGameErrors::Or(errors);
    s.GameStrategyManager = std::make_shared<GameStrategyManager>(modes);
    GameManager::Services manager;
    manager.GameProfileManager = s.GameProfileManager;
    manager.StagesDataManager = s.StagesDataManager;
    manager.GameTimeManager = s.GameTimeManager;
    manager.GameStrategyManager = s.GameStrategyManager;
    manager.GameModelManager = s.GameModelManager;
    manager.MatchesAnalyticsManager = s.MatchesAnalyticsManager;
    manager.UserProfileManager = s.UserProfileManager;
    manager.ExtraChallengeDataManager = std::make_shared<NoBet>();
    manager.Errors = errors;
    s.GameManager = std::make_shared<GameManager>(std::move(manager));
    // One hub under both interfaces, so what is raised through the invoker reaches handlers
    // subscribed through the other.
    s.GameEvents = _events;
    s.GameEventsInvoker = _events;
    s.SignalsToViewSender = _view;
    // The game gets the receiving side; this class keeps the object and sends the player's clicks
    // into it from PlayOneStep.
    s.SignalsToGameplayReceiver = _gameplay;
    s.TouchTypeInfo = std::make_shared<GameUi::TouchTypeInfo>();
    s.BoosterFacade = std::make_shared<NoBoosters>();
    s.HighScoresFacade =
        std::make_shared<Data::HighScoresFacade>(_binaryBackup, s.GameProfileManager, s.GameModelManager);
    s.CoinsFacade =
        Coins::CreateCoinsFacade(std::make_shared<Coins::CoinsParamsWrapper>(params), _binaryBackup,
                                 std::make_shared<NoCoinsAnalytics>(), s.GameModelManager);
}

HeadlessGame::~HeadlessGame() {
    // Null when the game was only prepared, or not even that.
    if (_controller) {
        _controller->Dispose();
    }
    // Let the cancelled steps end before the services they use go.
    Core::GamehostMainThreadDispatcher::Drain();
    // After the drain, because the steps that end there may still queue saves.
    _queue->WaitForAll();
}

void HeadlessGame::StartDefaultGame(const std::string& seedText,
                                    const std::optional<std::string>& boardBase64) {
    // The controller is built from the services, so the generator and field callbacks must be in
    // place first.
    PrepareDefaultGame(seedText, boardBase64);
    _controller = std::make_shared<GameController>(_services, std::make_shared<GameUiLocker>(_view),
                                                   std::make_shared<BoardAllowance>());
    _controller->StartGame();
    _controller->TryToRunOnboardingOnStart();
}

void HeadlessGame::PrepareDefaultGame(const std::string& seedText,
                                      const std::optional<std::string>& boardBase64) {
    // The fields come through the game's seed sources; the seed text
    // answers when none of them has a seed.
    auto firstSession = std::make_shared<Generators::FirstSessionProvider>(
        Generators::FirstSessionFlagOf(_services.UserProfileManager), [] { return 1; }, _seedsParams);
    auto wrapper =
        std::make_shared<Generators::GeneratorWrapper>(_services.ExtendedParamsProvider, _services.Errors);
    wrapper->RegisterSeedSource(10, std::make_shared<Generators::FirstSessionSeedSource>(firstSession));
    wrapper->RegisterSeedSource(20, _services.GameStrategyManager);
    // Building this source also validates the text: a bad one throws here, before LegacySeed
    // parses it and before a game is prepared.
    wrapper->RegisterSeedSource(SeedTextSeedSource::Priority, std::make_shared<SeedTextSeedSource>(seedText));
    _services.GeneratorWrapper = wrapper;
    // The legacy generator ignores seeds: its draws follow the seed text, so
    // that one text still replays a whole game.
    // A resumed game draws its earlier fields again, so that its later ones
    // still follow the text.
    if (!_services.Generator) {
        _services.Generator = CreateGenerator(*wrapper, GameType::Default,
                                              std::make_shared<Base::Random>(LegacySeed(seedText)));
        // Set only together with the generator made here; one put in place earlier keeps its own
        // setting.
        _services.GeneratorReplaysStages = true;
    }
    if (boardBase64) {
        // Offers the given board whatever the game type. The text is copied into the callback,
        // which outlives this call and its reference argument.
        _services.GetFirstSessionField = [board = *boardBase64](GameType) { return std::optional(board); };
    } else {
        _services.GetFirstSessionField = [firstSession](GameType type) {
            return firstSession->GetFirstSessionField(type);
        };
        // The seed source and both callbacks hold the same provider, so a mark made here is seen
        // by all of them.
        _services.MarkFirstSessionFieldApplied = [firstSession] { firstSession->MarkApplied(); };
    }
    _services.GameManager->PrepareGame(GameType::Default);
    // Comes after PrepareGame, so a preparation that throws is not counted as a started game.
    _services.UserProfileManager->SetTotalStartedLevels(_services.UserProfileManager->TotalStartedLevels() +
                                                        1);
}

// Returns true once no task is left and false when the time is used up. The limit is game time in
// frames of 1/60 s, not real time: with 0.04 and a task that doesn't end, frames are played at 0,
// 0.017 and 0.033, and the check at 0.05 gives up.
bool HeadlessGame::RunUntilIdle(double maxSeconds) {
    constexpr double frame = 1.0 / 60.0;
    double elapsed = 0;
    // Work already posted may finish here, so an idle game returns without moving the clock, even
    // with a limit of 0.
    Core::GamehostMainThreadDispatcher::Drain();
    while (_controller->Tasks()->Count() > 0) {
        if (elapsed >= maxSeconds) {
            return false;
        }
        Core::Tasks::TaskClock::Game().Advance(frame);
        elapsed += frame;
        // Lets whatever the new time has woken run before the tasks are counted again.
        Core::GamehostMainThreadDispatcher::Drain();
    }
    return true;
}

void HeadlessGame::FlushSaves() {
    // Covers what is queued by now; run the game until idle first if its pending steps should be
    // saved too.
    _queue->WaitForAll();
}

// Plays the first pair found, and asks for more cells only when no pair is left. False means there
// is nothing to play: the game is over, there is no board, or neither a pair nor an add remains.
// The move's follow-up work may still be pending on return, which is what RunUntilIdle is for.
bool HeadlessGame::PlayOneStep() {
    const auto& board = _controller->Data()->GetBoardModel();
    if (_controller->IsGameOver() || !board) {
        return false;
    }
    if (const auto pair = board->Matches().TryFindFirstPair(false)) {
        _controller->ProcessMatch(board->GetMatchInfo(pair->CellA, pair->CellB), false);
        return true;
    }
    if (_services.GameProfileManager->AddsLeft() >= 1) {
        // Sent as the player's click rather than a direct call, so it reaches the game through its
        // signal receiver.
        _gameplay->SendAddPointsClick();
        return true;
    }
    return false;
}

} // namespace Corvane::Tallyrun::Gameplay::Headless
