#include "engine/Clipboard.h"

#include "core/runtime/Runtime.h"
#include "engine/SdlVideo.h"

#include <SDL.h>

namespace Corvane::Engine::Clipboard {

namespace {
struct Text {
    std::string Value;
};
// Without a display, the current runtime's clipboard.
std::string& Recorded() {
    return Core::Runtime::Current().GetOrCreate<Text>().Value;
}
} // namespace

void SetText(const std::string& text) {
    Recorded() = text;
    if (SdlVideo::HasDisplay()) {
        SDL_SetClipboardText(text.c_str());
    }
}

std::string GetText() {
    if (SdlVideo::HasDisplay() && SDL_HasClipboardText()) {
        if (char* text = SDL_GetClipboardText()) {
            std::string result(text);
            SDL_free(text);
            return result;
        }
    }
    return Recorded();
}

} // namespace Corvane::Engine::Clipboard
