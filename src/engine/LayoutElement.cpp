/*
 * Names the fields that a copy of a layout element carries over, on top of those of Behaviour; a
 * new setting needs its own entry here.
 */
#include "engine/LayoutElement.h"

namespace Corvane::Engine {

void LayoutElement::DescribeCopy(CopyDescription<LayoutElement>& d) {
    d.Base<Behaviour>()
        .Field(&LayoutElement::_ignoreLayout)
        .Field(&LayoutElement::_minWidth)
        .Field(&LayoutElement::_preferredWidth)
        .Field(&LayoutElement::_flexibleWidth)
        .Field(&LayoutElement::_minHeight)
        .Field(&LayoutElement::_preferredHeight)
        .Field(&LayoutElement::_flexibleHeight)
        .Field(&LayoutElement::_layoutPriority);
}

} // namespace Corvane::Engine
