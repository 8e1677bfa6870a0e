#pragma once

namespace Corvane::Engine {

// The ear of the program: one volume over every source (0 to 1), and a
// pause of every source at once.
namespace AudioListener {

float volume();
// Held to 0 to 1; the sources playing take it at once.
void SetVolume(float value);
bool pause();
void SetPause(bool value);

} // namespace AudioListener

} // namespace Corvane::Engine
