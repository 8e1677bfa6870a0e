/*
 * Resizes two neighbouring panels as the handle between them is dragged, and shows a resize cursor
 * meanwhile. OnDrag turns the pointer's movement into one horizontal step, limits it by the
 * panels' minimum widths and applies that same step to the panels and the handle. The enter, exit
 * and drag events set two flags, from which UpdateCursor decides on the cursor.
 */
#include "tools/levelgen/ui/DragResize.h"

#include "engine/CanvasScaler.h"
#include "engine/Cursor.h"
#include "engine/RectTransform.h"
#include "engine/Texture2D.h"

namespace Corvane::Tallyrun::Tools::LevelGen {

void DragResize::OnPointerEnter(Engine::PointerEventData&) {
    _pointerInside = true;
    UpdateCursor();
}

void DragResize::OnPointerExit(Engine::PointerEventData&) {
    _pointerInside = false;
    UpdateCursor();
}

void DragResize::OnBeginDrag(Engine::PointerEventData&) {
    _dragged = true;
    UpdateCursor();
}

void DragResize::OnEndDrag(Engine::PointerEventData&) {
    _dragged = false;
    UpdateCursor();
}

void DragResize::OnDrag(Engine::PointerEventData& e) {
    const float scale = _settings.Scaler ? _settings.Scaler->transform()->localScale().x : 1.0f;
    // Pointer movement is divided by the canvas scale to get panel units: 10 at scale 2 moves the
    // edge by 5. No scaler, or a scale of 0, counts as 1.
    float dx = e.delta.x / (scale != 0 ? scale : 1.0f);
    // With s, dx * s is the growth of the expanding panel and dx * -s the change of the shrinking
    // one, whichever way the handle faces.
    const float s = _settings.ExpandToTheRight ? 1.0f : -1.0f;
    Engine::RectTransform* expanding = _settings.ExpandingPanel;
    Engine::RectTransform* shrinking = _settings.ShrinkingPanel;
    const auto minExpanded = static_cast<float>(_settings.MinExpandedWidth);
    const auto minShrinked = static_cast<float>(_settings.MinShrinkedWidth);
    // Example with s = -1, width 120 and minimum 100: a dx of 30 would leave 90, so dx becomes
    // (100 - 120) * -1 = 20 and the panel stops at 100.
    if (expanding && dx * s + expanding->sizeDelta().x < minExpanded) {
        dx = (minExpanded - expanding->sizeDelta().x) * s;
    }
    if (shrinking) {
        const float width = shrinking->rect().width;
        if (dx * -s + width < minShrinked) {
            dx = (minShrinked - width) * -s;
        }
        const Engine::Vector2 size = shrinking->sizeDelta();
        shrinking->SetSizeDelta({size.x + dx * -s, size.y});
        const Engine::Vector2 at = shrinking->anchoredPosition();
        // Half the step keeps the far edge in place when the pivot is centred: narrowed by 30 from
        // the left, the centre moves right by 15.
        shrinking->SetAnchoredPosition({at.x + dx / 2, at.y});
    }
    if (expanding) {
        const Engine::Vector2 size = expanding->sizeDelta();
        expanding->SetSizeDelta({size.x + dx * s, size.y});
    }
    Engine::RectTransform* handle = gameObject()->rectTransform();
    const Engine::Vector2 at = handle->anchoredPosition();
    // Uses the limited step, so the handle stops together with the panels' edge.
    handle->SetAnchoredPosition({at.x + dx, at.y});
}

void DragResize::OnDestroy() {
    // Resets the cursor only if this handle changed it; otherwise it may belong to something else.
    if (_showing) {
        Engine::Cursor::SetCursor(nullptr, {});
    }
}

void DragResize::UpdateCursor() {
    // A fast drag can leave the handle; the drag flag keeps the cursor until the drag ends.
    const bool show = _dragged || _pointerInside;
    if (show == _showing) {
        return;
    }
    _showing = show;
    const std::shared_ptr<Engine::Texture2D>& image = _settings.ResizeCursor;
    if (show && image) {
        Engine::Cursor::SetCursor(image, {image->width() / 2.0f, image->height() / 2.0f});
    } else {
        Engine::Cursor::SetCursor(nullptr, {});
    }
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
