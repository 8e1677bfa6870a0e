/*
 * Turns a board's data into engine objects under one root. Build computes the layout from the
 * root's width, sets the root's height from it, then creates the blocks, decorations, movers and
 * gifts, all placed by that one layout and its Coefficient. Sizes are given at scale 1 and
 * multiplied by the coefficient, except for the cup, torch and gift, whose behaviours receive it
 * in Initialize. Many objects start as plain coloured shapes that a sprite or a named template
 * from the settings can replace.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardView.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRopeGeometry.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockLast.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockLastParticles.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockRegular.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockReward.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenDecorTorch.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenMoverPortalStart.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenTemplateLook.h"
#include "ui/helpers/TemplateParts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Kind = SnakesAndLaddersBoardLayout::BlockKind;
using namespace UI::TemplateParts;
using SnakesAndLaddersScreenTemplateLook::Put;

// The block colours are for blocks without a sprite; the number, rope and tail colours give way to
// those in the settings when these are set.
constexpr Color Light = Color::FromBytes(0x8F, 0xD1, 0x9E);
constexpr Color Dark = Color::FromBytes(0x5F, 0xB3, 0x73);
constexpr Color StubLight = Color::FromBytes(0xB9, 0xD9, 0xBF);
constexpr Color StubDark = Color::FromBytes(0xA4, 0xC9, 0xAB);
constexpr Color TopLight = Color::FromBytes(0x3E, 0x7D, 0x4E);
constexpr Color TopDark = Color::FromBytes(0x33, 0x6B, 0x41);
// The first and last cells have no sprite in BlockSprite, so this colour and the next are what
// they are filled with.
constexpr Color Start = Color::FromBytes(0xF2, 0xC1, 0x4E);
constexpr Color Cup = Color::FromBytes(0xE8, 0xA3, 0x17);
constexpr Color Number = Color::FromBytes(0x1E, 0x4D, 0x2B);
constexpr Color RopeColor = Color::FromBytes(0x8B, 0x5A, 0x2B);
constexpr Color RopeEnds = Color::FromBytes(0x5E, 0x3B, 0x1B);
constexpr Color TailColor = Color::FromBytes(0xD9, 0x4A, 0x3D);
constexpr Color Gift = Color::FromBytes(0xE0, 0x4F, 0x5F);
constexpr Color Column = Color::FromBytes(0xF4, 0xF6, 0xFA);
constexpr Color Flame = Color::FromBytes(0xFF, 0x8C, 0x1A);
constexpr Color Trophy = Color::FromBytes(0xFF, 0xD7, 0x4A);

// A portal's mouth, before scaling: narrower than its cell.
constexpr Vector2 PortalSize{32, 9};

// A rope's ladder and a portal's snake, before scaling.
constexpr float LadderWidth = 14;
constexpr float SnakeWidth = 22;

// The last cell's cup, sized at scale 1 (it scales itself by the board),
// with the burst it throws at the finish.
void BuildCup(GameObject* cell, float coefficient, const std::shared_ptr<Engine::Sprite>& drawn) {
    GameObject* cup = Node("Cup", cell->transform(), {0.5f, 0}, {0.5f, 0}, {34, 30});
    cup->rectTransform()->SetPivot({0.5f, 0});
    // The drawing has its own foot.
    Drawing(cup, drawn ? Color::white() : Trophy, drawn);
    if (!drawn) {
        Fill(Node("Foot", cup->transform(), {0.3f, -0.25f}, {0.7f, 0}), Trophy);
    }
    auto* block = cell->AddComponent<SnakesAndLaddersScreenBlockLast>();
    block->_cup = cup->rectTransform();
    GameObject* burst = Node("Particles", cell->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    GameObject* particle = Node("Particle", burst->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {8, 8});
    // Inactive, as it serves as the pattern for the burst's particles.
    particle->SetActive(false);
    auto* particles = cell->AddComponent<SnakesAndLaddersScreenBlockLastParticles>();
    particles->_template = Fill(particle, Trophy);
    particles->_parent = burst->rectTransform();
    // Scaled here because this behaviour is not handed the coefficient: 120 on a board at scale 2.
    particles->_radius = 60 * coefficient;
    particles->_colors = {Trophy, Color::white(), Gift, Flame};
    block->_particles = particles;
    // Comes last, once the cup and the particles are both wired in.
    block->Initialize(coefficient);
}

// An object at `position` (its bottom left) of `size` in the board's units.
GameObject* At(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size, Color color) {
    // Anchor and pivot are both at the bottom left, so the layout's block positions can be used as
    // they are.
    GameObject* object = Node(name.c_str(), parent, {0, 0}, {0, 0}, size);
    object->rectTransform()->SetPivot({0, 0});
    object->rectTransform()->SetAnchoredPosition(position);
    Fill(object, color);
    return object;
}

// Centred on `point`, standing on it.
GameObject* StandingOn(const std::string& name, RectTransform* parent, Vector2 point, Vector2 size,
                       Color color) {
    // Moves left by half the width: an object 32 wide standing on x = 100 starts at x = 84.
    return At(name, parent, {point.x - size.x / 2, point.y}, size, color);
}

Color BlockColor(const SnakesAndLaddersBoardLayout::Block& block) {
    // Here IsEven selects the light shade, whereas BlockSprite selects the dark picture for it.
    // There is no default label, so a compiler can warn about a kind added later and not handled.
    switch (block.Kind) {
    case Kind::First:
        return Start;
    case Kind::Last:
        return Cup;
    case Kind::Stub:
        return block.IsEven ? StubLight : StubDark;
    case Kind::Top:
        return block.IsEven ? TopLight : TopDark;
    case Kind::Regular:
        break;
    }
    return block.IsEven ? Light : Dark;
}

// The block's picture: the dark one on blocks flagged even, the light one on
// the others; first and last have none.
const std::shared_ptr<Engine::Sprite>& BlockSprite(const SnakesAndLaddersBoardLayout::Block& block,
                                                   const SnakesAndLaddersBoardView::Pictures& p) {
    // The function returns a reference, so the empty pointer has to outlive the call.
    static const std::shared_ptr<Engine::Sprite> none;
    switch (block.Kind) {
    case Kind::Regular:
        return block.IsEven ? p.RegularDark : p.RegularLight;
    case Kind::Stub:
        return block.IsEven ? p.StubDark : p.StubLight;
    case Kind::Top:
        return block.IsEven ? p.TopDark : p.TopLight;
    case Kind::First:
    case Kind::Last:
        break;
    }
    return none;
}

const std::string& BlockLook(Kind kind, const SnakesAndLaddersBoardView::Templates& looks) {
    // Returns a reference into `looks`, good for as long as the settings are.
    switch (kind) {
    case Kind::First:
        return looks.First;
    case Kind::Last:
        return looks.Last;
    case Kind::Stub:
        return looks.RegularStub;
    case Kind::Top:
        return looks.Top;
    case Kind::Regular:
        break;
    }
    return looks.Regular;
}

// The number in digit pictures scaled to its area's height by the first
// digit's, side by side and centred.
void DigitImages(GameObject* number, std::uint32_t cell,
                 const std::vector<std::shared_ptr<Engine::Sprite>>& palette, Color color, float height) {
    // The palette is indexed by digit without a check; BuildBlocks calls this only after finding
    // the first ten sprites present.
    const std::vector<std::uint8_t> digits = CellDigits(cell);
    const float first = palette[digits[0]]->rect().height;
    // Take cell 12 in an area 20 high, its digits 20 and 30 wide and the first one 40 high: k is
    // 0.5, the widths become 10 and 15, the total 25, and drawing starts at x = -12.5. A first
    // sprite of no height gives k = 0 instead of a division by zero.
    const float k = first > 0 ? height / first : 0;
    float total = 0;
    for (const std::uint8_t digit : digits) {
        total += palette[digit]->rect().width * k;
    }
    float x = -total / 2;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto& sprite = palette[digits[i]];
        const float width = sprite->rect().width * k;
        const std::string name = "Digit" + std::to_string(i + 1);
        // The offset is that of the picture's centre, hence half a width added: -7.5 and 5 in the
        // example. The vertical anchors stretch the picture over the area's full height.
        GameObject* image =
            Node(name.c_str(), number->transform(), {0.5f, 0}, {0.5f, 1}, {width, 0}, {x + width / 2, 0});
        Fill(image, color)->SetSprite(sprite);
        x += width;
    }
}

void BuildBlocks(RectTransform* root, const SnakesAndLaddersBoardLayout& layout,
                 const SnakesAndLaddersBoardView::Settings& settings) {
    const float c = layout.Coefficient;
    const Color numberColor = settings.NumberColor.value_or(Number);
    // All ten digits must be there, since cell numbers can use any of them; if one is missing the
    // whole board falls back to text, so the two styles never mix.
    const bool digitPictures =
        settings.Sprites.Digits.size() >= 10 &&
        std::all_of(settings.Sprites.Digits.begin(), settings.Sprites.Digits.begin() + 10,
                    [](const auto& sprite) { return sprite != nullptr; });
    for (const auto& block : layout.Blocks) {
        const bool cell = block.Kind != Kind::Stub && block.Kind != Kind::Top;
        // Cells are named by number from 1, the other blocks by index from 0: after 12 cells the
        // names go from Cell12 to Block12.
        const std::string name =
            cell ? "Cell" + std::to_string(block.Index + 1) : "Block" + std::to_string(block.Index);
        const auto& sprite = BlockSprite(block, settings.Sprites);
        // The fill colour tints a sprite, so a block with a picture is filled white to keep the
        // picture's own colours.
        GameObject* object =
            At(name, root, block.Position, block.Size, sprite ? Color::white() : BlockColor(block));
        // Put stands first in the condition so that it runs for blocks without a sprite too. The
        // sprite is set only when Put reports that it applied nothing.
        if (!Put(BlockLook(block.Kind, settings.Looks), object, settings.Target) && sprite) {
            object->GetComponent<Engine::Image>()->SetSprite(sprite);
        }
        if (block.Kind == Kind::Last) {
            BuildCup(object, c, settings.Sprites.Drawn.Cup);
        }
        // The first and last cells, the stubs and the top row carry neither a highlight nor a
        // number.
        if (block.Kind != Kind::Regular) {
            continue;
        }
        // The highlight under the piece, behind the number.
        GameObject* helper = Node("Selection", object->transform(), {0.06f, 0.06f}, {0.94f, 0.94f});
        auto* regular = object->AddComponent<SnakesAndLaddersScreenBlockRegular>();
        regular->_helperImageRt = helper->rectTransform();
        regular->SpriteSelected = settings.Sprites.RegularSelected;
        // The number's anchors span the block, so this delta is added to the block's size, and a
        // negative one leaves a margin. At scale 2 a delta of -8 on a block 80 high leaves 80 - 16
        // = 64 for the number.
        const Vector2 delta{settings.NumberSizeDelta.x * c, settings.NumberSizeDelta.y * c};
        GameObject* number = Node("Number", object->transform(), {0, 0}, {1, 1}, delta);
        if (digitPictures) {
            DigitImages(number, block.Index + 1, settings.Sprites.Digits, numberColor,
                        block.Size.y + delta.y);
        } else {
            std::string digits;
            // Uses CellDigits as the pictures do, so both styles shorten a number above 999 in the
            // same way.
            for (const std::uint8_t digit : CellDigits(block.Index + 1)) {
                digits += static_cast<char>('0' + digit);
            }
            // The font size is 0.8 of the number's height: 51.2 for a height of 64.
            Label(number, 0.8f * (block.Size.y + delta.y), numberColor, Engine::TextAlignmentOptions::Center,
                  digits);
        }
        // Flips the number left to right. It reads correctly only where the board itself is shown
        // mirrored, so that the two flips cancel out.
        if (settings.IsArabic) {
            const auto scale = number->transform()->localScale();
            number->transform()->SetLocalScale({-scale.x, scale.y, scale.z});
        }
    }
}

// Three arrows over a portal's entrance, one loop step apart, the top one
// appearing as the bottom one fades.
void AddArrows(GameObject* entrance, Color color, float c,
               SnakesAndLaddersScreenMoverPortalStart::ArrowSettings settings) {
    auto* start = entrance->AddComponent<SnakesAndLaddersScreenMoverPortalStart>();
    // `settings` is a copy, so the scaling stays with this portal; through a reference the
    // distance would be multiplied again at each further portal.
    settings.MoveDistance *= c;
    Engine::Handle<Engine::Graphic>* arrows[] = {&start->_arrow1, &start->_arrow2, &start->_arrow3};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Arrow" + std::to_string(i + 1);
        // At scale 1 with a distance of 10 the arrows stand at y = 23, 13 and 3, so Arrow1 is the
        // top one.
        const float y = 3 * c + settings.MoveDistance * static_cast<float>(2 - i);
        *arrows[i] = Fill(
            Node(name.c_str(), entrance->transform(), {0.35f, 1}, {0.65f, 1}, {0, 4 * c}, {0, y}), color);
    }
    // Started once all three arrows are assigned.
    start->StartAnimationArrows(settings);
}

// The drawing stretched from the centre of `tail`'s cell to `head`'s, its
// top at `head`'s; under what the movers put on the cells.
void Between(const char* name, RectTransform* root, const SnakesAndLaddersBoardLayout& layout,
             std::uint32_t tail, std::uint32_t head, float width, Color color,
             const std::shared_ptr<Engine::Sprite>& drawn) {
    // Blocks is indexed directly here, so both cells must be numbers on the board, counted from 1.
    const auto centre = [&layout](std::uint32_t cell) {
        const auto& block = layout.Blocks[cell - 1];
        return Vector2{block.Position.x + block.Size.x / 2, block.Position.y + block.Size.y / 2};
    };
    const Vector2 bottom = centre(tail);
    const Vector2 top = centre(head);
    // A head 30 to the left of the tail and 40 above it gives a length of 50 and a turn of
    // atan2(30, 40), about 37 degrees. A head straight above gives 0. The factor 57.29578 converts
    // radians to degrees.
    const float dx = top.x - bottom.x;
    const float dy = top.y - bottom.y;
    GameObject* object = Node(name, root, {0, 0}, {0, 0}, {width, std::hypot(dx, dy)});
    // Placed at the midpoint, so that with a centred pivot the two ends reach the centres of both
    // cells.
    object->rectTransform()->SetAnchoredPosition({(bottom.x + top.x) / 2, (bottom.y + top.y) / 2});
    // Turned counter-clockwise from upright: a head to the left of the tail
    // turns it by a positive angle.
    object->transform()->SetLocalEulerAngles({0, 0, std::atan2(-dx, dy) * 57.29578f});
    Fill(object, color)->SetSprite(drawn);
}

void BuildMovers(RectTransform* root, const SnakesAndLaddersBoardLayout& layout,
                 const SnakesAndLaddersEventBoardData& board,
                 const SnakesAndLaddersBoardView::Settings& settings) {
    const std::vector<SnakesAndLaddersBoardView::PortalColors>& colors = settings.Portals;
    const float c = layout.Coefficient;
    // Counts portals alone, so a rope between two of them does not shift the colours. With the two
    // default pairs the third portal takes the first pair again.
    std::size_t portals = 0;
    for (const auto& mover : board.Movers) {
        // From and To are cell numbers from 1, while block indexes start at 0.
        const Vector2 from = layout.GetBlockPosition(mover.From - 1u);
        const Vector2 to = layout.GetBlockPosition(mover.To - 1u);
        const std::string name = std::to_string(mover.From) + "-" + std::to_string(mover.To);
        if (mover.MoverType == SnakesAndLaddersMoverType::Portal) {
            // The test for an empty list also keeps the remainder below from dividing by zero.
            const auto pair = colors.empty()
                                  ? SnakesAndLaddersBoardView::PortalColors{Color::white(), Color::white()}
                                  : colors[portals % colors.size()];
            ++portals;
            // The tail lies on the to-cell and the head on the from-cell, where the entrance is.
            // Made before the entrance and the exit, so that both are drawn over it.
            if (settings.Sprites.Drawn.Snake) {
                Between(("Snake" + name).c_str(), root, layout, mover.To, mover.From, SnakeWidth * c,
                        pair.Light, settings.Sprites.Drawn.Snake);
            }
            GameObject* entrance = StandingOn("PortalStart" + name, root, layout.FloorPoint(mover.From),
                                              PortalSize * c, pair.Light);
            Put(settings.Looks.PortalStart, entrance, settings.Target);
            AddArrows(entrance, pair.Arrow, c, settings.Arrows);
            // The exit hangs from the top of the to-cell's line.
            GameObject* exit = StandingOn(
                "PortalFinish" + name, root,
                {to.x + layout.InlineBlockSize.x / 2, to.y + layout.InlineBlockSize.y - PortalSize.y * c},
                PortalSize * c, pair.Light);
            Put(settings.Looks.PortalFinish, exit, settings.Target);
        } else if (mover.MoverType == SnakesAndLaddersMoverType::Rope) {
            // Gives the rope's centre, length and rotation: all three place the middle piece
            // below, and the centre also decides the side of the tail.
            const auto rope =
                SnakesAndLaddersRopeGeometry::Of(from, to, layout.InlineBlockSize, layout.Floor, c);
            // Its peg on the from-cell's floor and its hook at the to-cell's top,
            // under the rope; the hook carries the rope's one tail, hanging down.
            Put(settings.Looks.RopeStart,
                StandingOn("RopeStart" + name, root, layout.FloorPoint(mover.From), {18 * c, 6 * c},
                           RopeEnds),
                settings.Target);
            // The hook is 6 high and starts 4 below the top of the line, so 2 of it reach above,
            // all times the coefficient.
            GameObject* finish =
                StandingOn("RopeFinish" + name, root,
                           {to.x + layout.InlineBlockSize.x / 2, to.y + layout.InlineBlockSize.y - 4 * c},
                           {14 * c, 6 * c}, RopeEnds);
            Put(settings.Looks.RopeFinish, finish, settings.Target);
            GameObject* tail = Node("Tail", finish->transform(), {0.5f, 0}, {0.5f, 0}, {4 * c, 14 * c});
            // The pivot is at the tail's top, so it hangs down from the hook's lower edge.
            tail->rectTransform()->SetPivot({0.5f, 1});
            // The tail goes to the side away from the rope: with the rope's centre to the left of
            // the hook it is moved 5 to the right, otherwise 5 to the left.
            tail->rectTransform()->SetAnchoredPosition(
                {rope.Centre.x < to.x + layout.InlineBlockSize.x / 2 ? 5 * c : -5 * c, 0});
            Fill(tail, settings.TailColor.value_or(TailColor));
            const auto& ladder = settings.Sprites.Drawn.Ladder;
            // A drawn ladder is 14 wide, a plain rope 6, both scaled; the length comes from the
            // geometry and needs no further scaling.
            GameObject* middle = Node(("Rope" + name).c_str(), root, {0, 0}, {0, 0},
                                      {(ladder ? LadderWidth : 6) * c, rope.Length});
            middle->rectTransform()->SetAnchoredPosition(rope.Centre);
            middle->transform()->SetLocalEulerAngles({0, 0, rope.Rotation});
            Fill(middle, settings.RopeColor.value_or(RopeColor))->SetSprite(ladder);
            Put(settings.Looks.RopeMiddle, middle, settings.Target);
        }
    }
}

void BuildDecor(RectTransform* root, const SnakesAndLaddersBoardLayout& layout,
                const SnakesAndLaddersEventBoardData& board,
                const SnakesAndLaddersBoardView::Drawings& drawn) {
    const float c = layout.Coefficient;
    for (const auto& [kind, cells] : board.Decors) {
        for (const std::uint32_t cell : cells) {
            // Cells outside the board are skipped; the torch below reads Blocks[cell - 1] and
            // relies on this.
            if (cell < 1 || cell > layout.BlocksCount) {
                continue;
            }
            const Vector2 floor = layout.FloorPoint(cell);
            // The floor is the block's top edge, so going down by Floor gives the middle of the
            // cell's bottom edge.
            const Vector2 base{floor.x, floor.y - layout.Floor};
            // Kind 1 is a column and kind 2 a torch; any other kind draws nothing.
            if (kind == 1) {
                // At the cell's left edge, up to the line above.
                StandingOn("Column" + std::to_string(cell), root, {base.x - 18 * c, base.y}, {4 * c, 70 * c},
                           Column);
            } else if (kind == 2) {
                // Sized at scale 1: the torch scales itself by the board.
                // On the cell, at its right edge.
                const Vector2 foot{base.x + 15 * c, floor.y};
                // The drawn handle is as wide as its bowl.
                GameObject* torch = Node(("Torch" + std::to_string(cell)).c_str(), root, {0, 0}, {0, 0},
                                         {drawn.Torch ? 10.0f : 6.0f, 30});
                // With the pivot at the bottom centre, the torch's scaling leaves its foot where
                // it stands.
                torch->rectTransform()->SetPivot({0.5f, 0});
                torch->rectTransform()->SetAnchoredPosition(foot);
                Drawing(torch, drawn.Torch ? Color::white() : RopeColor, drawn.Torch);
                // A child of the torch standing on its top edge, so it is scaled along with the
                // torch.
                GameObject* flame = Node("Flame", torch->transform(), {0.5f, 1}, {0.5f, 1}, {10, 16});
                flame->rectTransform()->SetPivot({0.5f, 0});
                Drawing(flame, drawn.Flame ? Color::white() : Flame, drawn.Flame);
                auto* behaviour = torch->AddComponent<SnakesAndLaddersScreenDecorTorch>();
                behaviour->Root = torch->rectTransform();
                behaviour->_flame = flame->rectTransform();
                // Needs Root and _flame set first. The second argument is true where the torch's
                // line runs right to left.
                behaviour->Initialize(c, layout.Blocks[cell - 1].IsEvenLine);
            }
        }
    }
}

void BuildGifts(RectTransform* root, const SnakesAndLaddersBoardLayout& layout,
                const SnakesAndLaddersEventBoardData& board,
                const SnakesAndLaddersBoardView::Settings& settings) {
    const float c = layout.Coefficient;
    for (const auto& reward : board.AvailableRewards) {
        // Gifts stand on cells 2 to BlocksCount - 1, so the first cell and the last one with its
        // cup get none: on a board of 25 cells, 2 to 24.
        if (reward.Cell < 2 || reward.Cell >= layout.BlocksCount) {
            continue;
        }
        // A holder over the cell's line from its floor, the gift filling it and
        // bobbing at its bottom.
        const Vector2 block = layout.GetBlockPosition(reward.Cell - 1u);
        // The holder is named by index and the gift by cell number: cell 7 gives holder-cell-6 and
        // Gift7. With the default measures the holder is 96 - 40 = 56 high at scale 1, the free
        // space above the block.
        GameObject* holder =
            Node(("holder-cell-" + std::to_string(reward.Cell - 1u)).c_str(), root, {0, 0}, {0, 0},
                 {layout.InlineBlockSize.x, layout.InlineBlockSize.y - layout.Floor});
        holder->rectTransform()->SetPivot({0.5f, 0});
        holder->rectTransform()->SetAnchoredPosition(
            {block.x + layout.InlineBlockSize.x / 2, block.y + layout.Floor});
        GameObject* gift =
            Node(("Gift" + std::to_string(reward.Cell)).c_str(), holder->transform(), {0, 0}, {1, 1});
        gift->AddComponent<Engine::CanvasGroup>();
        // The size is left unscaled because Initialize is given the coefficient, while the offset
        // of 2 from the bottom is scaled here.
        GameObject* box = Node("Box", gift->transform(), {0.5f, 0}, {0.5f, 0}, {30, 26});
        box->rectTransform()->SetPivot({0.5f, 0});
        box->rectTransform()->SetAnchoredPosition({0, 2 * c});
        const std::shared_ptr<Engine::Sprite>& drawn = settings.Sprites.Drawn.Gift;
        Drawing(box, drawn ? Color::white() : Gift, drawn);
        // Put runs in either case, as it stands first; the ribbon is for the plain box, with
        // neither a template nor a drawing.
        if (!Put(settings.Looks.Reward, box, settings.Target) && !drawn) {
            Fill(Node("Ribbon", box->transform(), {0.42f, 0}, {0.58f, 1}), Color::white());
        }
        auto* behaviour = gift->AddComponent<SnakesAndLaddersScreenBlockReward>();
        behaviour->_rt = gift->rectTransform();
        behaviour->_giftRt = box->rectTransform();
        behaviour->_canvasGroup = gift->GetComponent<Engine::CanvasGroup>();
        // Runs after the handles above are set.
        behaviour->Initialize(c);
    }
}

} // namespace

SnakesAndLaddersBoardView::Drawings
SnakesAndLaddersBoardView::Drawings::Load(const std::filesystem::path& assets) {
    // With no path all pictures stay null, and the builders fall back to their plain shapes.
    if (assets.empty()) {
        return {};
    }
    const auto picture = [&assets](const char* name) { return Core::LoadEventPicture(assets, name); };
    // Filled by position: the order must match the members of Drawings, and since all are of one
    // type the compiler would not notice two of them swapped.
    return {picture("gift_box"), picture("board_cup"), picture("torch"),
            picture("flame"),    picture("snake"),     picture("board_ladder")};
}

std::vector<std::string> SnakesAndLaddersBoardView::Templates::Names() const {
    // Lists the names this view passes to Put; a look added to Templates has to be added here as
    // well.
    return {First,       Last,         Regular,   RegularStub, Top,       Reward,
            PortalStart, PortalFinish, RopeStart, RopeFinish,  RopeMiddle};
}

SnakesAndLaddersBoardView::Settings SnakesAndLaddersBoardView::DefaultSettings() {
    Settings settings;
    // BuildMovers hands these pairs out in turn, so the list can grow or shrink without a change
    // there.
    settings.Portals = {{Color::FromBytes(0x7B, 0x4D, 0xDB), Color::FromBytes(0xD9, 0xC8, 0xFF)},
                        {Color::FromBytes(0x2E, 0x86, 0xED), Color::FromBytes(0xC4, 0xE0, 0xFF)}};
    return settings;
}

// Adds children to `root` and removes none, so a root that already carries a board has to be
// emptied before it is built again.
SnakesAndLaddersBoardLayout SnakesAndLaddersBoardView::Build(RectTransform* root,
                                                             const SnakesAndLaddersEventBoardData& board,
                                                             const Settings& settings) {
    // The layout divides by the line size and needs at least one cell. Otherwise an empty layout
    // is returned and the root stays as it was.
    if (!root || board.BoardSize == 0 || board.LineSize == 0) {
        return {};
    }
    // The scale comes from the root's width at this moment, so the root must have its final width
    // by now; a later change of width needs a new build.
    auto layout = SnakesAndLaddersBoardLayout::Build(board.BoardSize, board.LineSize, root->rect().width,
                                                     settings.Blocks);
    // Changes the height alone, as the scale was derived from the width.
    root->SetSizeDelta({root->sizeDelta().x, layout.TotalHeight});
    // Blocks, then what stands on them, front to back in drawing order.
    BuildBlocks(root, layout, settings);
    BuildDecor(root, layout, board, settings.Sprites.Drawn);
    BuildMovers(root, layout, board, settings);
    // Gifts come last, so they are drawn over ropes and snakes that cross their cells.
    BuildGifts(root, layout, board, settings);
    // The caller gets the very layout the objects were placed by, so points it later takes from
    // FloorPoint agree with them.
    return layout;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
