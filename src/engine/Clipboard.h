#pragma once

#include <string>

namespace Corvane::Engine::Clipboard {

// The system clipboard's text. While SDL's video is up (a window is open)
// the text goes to and comes from the system through SDL; headless it is
// only recorded here, so a test reads back what the program copied. The
// recorded text is the last one set either way. Main thread only.
void SetText(const std::string& text);
std::string GetText();

} // namespace Corvane::Engine::Clipboard
