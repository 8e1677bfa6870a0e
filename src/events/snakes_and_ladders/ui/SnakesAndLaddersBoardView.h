#pragma once

#include "engine/Color.h"
#include "engine/TemplateRegistry.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardLayout.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenMoverPortalStart.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
class Sprite;
} // namespace Corvane::Engine

// The event screen's board drawn from a board record: the blocks with their
// numbers, the portals (tinted by colour pair in turn, in mover order) with
// their snakes and the ropes with their ladders, the columns and torches,
// the cup on the last cell and a gift on every reward cell. Movers
// of another type and decor of another kind draw nothing. Built once under
// a root whose width fixes the board's scale; the root takes the board's
// height. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

struct SnakesAndLaddersBoardView {
    struct PortalColors {
        Engine::Color Light;
        Engine::Color Arrow;
    };
    // The game's own drawings of what stands on the board; a null one: the
    // part is plain blocks (the gift a box with a ribbon).
    struct Drawings {
        // In their own colours: the reward cells' gift, the last cell's cup,
        // a torch's handle and its flame.
        std::shared_ptr<Engine::Sprite> Gift, Cup, Torch, Flame;
        // Drawn upright for the board to stretch and turn: a portal's snake
        // from the from-cell's centre (its head) to the to-cell's, tinted by
        // the portal's light colour; a rope's ladder, tinted as its rope.
        std::shared_ptr<Engine::Sprite> Snake, Ladder;
        // The shipped pictures under `assets`; all null for an empty path.
        static Drawings Load(const std::filesystem::path& assets);
    };
    // The blocks' pictures; a null one: the block is a plain fill.
    struct Pictures {
        std::shared_ptr<Engine::Sprite> RegularLight, RegularDark, RegularSelected;
        std::shared_ptr<Engine::Sprite> StubLight, StubDark, TopLight, TopDark;
        // The digits 0 to 9; fewer than ten: the numbers are text.
        std::vector<std::shared_ptr<Engine::Sprite>> Digits;
        Drawings Drawn;
    };
    // The view templates of the parts' looks; an empty or unregistered name
    // leaves the drawn look.
    struct Templates {
        std::string First, Last, Regular, RegularStub, Top, Reward;
        std::string PortalStart, PortalFinish, RopeStart, RopeFinish, RopeMiddle;
        std::vector<std::string> Names() const;
    };
    struct Settings {
        SnakesAndLaddersBoardLayout::Settings Blocks;
        Templates Looks;
        // The variant of the templates to build.
        Engine::TemplateTarget Target;
        // Empty: portals drawn untinted.
        std::vector<PortalColors> Portals;
        // The portals' arrow loop, its distance before scaling.
        SnakesAndLaddersScreenMoverPortalStart::ArrowSettings Arrows;
        // None: the board's own.
        std::optional<Engine::Color> NumberColor, RopeColor, TailColor;
        // Added to a cell's size for its number, before scaling.
        Engine::Vector2 NumberSizeDelta{-8, -16};
        Pictures Sprites;
        // The window mirrors itself; the numbers are mirrored back.
        bool IsArabic = false;
    };
    // The board's own look, with two portal colour pairs.
    static Settings DefaultSettings();

    // Null root or an empty board: nothing is built and an empty layout is
    // returned.
    static SnakesAndLaddersBoardLayout
    Build(Engine::RectTransform* root, const SnakesAndLaddersEventBoardData& board, const Settings& settings);
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
