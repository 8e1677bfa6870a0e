#pragma once

#include "engine/Component.h"
#include "engine/LayoutRebuilder.h"

namespace Corvane::Engine {

// Stores a layout setting of `owner` (a padding, a spacing, a preferred
// size); a change marks the owner's layout for rebuild.
template <typename T> void SetLayoutSetting(Component& owner, T& setting, const T& value) {
    if (!(setting == value)) {
        setting = value;
        LayoutRebuilder::MarkLayoutForRebuild(owner.rectTransform());
    }
}

} // namespace Corvane::Engine
