/*
 * Instantiate creates an object carrying the component; Start later gives it its final name and
 * keeps it across scene loads.
 */
#include "platform/screencast/IteratorListener.h"

#include "engine/GameObject.h"

namespace Corvane::Platform {

IteratorListener* IteratorListener::Instantiate() {
    return Engine::GameObject::Create("IteratorListener", nullptr)->AddComponent<IteratorListener>();
}

void IteratorListener::Start() {
    gameObject()->SetName("[ScreenCaster]");
    Engine::Object::DontDestroyOnLoad(gameObject());
}

} // namespace Corvane::Platform
