#pragma once

#include "ui/elements/TabBarButtonType.h"

#include <string>
#include <vector>

namespace Corvane::Engine {
class Transform;
}

namespace Corvane::UiElements {

class TabBarController;

struct TabBarLabel {
    TabBarButtonType Type = TabBarButtonType::Empty;
    // As shown: already localised.
    std::string Text;
    // When given, the label shows the language's text of this key instead.
    std::string Key;
};

// The kit's bottom tab bar under `parent`: the parent's full width, 56 high
// against its bottom, in the theme's tab bar colours, with two button
// templates per label: for phones the icon over the label, for tablets the
// two side by side on the bar's middle line. SetButtons makes the buttons.
TabBarController* BuildTabBar(Engine::Transform* parent, const std::vector<TabBarLabel>& labels);

} // namespace Corvane::UiElements
