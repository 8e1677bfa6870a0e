/*
 * Forwards each host question or order to the host current at that call and keeps no host of its
 * own; the version text and the memory size need no host.
 */
#include "engine/Application.h"

#include "engine/Gamehost.h"

#include <SDL_cpuinfo.h>

namespace Corvane::Engine::Application {

namespace {
Gamehost& H() {
    return Gamehost::Current();
}
} // namespace

int targetFrameRate() {
    return H().targetFrameRate();
}
void SetTargetFrameRate(int value) {
    H().SetTargetFrameRate(value);
}
bool isFocused() {
    return H().isFocused();
}
void Quit() {
    H().Quit();
}
Base::Event<>& quitting() {
    return H().quitting();
}
Base::Event<bool>& focusChanged() {
    return H().focusChanged();
}
const std::string& version() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::string text = TALLYRUN_VERSION;
    return text;
}
int systemMemorySize() {
    return SDL_GetSystemRAM();
}

} // namespace Corvane::Engine::Application
