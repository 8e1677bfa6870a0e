#include "app/game_scene/parts/GameSceneParts.h"

#include "app/debug/RuntimeDebugMenuTemplate.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The developer menu over the game window; the scene controller opens it
// when the remote parameters ask for it.
void AddWindows(GameSceneServices&, VaneUI::UiSceneSettings&) { RuntimeDebugMenuTemplate::Register(); }

} // namespace

const GameScenePart DebugMenuPart{AddWindows, nullptr};

} // namespace Corvane::Tallyrun::GameUi
