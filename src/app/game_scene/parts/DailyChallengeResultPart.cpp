#include "app/game_scene/DailyResultScreens.h"
#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

void AddWindows(GameSceneServices&, VaneUI::UiSceneSettings& windows) {
    DailyResultScreens::AddTo(windows);
}

} // namespace

const GameScenePart DailyChallengeResultPart{AddWindows, nullptr};

} // namespace Corvane::Tallyrun::GameUi
