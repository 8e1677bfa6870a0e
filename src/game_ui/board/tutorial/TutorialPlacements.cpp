/*
 * Turns a placement into text in two ways: the short name for analytics, which the how-to-play
 * kinds share, and a record-like line that tells the kinds apart. Both dispatch on the type the
 * variant holds, so a new kind needs an AnalyticsString and a lambda in ToString before this
 * compiles.
 */
#include "game_ui/board/tutorial/TutorialPlacements.h"

#include "session/api/IGameData.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

template <typename... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
// Clang before 17 deduces no template arguments of an aggregate by itself.
template <typename... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// A non-empty members text must end in ", " because the analytics name follows it directly.
std::string Record(std::string_view type, std::string_view members, std::string_view analytics) {
    std::string text(type);
    text += " { ";
    text += members;
    text += "AnalyticsString = ";
    text += analytics;
    text += " }";
    return text;
}

} // namespace

std::string_view AnalyticsString(const PlacementInfo& placement) {
    // The view stays valid after the placement is gone, since each kind returns a string literal.
    return std::visit([](const auto& p) { return p.AnalyticsString(); }, placement);
}

std::string ToString(const PlacementInfo& placement) {
    return std::visit(
        Overloaded{
            [](const InstallPlacement& p) { return Record("InstallPlacement", "", p.AnalyticsString()); },
            [](const MenuHowToPlayPlacement& p) {
                return Record("MenuHowToPlayPlacement", "", p.AnalyticsString());
            },
            [](const MeHowToPlayPlacement& p) {
                return Record("MeHowToPlayPlacement", "", p.AnalyticsString());
            },
            [](const GameHowToPlayPlacement& p) {
                // Null game data and data without a level id read the same: "GameData = ,
                // AnalyticsString = howtoplay".
                const auto level = p.GameData ? p.GameData->LevelId() : std::nullopt;
                const std::string members = "GameType = " + std::to_string(static_cast<int>(p.GameType)) +
                                            ", GameData = " + level.value_or("") + ", ";
                return Record("GameHowToPlayPlacement", members, p.AnalyticsString());
            },
        },
        placement);
}

} // namespace Corvane::Tallyrun::GameUi
