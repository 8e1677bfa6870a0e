/*
 * Forwards each clock call to the current Gamehost, which is looked up anew every time, so no
 * clock state is kept here and a change of host shows on the next call.
 */
#include "engine/Time.h"

#include "engine/Gamehost.h"

namespace Corvane::Engine::Time {

namespace {
Gamehost& H() {
    return Gamehost::Current();
}
} // namespace

float deltaTime() {
    return H().deltaTime();
}
float unscaledDeltaTime() {
    return H().unscaledDeltaTime();
}
float timeScale() {
    return H().timeScale();
}
void SetTimeScale(float value) {
    H().SetTimeScale(value);
}
float time() {
    return H().time();
}
float unscaledTime() {
    return H().unscaledTime();
}
double realtimeSinceStartup() {
    return H().realtimeSinceStartup();
}
int frameCount() {
    return H().frameCount();
}

} // namespace Corvane::Engine::Time
