#pragma once

#include "game_ui/board/overlays/OverlayTemplates.h"
#include "game_ui/board/view/CellViewFactory.h"

#include <filesystem>
#include <memory>

namespace Corvane::Engine {
class GameObject;
class RectTransform;
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

// The pictures of the board's cells and overlays.
struct BoardSprites {
    std::shared_ptr<Engine::Sprite> Cell; // rounded, nine-sliced; null draws squares
    OverlaySprites Overlays;
};

namespace BoardTemplates {
// The shipped pictures under `assets`/board; a missing file gives the
// engine's placeholder.
BoardSprites LoadSprites(const std::filesystem::path& assets);
// Builds the cell view template and the overlay templates under a new
// switched-off object below `holderParent` (a scene root when null), and
// answers them with the two parents for a CellViewFactory. `cellsContent`
// is the cells rectangle; the cells go straight under it.
CellViewFactoryViews Create(Engine::Transform* holderParent, const BoardSprites& sprites,
                            Engine::RectTransform* cellsContent);
} // namespace BoardTemplates

} // namespace Corvane::Tallyrun::GameUi
