/*
 * Feeds a rectangle's current corners to a material so that a shader can follow its size. OnEnable
 * finds the rectangle and graphic, and Update reads both again through handles.
 */
#include "app/screens/GradientRectUpdater.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"

namespace Corvane::Tallyrun {

void GradientRectUpdater::DescribeCopy(Engine::CopyDescription<GradientRectUpdater>& d) {
    d.Base<Engine::Behaviour>().Reference(&GradientRectUpdater::targetGraphic);
}

void GradientRectUpdater::OnEnable() {
    _rectTransform = gameObject()->rectTransform();
    // An authored graphic wins; the object's own is just the fallback.
    if (!targetGraphic.Get()) {
        targetGraphic = gameObject()->GetComponent<Engine::Graphic>();
    }
}

void GradientRectUpdater::Update() {
    Engine::Graphic* graphic = targetGraphic.Get();
    const Engine::RectTransform* rect = _rectTransform.Get();
    if (!graphic || !rect) {
        return;
    }
    const std::shared_ptr<Engine::Material>& material = graphic->material();
    if (!material) {
        return;
    }
    // Bottom-left, top-left, top-right, bottom-right.
    const auto corners = rect->GetLocalCorners();
    // A 100 by 40 rectangle with a centred pivot gives (-50, -20) here and (50, 20) for the
    // opposite corner.
    material->SetVector(RectMin, {corners[0].x, corners[0].y, corners[0].z, 0});
    material->SetVector(RectMax, {corners[2].x, corners[2].y, corners[2].z, 0});
}

} // namespace Corvane::Tallyrun
