#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/VertexHelper.h"
#include "engine/tween/Tween.h"

namespace Corvane::Engine {

class Canvas;

// Something drawn in a canvas: by default a solid rectangle over its rect in
// its colour. Subclasses (images, text) build other meshes.
class Graphic : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<Graphic>& d) {
        d.Base<Behaviour>().Field(&Graphic::_color).Field(&Graphic::_raycastTarget);
    }

    Color color() const { return _color; }
    void SetColor(Color v) { _color = v; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    // The nearest canvas above (or on) this object, or null.
    Canvas* canvas() const;
    // What this graphic tells the layout changed (a text's preferred size):
    // its rect and the layout groups it sits in are laid out again.
    void SetLayoutDirty();

    // A tint over `color`, as drawn: selectables fade it between their
    // states. Starts white; not copied.
    Color canvasRendererColor() const { return _tint; }
    void SetCanvasRendererColor(Color v) { _tint = v; }
    // Fades the tint to `target` over `duration` seconds (at once when 0 or
    // less), its alpha too only when `useAlpha`; a new fade replaces a
    // running one. Overridable by graphics that tint others along.
    virtual void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);

    virtual void PopulateMesh(VertexHelper& vh) const;
    // Whether a point in this graphic's local space hits it; only points in
    // its rect are asked.
    virtual bool RaycastLocal(Vector2 localPoint) const;

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
    Color _tint = Color::white();
    Tween _fade;
};

} // namespace Corvane::Engine
