#pragma once

namespace Corvane::Tallyrun::Menus {

// Opens the player's own screen; the main menu's Me tab exists only while
// one is bound.
class IMeWindowWrapper {
public:
    virtual ~IMeWindowWrapper() = default;
    virtual void OpenMeWindow() = 0;
};

} // namespace Corvane::Tallyrun::Menus
