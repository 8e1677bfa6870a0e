/*
 * Sets the width of a rectangle from its parent's current width each time Configure is called; it
 * does not follow later changes of the parent by itself.
 */
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenElementWidthConfigurator.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::CrocoQuest {

void CrocoQuestEventScreenElementWidthConfigurator::DescribeCopy(
    Engine::CopyDescription<CrocoQuestEventScreenElementWidthConfigurator>& d) {
    using T = CrocoQuestEventScreenElementWidthConfigurator;
    d.Base<Engine::Behaviour>()
        .Reference(&T::_parent)
        .Reference(&T::_content)
        .Field(&T::_needConfigure)
        .Field(&T::_maxSize)
        .Field(&T::_minOffset);
}

void CrocoQuestEventScreenElementWidthConfigurator::Configure() {
    Engine::RectTransform* parent = _parent.Get();
    Engine::RectTransform* content = _content.Get();
    if (!_needConfigure || !parent || !content) {
        return;
    }
    // With an offset of 24 and a most of 320, a parent 400 wide gives min(320, 352) = 320. A
    // parent 40 wide gives -8, which the next line raises to 0.
    const float width = std::min(_maxSize, parent->rect().width - 2 * _minOffset);
    content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, std::max(0.0F, width));
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
