/*
 * Adds the theme store's windows to the scene's, with their services and four pictures; the part
 * has no bind step.
 */
#include "app/context/StoreComposition.h"
#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "app/game_scene/parts/SceneSprites.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The theme store and its purchase popup, while a store is bound.
void AddStorePartWindows(GameSceneServices& s, VaneUI::UiSceneSettings& windows) {
    // The services get a function that reads the window manager out of a handle at each call, so
    // they hold no raw pointer to it between calls.
    AddStoreWindows(windows,
                    MakeStoreServices(s.Assets,
                                      [handle = Engine::Handle<VaneUI::WindowsManager>(s.Windows)]()
                                          -> VaneUI::IWindowsManager* { return handle.Get(); }),
                    {SceneSprite(s.Assets, "coin"), ScenePanelSprite(s.Assets),
                     SceneSprite(s.Assets, "menu/back"), SceneSprite(s.Assets, "menu/check")});
}

} // namespace

const GameScenePart StorePart{AddStorePartWindows, nullptr};

} // namespace Corvane::Tallyrun::GameUi
