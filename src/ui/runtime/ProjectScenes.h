#pragma once

#include "base/EnumNames.h"

#include <array>

namespace Corvane::Tallyrun {

// The four scenes by build index, loaded one at a time.
enum class ProjectScenes : int {
    // Consent, the first scene the app opens.
    Gdpr = 0,
    // The splash while start-up finishes.
    Bootstrap = 1,
    // The main menu and every meta screen.
    Menu = 2,
    // The board.
    Game = 3,
};

constexpr auto EnumNames(ProjectScenes) {
    return std::to_array<Base::EnumName<ProjectScenes>>({{ProjectScenes::Gdpr, "Gdpr"},
                                                         {ProjectScenes::Bootstrap, "Bootstrap"},
                                                         {ProjectScenes::Menu, "Menu"},
                                                         {ProjectScenes::Game, "Game"}});
}

} // namespace Corvane::Tallyrun
