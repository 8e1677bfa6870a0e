/*
 * Applies one of several stored layouts, looked up by key, to the component's own rectangle. With
 * an unknown key or no rectangle nothing changes.
 */
#include "events/water_sort/ui/components/WaterSortRectTransformSetter.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortRectTransformSetter::DescribeCopy(Engine::CopyDescription<WaterSortRectTransformSetter>& d) {
    d.Base<Engine::Behaviour>().Field(&WaterSortRectTransformSetter::_variants);
}

void WaterSortRectTransformSetter::SetVariant(const std::string& key) {
    const auto found = std::ranges::find(_variants, key, &WaterSortRectTransformPair::Key);
    Engine::RectTransform* rect = rectTransform();
    if (found == _variants.end() || !rect) {
        return;
    }
    // Each property has its own flag, and one left unflagged keeps its present value, including
    // what an earlier variant set.
    if (found->SetSize) {
        rect->SetSizeDelta(found->SizeDelta);
    }
    if (found->SetPosition) {
        rect->SetAnchoredPosition(found->AnchoredPosition);
    }
    if (found->SetScale) {
        rect->SetLocalScale(found->Scale);
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
