/*
 * Lists the mask's setting for copying and tells the current canvas system when that setting
 * really changes, not on every call.
 */
#include "engine/render/Mask.h"

#include "engine/CanvasSystem.h"

namespace Corvane::Engine {

void Mask::DescribeCopy(CopyDescription<Mask>& d) {
    d.Base<Behaviour>().Field(&Mask::_showMaskGraphic);
}

void Mask::SetShowMaskGraphic(bool v) {
    if (v != _showMaskGraphic) {
        _showMaskGraphic = v;
        if (CanvasSystem* canvases = CanvasSystem::Current()) {
            canvases->OnDrawSettingsChanged();
        }
    }
}

} // namespace Corvane::Engine
