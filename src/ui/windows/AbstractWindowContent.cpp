/*
 * Runs the page's three closing hooks while its object still exists, then destroys that object.
 */
#include "ui/windows/AbstractWindowContent.h"

#include "engine/GameObject.h"

namespace Corvane::VaneUI {

void DestroyContent(AbstractWindowContent& page) {
    page.HideLogic();
    page.OnUnsubscribe();
    page.OnUnload();
    Engine::Object::Destroy(page.gameObject());
}

} // namespace Corvane::VaneUI
