/*
 * Carries out hiding and sizing for a slot through the parts its derived class supplies, skipping
 * a part that is null.
 */
#include "menus/banners/kit/BannerBase.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"

namespace Corvane::BannerScrolling {

void BannerBase::InitHide() {
    if (Engine::LayoutElement* element = LayoutElement()) {
        element->gameObject()->SetActive(false);
    }
}

void BannerBase::ApplySize(Engine::Vector2 size) {
    if (Engine::LayoutElement* element = LayoutElement()) {
        // Least and preferred size are equal, so the layout cannot squeeze the slot below the
        // strip's banner size.
        element->SetMinWidth(size.x);
        element->SetPreferredWidth(size.x);
        element->SetMinHeight(size.y);
        element->SetPreferredHeight(size.y);
    }
    ResetBannerOffset();
}

void BannerBase::ResetBannerOffset() {
    Engine::RectTransform* rect = RectTransform();
    if (!rect || rect->childCount() == 0) {
        return;
    }
    // Zero offsets put the child's edges on its anchors, so it fills the slot when those are
    // stretched.
    if (auto* child = dynamic_cast<Engine::RectTransform*>(rect->GetChild(0))) {
        child->SetOffsetMin({0, 0});
        child->SetOffsetMax({0, 0});
    }
}

} // namespace Corvane::BannerScrolling
