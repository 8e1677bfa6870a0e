#pragma once

#include "engine/Behaviour.h"

namespace Corvane::Engine {

// Shows what lies below its object only where the graphic on its object
// (usually an image with a sprite) is drawn. The shape is composed in the
// software path as a stencil would: the children are drawn into a layer of
// the mask's bounds, and each of their pixels is kept in proportion to the
// shape's alpha at that pixel. Limits: the shape is its graphic's own mesh
// and texture (mesh modifiers of the mask graphic are honoured, the
// material is not); nested Masks multiply their shapes; a RectMask2D below
// a Mask clips as usual. `showMaskGraphic` false hides the shape itself.
class Mask : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<Mask>& d);
    Mask() = default;

    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool v);

private:
    bool _showMaskGraphic = true;
};

} // namespace Corvane::Engine
