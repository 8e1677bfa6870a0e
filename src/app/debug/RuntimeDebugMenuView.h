#pragma once

#include "engine/Behaviour.h"

#include <array>
#include <functional>

namespace Corvane::Tallyrun::UI {
class VaneButton;
}

namespace Corvane::Tallyrun {

// The developer menu's panel: eight buttons, made by the "RuntimeDebugMenu"
// template, which hands them over in this order.
class RuntimeDebugMenuView final : public Engine::Behaviour {
public:
    enum Entry : int { Win, NextStage, MakeMove, OneToWin, NewHighScore, AddPlus, RemovePlus, Lose, Count };
    using Buttons = std::array<UI::VaneButton*, Count>;
    using Actions = std::array<std::function<void()>, Count>;

    static void DescribeCopy(Engine::CopyDescription<RuntimeDebugMenuView>& d);

    void SetButtons(const Buttons& buttons) { _buttons = buttons; }
    const Buttons& GetButtons() const { return _buttons; }

    // Each action becomes a click listener of its button.
    void Subscribe(Actions actions);
    void Unsubscribe();

private:
    Buttons _buttons{};
};

} // namespace Corvane::Tallyrun
