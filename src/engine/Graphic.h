#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/VertexHelper.h"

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

    virtual void PopulateMesh(VertexHelper& vh) const;
    // Whether a point in this graphic's local space hits it; only points in
    // its rect are asked.
    virtual bool RaycastLocal(Vector2 localPoint) const;

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
};

} // namespace Corvane::Engine
