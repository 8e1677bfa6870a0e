/*
 * Keeps a pooled row's height and rect together, so that Bottom() agrees with what is drawn.
 */
#include "awards/ui/scroller/AScrollerRowItem.h"

#include "engine/RectTransform.h"

namespace Corvane::Awards::UI {

void AScrollerRowItem::DescribeCopy(Engine::CopyDescription<AScrollerRowItem>& d) {
    d.Base<PoolingObject>()
        .Field(&AScrollerRowItem::ObjectType)
        .Field(&AScrollerRowItem::Height)
        .Field(&AScrollerRowItem::Position)
        .Reference(&AScrollerRowItem::_rt);
}

Engine::RectTransform* AScrollerRowItem::Rt() const {
    Engine::RectTransform* rt = _rt.Get();
    return rt ? rt : rectTransform();
}

void AScrollerRowItem::SetRt(Engine::RectTransform* rt) {
    // Null stores the row's own rect, and Rt() makes the same choice when the handle is empty, so
    // SetHeight has a rect to size either way.
    _rt = rt ? rt : rectTransform();
}

void AScrollerRowItem::SetHeight(float height) {
    Engine::RectTransform* rt = Rt();
    rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    Height = height;
}

} // namespace Corvane::Awards::UI
