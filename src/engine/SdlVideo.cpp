/*
 * Asks SDL whether video is initialised, then rules out a missing driver name and the dummy and
 * offscreen drivers.
 */
#include "engine/SdlVideo.h"

#include <SDL.h>
#include <cstring>

namespace Corvane::Engine::SdlVideo {

bool HasDisplay() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

} // namespace Corvane::Engine::SdlVideo
