#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

#include <memory>

namespace Corvane::Engine {
class Image;
class RectTransform;
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

class CellView;

// A stand-in drawn above something that covers a cell view (the drag line):
// every frame it takes the mirrored view's background colour, digit colour
// and sprite, world position and size. A released copy, or one whose view
// was destroyed, keeps its last look.
class CellViewCopy final : public Engine::Behaviour {
public:
    // Builds a copy under `parent`: a square with a background image
    // (`background`, may be null for a plain square) and a digit above it;
    // neither takes touches.
    static CellViewCopy* Create(Engine::Transform* parent, const std::shared_ptr<Engine::Sprite>& background);

    // Starts mirroring `cellView` (not null) and copies it at once.
    void Setup(CellView* cellView);
    void UpdateCell();
    void Release();

    const CellView* Mirrored() const { return _cellView.Get(); }
    Engine::Image* Background() const { return _background; }
    Engine::Image* Number() const { return _number; }
    Engine::RectTransform* Rect() const { return _rectTransform; }

protected:
    // After the frame's tweens, so the copy shows the view as it is drawn.
    void LateUpdate() override { UpdateCell(); }

private:
    Engine::Image* _background = nullptr;
    Engine::Image* _number = nullptr;
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Handle<CellView> _cellView;
};

} // namespace Corvane::Tallyrun::GameUi
