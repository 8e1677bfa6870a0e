/*
 * Raises the destroy event, then drops its subscribers.
 */
#include "menus/kit/OnDestroyListener.h"

namespace Corvane::Tallyrun::UI {

void OnDestroyListener::OnDestroy() {
    _destroyEvent.Invoke();
    _destroyEvent.Clear();
}

} // namespace Corvane::Tallyrun::UI
