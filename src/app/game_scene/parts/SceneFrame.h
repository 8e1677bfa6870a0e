#pragma once

#include <memory>

namespace Corvane::VaneUI {
class UiSceneSettings;
}

namespace Corvane::Tallyrun::GameUi {

struct GameSceneServices;

// The game scene's frame, which every part builds on.
namespace SceneFrame {

// Before the parts: the view-to-gameplay bus and the board lock (bound),
// the per-frame hub, the board's object tree with the scene's background,
// and the window manager over its own canvas, not started yet.
void Make(GameSceneServices& services);
// Between the parts' two rounds: the window manager starts over the windows
// the parts added.
void StartWindows(GameSceneServices& services, std::shared_ptr<VaneUI::UiSceneSettings> windows);

} // namespace SceneFrame

} // namespace Corvane::Tallyrun::GameUi
