#pragma once

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Tallyrun {

// The gallery's "layout" page: a title that slides in, a bar and a label
// sized for the device kind and orientation, a hairline kept at one screen
// pixel whatever the canvas scale, a badge as wide as its text, and a
// gradient panel whose rectangle goes to its material. Returns the page's root.
Engine::GameObject* BuildLayoutPage();

} // namespace Corvane::Tallyrun
