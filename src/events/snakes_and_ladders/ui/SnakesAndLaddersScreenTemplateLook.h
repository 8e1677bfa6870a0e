#pragma once

#include "engine/TemplateRegistry.h"
#include "engine/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The racers' looks, for the pieces on the board and the icons on the
// leaderboard: the view templates of the user's and the opponents' (an
// unregistered name: the drawn one) and the opponents' extra looks, entry
// (id - 1) taken in turn, each shown on its opponent's badge; and the
// game's drawing of a piece (white, tinted in the racer's colour) where no
// template is named, null: a plain block.
struct SnakesAndLaddersRacerLooks {
    std::string User, Enemy;
    Engine::TemplateTarget Target;
    std::vector<std::shared_ptr<Engine::Sprite>> EnemyVariants;
    std::shared_ptr<Engine::Sprite> Piece;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders

// The screen settings name the looks of the board's parts, the pieces and
// the leaderboard's icons. A name registered as a view template is built
// over the part the screen makes (which keeps its place, name and
// behaviours); any other name leaves the drawn look, since the content names
// bundle objects this game cannot load. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersScreenTemplateLook {

// Builds the template `name` for `target` as `node`'s first child, stretched
// over it, and hides `node`'s own picture. False, with nothing built, when
// the name is empty or unregistered, or the template builds nothing: the
// caller draws the part.
bool Put(const std::string& name, Engine::GameObject* node, const Engine::TemplateTarget& target);

// The names of `names` that are set but registered as no template, each
// once, in order.
std::vector<std::string> Unknown(const std::vector<std::string>& names);

// The picture an opponent's piece or icon carries over its look: the
// descendant named "Additional" of `node` (the drawn badge or one of the
// template's), given `sprite`. Nothing without such a picture or a sprite.
void SetupAdditional(Engine::GameObject* node, const std::shared_ptr<Engine::Sprite>& sprite);

// The drawn piece on `body` (a piece `size` large, its picture the tint):
// `picture` (its eye drawn in) over the body, or without one a white
// square for the eye at its top right. The eye shows which way it looks.
void DrawPiece(Engine::GameObject* body, Engine::Vector2 size,
               const std::shared_ptr<Engine::Sprite>& picture);

// Entry (id - 1) of `variants`, taken in turn; null when there are none.
std::shared_ptr<Engine::Sprite> VariantOf(const std::vector<std::shared_ptr<Engine::Sprite>>& variants,
                                          std::uint32_t id);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersScreenTemplateLook
