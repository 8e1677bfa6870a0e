/*
 * Creates the persistent object that carries the helper and, on every Update, passes the frame's
 * unscaled time to the subscribers of OnUpdate.
 */
#include "net/CNetworkRequestHelper.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Corvane::Net {

CNetworkRequestHelper* CNetworkRequestHelper::Create(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    Engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<CNetworkRequestHelper>();
}

void CNetworkRequestHelper::Update() {
    _onUpdate.Invoke(Engine::Time::unscaledDeltaTime());
}

} // namespace Corvane::Net
