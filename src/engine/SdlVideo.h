#pragma once

namespace Corvane::Engine::SdlVideo {

// Whether SDL's video is up on a real display driver (a window can be open),
// so system services such as the clipboard and the cursor reach the system.
// Headless runs, with no video or the dummy driver, answer false.
bool HasDisplay();

} // namespace Corvane::Engine::SdlVideo
