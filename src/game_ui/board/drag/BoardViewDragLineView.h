#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Graphic.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace Corvane::Engine {
class Image;
class Material;
class RectTransform;
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

class CellView;
class CellViewCopy;

// The drag line on screen: a line image between two corner images under a
// line root that the drag line moves, turns and sizes, and two cell copies
// that keep the start and end cells visible above it. The line image is
// drawn as a gradient from "_ColorGradient1" (its left end) to
// "_ColorGradient2" (its right end) of its material.
class BoardViewDragLineView final : public Engine::Behaviour {
public:
    static constexpr const char* ColorGradient1 = "_ColorGradient1";
    static constexpr const char* ColorGradient2 = "_ColorGradient2";
    static constexpr float ColorChangeDuration = 0.3f;

    // Builds the view under `parent`, covering it, with the line root off;
    // `cellBackground` (may be null) is the copies' background sprite.
    static BoardViewDragLineView* Create(Engine::Transform* parent,
                                         const std::shared_ptr<Engine::Sprite>& cellBackground);

    Engine::Image* DragLine() const { return _dragLine; }
    Engine::RectTransform* LineRoot() const { return _lineRoot; }
    Engine::Image* LeftCorner() const { return _leftCorner; }
    Engine::Image* RightCorner() const { return _rightCorner; }
    CellViewCopy* From() const { return _from; }
    CellViewCopy* To() const { return _to; }

    void SetCellFrom(CellView* view);
    void SetCellTo(CellView* view);
    void ReleaseFrom();
    void ReleaseTo();
    // Tweens the material's two colours (and the corners' tints) to these.
    Engine::Tween ChangeColorTween(Engine::Color color1, Engine::Color color2);

private:
    // Takes the line image's material, giving it one of its own when it has none.
    Engine::Material& LineMaterial();

    Engine::Image* _dragLine = nullptr;
    Engine::Image* _leftCorner = nullptr;
    Engine::Image* _rightCorner = nullptr;
    Engine::RectTransform* _lineRoot = nullptr;
    CellViewCopy* _from = nullptr;
    CellViewCopy* _to = nullptr;
    std::shared_ptr<Engine::Material> _material;
};

// Colours the line image's vertices along its length from the material's
// two gradient colours.
class DragLineGradient final : public Engine::Behaviour, public Engine::IMeshModifier {
public:
    void ModifyMesh(Engine::VertexHelper& vh) override;
};

} // namespace Corvane::Tallyrun::GameUi
