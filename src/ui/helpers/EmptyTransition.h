#pragma once

#include "ui/windows/IWindowTransition.h"

#include <functional>
#include <utility>

namespace Corvane::Tallyrun::UI {

// Switches windows at once: completes without touching either window.
class EmptyTransition final : public VaneUI::IWindowTransition {
public:
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                    std::function<void()> onComplete) override {
        (void)oldWindow;
        (void)newWindow;
        if (onComplete) {
            onComplete();
        }
    }
};

} // namespace Corvane::Tallyrun::UI
