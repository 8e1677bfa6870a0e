/*
 * Writes the current stage's seed details into a label, once on subscribing and again on each of
 * two game events. Bind has to come before Subscribe: until it sets the developer flag, Setup just
 * switches the object off.
 */
#include "game_ui/seeds/SeedView.h"

#include "engine/GameObject.h"

#include <fmt/format.h>

namespace Corvane::Tallyrun::Gameplay {

void SeedView::DescribeCopy(Engine::CopyDescription<SeedView>& d) {
    // The label is the one field listed for copying, so a copy needs its own Bind for the services
    // and the flag.
    d.Base<Engine::Behaviour>().Reference(&SeedView::_label);
}

void SeedView::Bind(std::shared_ptr<Data::IGameProfileManager> gameProfileManager,
                    std::shared_ptr<Data::IStagesDataManager> stagesDataManager, Engine::TextGraphic* label,
                    bool isDevBuild) {
    _gameProfileManager = std::move(gameProfileManager);
    _stagesDataManager = std::move(stagesDataManager);
    if (label) {
        _label = label;
    }
    _isDevBuild = isDevBuild;
}

void SeedView::Subscribe(IGameEvents& gameEvents) {
    _gameStarted = gameEvents.SubscribeGameStarted([this] { Setup(); });
    _cellsAdded = gameEvents.SubscribeCellsAdded(
        [this](Core::Tasks::CancellationToken, CellsAddedEventData) -> Core::Tasks::Task<> {
            Setup();
            return Core::Tasks::CompletedTask();
        });
    Setup();
}

void SeedView::OnUnsubscribe() {
    _gameStarted.Reset();
    _cellsAdded.Reset();
}

void SeedView::Setup(std::optional<int> stageIdx) {
    // Runs before the null checks, so a developer build with no label or services still shows the
    // object, with its text unchanged.
    gameObject()->SetActive(_isDevBuild);
    if (!_isDevBuild || !_label || !_gameProfileManager || !_stagesDataManager) {
        return;
    }
    const int clears = _gameProfileManager->Data().Clears;
    // The clears count serves as a zero-based index: 4 clears read record 4 and print "Stage: 5",
    // while a passed index of 4 reads the same record and prints "Stage: 4". A negative index
    // reads record 0.
    const auto stage = _stagesDataManager->Get(std::max(stageIdx.value_or(clears), 0));
    std::string text = "Seed: " + (stage.Seed.empty() ? std::string("no") : stage.Seed) + "\n";
    if (!stage.Seed.empty()) {
        text += fmt::format("DB: {0} (stage #{1})\n", stage.SeedSource, stage.SeedStage);
    }
    if (!stage.PatternName.empty()) {
        text += "Pattern: " + stage.PatternName + " (" + stage.PatternSource + ")\n";
    }
    text += fmt::format("Stage: {0}\n", stageIdx ? *stageIdx : clears + 1);
    _label->SetText(std::move(text));
}

} // namespace Corvane::Tallyrun::Gameplay
