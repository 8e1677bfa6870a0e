/*
 * Prepares what a cell view factory needs to make the board's views. LoadSprites turns the picture
 * files into sprites, and Create takes such sprites, builds the cell template and the overlay
 * templates from them, and returns them with the parent rectangle. Neither keeps any state between
 * calls, so the caller holds the sprites and the returned views.
 */
#include "game_ui/board/view/BoardTemplates.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/TextureLoader.h"
#include "game_ui/board/cells/CellViewTemplate.h"

namespace Corvane::Tallyrun::GameUi {

namespace {
std::shared_ptr<Engine::Sprite> Load(const std::filesystem::path& file, const char* name,
                                     Engine::Vector4 border) {
    return Engine::TextureLoader::SpriteOrPlaceholder(Engine::TextureLoader::FromPngFile(file.string()), name,
                                                      100, border);
}
} // namespace

BoardSprites BoardTemplates::LoadSprites(const std::filesystem::path& assets) {
    BoardSprites sprites;
    sprites.Cell = Load(assets / "board/cell_rounded.png", "cell_rounded", {16, 16, 16, 16});
    // Shares the one loaded sprite instead of reading the file again, so cells and rounded
    // overlays have the same picture and border.
    sprites.Overlays.Rounded = sprites.Cell;
    sprites.Overlays.Particle = Load(assets / "board/particle.png", "particle", {0, 0, 0, 0});
    sprites.Overlays.Line = Load(assets / "board/line.png", "line", {0, 0, 0, 0});
    return sprites;
}

CellViewFactoryViews BoardTemplates::Create(Engine::Transform* holderParent, const BoardSprites& sprites,
                                            Engine::RectTransform* cellsContent) {
    Engine::GameObject* holder = Engine::GameObject::Create("BoardTemplates", holderParent);
    // Switched off before the templates are made, so none of them is ever built under an active
    // parent.
    holder->SetActive(false);
    Engine::Transform* parent = holder->transform();
    CellViewFactoryViews views;
    views.CellViewTemplate = CellViewTemplate::Create(parent, sprites.Cell);
    views.CellFactoryRoot = cellsContent;
    views.ScrollCellsContent = cellsContent;
    views.MatchAnimationOverlay = OverlayTemplates::CreateMatch(parent, sprites.Overlays);
    views.MatchAnimationOverlayNew = OverlayTemplates::CreateMatchNew(parent, sprites.Overlays);
    views.SelectAnimationOverlay = OverlayTemplates::CreateSelect(parent, sprites.Overlays);
    views.MatchAnimationLine = OverlayTemplates::CreateLine(parent, sprites.Overlays);
    views.HintWaveAnimationOverlay = OverlayTemplates::CreateHintWave(parent, sprites.Overlays);
    return views;
}

} // namespace Corvane::Tallyrun::GameUi
