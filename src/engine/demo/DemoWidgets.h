#pragma once

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Engine::Demo {

// Builds the widgets screen in the active scene: a row of three buttons
// that show their states (the third disabled until the first is clicked),
// a toggle group of three, and a play area where every tap bursts particles
// at the tapped point and plays a short beep through the installed audio
// backend. Returns the canvas object.
GameObject* BuildWidgetsDemo();

} // namespace Corvane::Engine::Demo
