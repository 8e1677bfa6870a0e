#pragma once

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::GameUi {

class DigitsPanelView;

namespace DigitsPanelTemplate {

// The panel along the bottom of `area`: the digits 1 to 9, each with its
// hidden check mark, and the onboarding popover pointing at the panel; off.
DigitsPanelView* Build(Engine::RectTransform* area);

} // namespace DigitsPanelTemplate
} // namespace Corvane::Tallyrun::GameUi
