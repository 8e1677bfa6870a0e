/*
 * Forwards each scene call to whichever host is current at that moment; nothing is cached here,
 * and the events are handed out by reference from that host.
 */
#include "engine/SceneManager.h"

#include "engine/Gamehost.h"

namespace Corvane::Engine::SceneManager {

namespace {
Gamehost& H() {
    return Gamehost::Current();
}
} // namespace

void LoadScene(int buildIndex) {
    H().LoadScene(buildIndex);
}
void LoadScene(const std::string& name) {
    H().LoadScene(name);
}
Scene GetActiveScene() {
    return H().activeScene();
}
Base::Event<Scene, LoadSceneMode>& sceneLoaded() {
    return H().sceneLoaded();
}
Base::Event<Scene>& sceneUnloaded() {
    return H().sceneUnloaded();
}

} // namespace Corvane::Engine::SceneManager
