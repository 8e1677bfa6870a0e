#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

class CellViewHintWaveAnimationOverlay;
class CellViewMatchAnimationLine;
class CellViewMatchAnimationOverlay;
class CellViewMatchAnimationOverlayNew;
class CellViewSelectAnimationOverlay;

// The pictures the overlays are drawn with; any may be null (plain squares).
struct OverlaySprites {
    std::shared_ptr<Engine::Sprite> Rounded; // nine-sliced rounded square
    std::shared_ptr<Engine::Sprite> Particle;
    std::shared_ptr<Engine::Sprite> Line;
};

// Builders of the overlays' trees under `parent`. Each sets every part of
// its component and throws (ArgumentNullException "parts") when one is
// missing. The select, hint wave and plain match overlays fill the cell they
// are put under; the coloured overlay and the line are placed by their
// animation inside the cells rectangle (anchored at its top-left corner).
namespace OverlayTemplates {
CellViewSelectAnimationOverlay* CreateSelect(Engine::Transform* parent, const OverlaySprites& sprites);
CellViewHintWaveAnimationOverlay* CreateHintWave(Engine::Transform* parent, const OverlaySprites& sprites);
CellViewMatchAnimationOverlay* CreateMatch(Engine::Transform* parent, const OverlaySprites& sprites);
CellViewMatchAnimationOverlayNew* CreateMatchNew(Engine::Transform* parent, const OverlaySprites& sprites);
CellViewMatchAnimationLine* CreateLine(Engine::Transform* parent, const OverlaySprites& sprites);
} // namespace OverlayTemplates

} // namespace Corvane::Tallyrun::GameUi
