#pragma once

namespace Corvane::Engine {
class Transform;
}

namespace Corvane::Tallyrun::GameUi {

class Popover;

namespace PopoverTemplate {

// A hidden dark hint bubble under `parent`: a 16 x 10 arrow at the
// popover's point and a 220 x 44 bubble with a centred text, hidden after
// the animation's 2 s and at a touch.
Popover* Build(Engine::Transform* parent);

} // namespace PopoverTemplate
} // namespace Corvane::Tallyrun::GameUi
