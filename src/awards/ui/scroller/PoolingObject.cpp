/*
 * Switches a pooled component's in-use flag and its game object's active state together, so
 * `Pooling` can pick free copies by the flag while released ones stay inactive.
 */
#include "awards/ui/scroller/PoolingObject.h"

#include "engine/GameObject.h"

namespace Corvane::Awards::UI {

void PoolingObject::DescribeCopy(Engine::CopyDescription<PoolingObject>& d) {
    d.Base<Engine::Behaviour>().Field(&PoolingObject::_isUsing);
}

std::string PoolingObject::objectName() const {
    return gameObject()->name();
}

void PoolingObject::OnCollect() {
    _isUsing = true;
    gameObject()->SetActive(true);
}

void PoolingObject::OnRelease() {
    _isUsing = false;
    gameObject()->SetActive(false);
}

} // namespace Corvane::Awards::UI
