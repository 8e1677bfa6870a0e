/*
 * Holds a list of presets and writes the chosen one's flagged parts to the object's own rectangle.
 */
#include "events/shared/ui/EventRectTransformSetter.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Shared {

void EventRectTransformSetter::DescribeCopy(Engine::CopyDescription<EventRectTransformSetter>& d) {
    d.Base<Engine::Behaviour>().Field(&EventRectTransformSetter::_variants);
}

void EventRectTransformSetter::SetVariant(const std::string& key) {
    const auto found = std::ranges::find(_variants, key, &EventRectTransformPair::Key);
    Engine::RectTransform* rect = rectTransform();
    if (found == _variants.end() || !rect) {
        return;
    }
    // A part without its flag keeps whatever it had: after a preset that sets scale, one that sets
    // only size leaves that scale in place.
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

} // namespace Corvane::Tallyrun::Events::Shared
