/*
 * Creates the named object, marks it to outlive scene loads and returns the helper attached to it.
 */
#include "net/cgas/RequestHelper.h"

#include "engine/GameObject.h"

namespace Corvane::CGAS {

RequestHelper* RequestHelper::Create() {
    Engine::GameObject* object = Engine::GameObject::Create(ObjectName);
    Engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<RequestHelper>();
}

} // namespace Corvane::CGAS
