#pragma once

#include "engine/Behaviour.h"

#include <functional>

namespace Corvane::Tallyrun::Placeholders {

// The main menu until the menus exist: one play rectangle; a tap on it or
// Return plays. Made on its own object in the active scene.
class MenuPlaceholderView final : public Engine::Behaviour {
public:
    static MenuPlaceholderView* Show(std::function<void()> onPlay);

    // What a tap on the rectangle does.
    void Play();

protected:
    void Update() override;

private:
    std::function<void()> _onPlay;
};

} // namespace Corvane::Tallyrun::Placeholders
