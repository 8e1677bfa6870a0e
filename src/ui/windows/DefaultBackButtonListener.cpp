/*
 * Polls the Escape key on each Update, testing the callback first so that an empty std::function
 * is not called.
 */
#include "ui/windows/DefaultBackButtonListener.h"

#include "engine/Input.h"
#include "engine/KeyCode.h"

namespace Corvane::VaneUI {

void DefaultBackButtonListener::Update() {
    if (_backClick && Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
        _backClick();
}

} // namespace Corvane::VaneUI
