#pragma once

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"

#include <memory>

namespace Corvane::Engine {
class CanvasScaler;
class RectTransform;
class Texture2D;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tools::LevelGen {

// A handle between two panels: dragging it widens one (the expanding panel,
// on the side `expandToTheRight` names) and narrows the other, neither
// below its minimum width; either panel may be absent. While the pointer is
// over it or drags it the system cursor is the resize image, its hot spot
// at the image's centre.
class DragResize final : public Engine::Behaviour,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
public:
    struct Settings {
        Engine::CanvasScaler* Scaler = nullptr;
        Engine::RectTransform* ExpandingPanel = nullptr;
        Engine::RectTransform* ShrinkingPanel = nullptr;
        std::shared_ptr<Engine::Texture2D> ResizeCursor;
        bool ExpandToTheRight = false;
        int MinExpandedWidth = 100;
        int MinShrinkedWidth = 100;
    };
    void Setup(Settings settings) { _settings = std::move(settings); }
    bool IsPointerInside() const { return _pointerInside; }
    bool IsDragged() const { return _dragged; }

    void OnPointerEnter(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

protected:
    void OnDestroy() override;

private:
    void UpdateCursor();
    Settings _settings;
    bool _pointerInside = false;
    bool _dragged = false;
    bool _showing = false;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
