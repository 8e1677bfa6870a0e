#pragma once

#include "session/api/GameType.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Corvane::Tallyrun::Gameplay {
class IGameData;
}

namespace Corvane::Tallyrun::GameUi {

// Where a tutorial was started from. Each placement is a value: two are
// equal when they are of the same kind with equal members (a game's data is
// compared by identity).

// The first tutorial after install, started by the bootstrap scene.
struct InstallPlacement {
    static std::string_view AnalyticsString() { return "install"; }
    friend bool operator==(const InstallPlacement&, const InstallPlacement&) = default;
};

// The how-to-play entry of the settings window outside a game.
struct MenuHowToPlayPlacement {
    static std::string_view AnalyticsString() { return "howtoplay"; }
    friend bool operator==(const MenuHowToPlayPlacement&, const MenuHowToPlayPlacement&) = default;
};

// The how-to-play entry of the settings window over a running game: the
// game to go back to. GameData may be null.
struct GameHowToPlayPlacement {
    Gameplay::GameType GameType = Gameplay::GameType::Default;
    std::shared_ptr<Gameplay::IGameData> GameData;

    static std::string_view AnalyticsString() { return "howtoplay"; }
    friend bool operator==(const GameHowToPlayPlacement&, const GameHowToPlayPlacement&) = default;
};

// The how-to-play entry of the player's own screen.
struct MeHowToPlayPlacement {
    static std::string_view AnalyticsString() { return "howtoplay"; }
    friend bool operator==(const MeHowToPlayPlacement&, const MeHowToPlayPlacement&) = default;
};

using PlacementInfo =
    std::variant<InstallPlacement, MenuHowToPlayPlacement, GameHowToPlayPlacement, MeHowToPlayPlacement>;

// The origin's name that every tutorial analytics event carries.
std::string_view AnalyticsString(const PlacementInfo& placement);
// "InstallPlacement { AnalyticsString = install }"; a game placement lists
// GameType (its number) and GameData (its level id, empty for none) first.
std::string ToString(const PlacementInfo& placement);

} // namespace Corvane::Tallyrun::GameUi
