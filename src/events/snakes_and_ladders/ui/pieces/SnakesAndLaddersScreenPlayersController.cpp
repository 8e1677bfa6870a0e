/*
 * Puts the race's pieces on the board and turns each throw into a step plan that the piece then
 * plays itself. MoveUser and MoveEnemy end any running move, and MovePlayer builds the new plan
 * from the piece's registered cell. While playing, the piece calls back through the board
 * interface for points, highlight, sounds and cell changes. Registering or unregistering changes
 * the piece's Position and makes Actualize lay out that cell again. Build has to come first: until
 * then a move finds no piece and only runs its callbacks.
 */
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersScreenPlayersController.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenTemplateLook.h"
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersMoveSteps.h"
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersRacerColors.h"
#include "ui/helpers/TemplateParts.h"

#include <algorithm>
#include <array>
#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

// How high the steps lift a piece.
constexpr float Lift = 24;
// Pieces stand on their block's base, this far above it.
constexpr float BaseOffset = 8;

// A move with no piece to play it: both ends at once, pre-done first.
void CallBack(const std::function<void()>& onPreDone, const std::function<void()>& onDone) {
    // Either end may be left empty, and calling an empty std::function throws.
    if (onPreDone) {
        onPreDone();
    }
    if (onDone) {
        onDone();
    }
}

} // namespace

SnakesAndLaddersScreenPlayersController::SnakesAndLaddersScreenPlayersController(
    const SnakesAndLaddersBoardLayout& layout, Engine::RectTransform* root, const std::vector<Mover>& movers,
    SnakesAndLaddersPiecesServices services)
    : _layout(layout), _root(root), _services(std::move(services)) {
    // Only the kind of each mover is kept, keyed by its starting cell; where it leads arrives with
    // each move as `final`. If two movers start on one cell, emplace keeps the first.
    for (const Mover& mover : movers) {
        _movers.emplace(mover.From, mover.Type);
    }
}

SnakesAndLaddersScreenPlayersController::~SnakesAndLaddersScreenPlayersController() {
    // The pieces go with their controller (a board shown again builds anew).
    for (const auto& piece : _registered) {
        // A handle can outlive its piece, so one that is already gone is skipped. A finished piece
        // has left this list and is destroyed by its own delayed call.
        if (SnakesAndLaddersScreenPlayer* alive = piece.Get()) {
            Engine::Object::Destroy(alive->gameObject());
        }
    }
}

// The default 44 × 64 on a board with coefficient 1.5 gives 66 × 96. MakePiece sizes the nodes by
// it and Actualize takes the width for shared cells, so the two agree only while the original size
// stays as it was at Build.
Engine::Vector2 SnakesAndLaddersScreenPlayersController::PieceSize() const {
    return {_originalSize.x * _layout.Coefficient, _originalSize.y * _layout.Coefficient};
}

// Nests three nodes so that independent changes don't overwrite each other: the outer one carries
// position and facing, "Chunk" the shared-cell offset and scale, "Body" the squash and the
// picture. Id 0 makes the user's piece. The new piece isn't in the registered list yet, so Build
// has to add it and lay out its cell.
SnakesAndLaddersScreenPlayer* SnakesAndLaddersScreenPlayersController::MakePiece(const char* name,
                                                                                 Engine::Color color,
                                                                                 std::uint32_t id,
                                                                                 std::uint32_t cell) {
    using namespace UI::TemplateParts;
    Engine::RectTransform* board = _root.Get();
    const Engine::Vector2 size = PieceSize();
    Engine::GameObject* object = Node(name, board, {0, 0}, {0, 0}, size);
    // With the pivot at the bottom centre, here and on both inner nodes, scaling and mirroring
    // keep the feet on the floor point.
    object->rectTransform()->SetPivot({0.5f, 0});
    Engine::GameObject* chunk = Node("Chunk", object->transform(), {0.5f, 0}, {0.5f, 0}, size);
    chunk->rectTransform()->SetPivot({0.5f, 0});
    Engine::GameObject* body = Node("Body", chunk->transform(), {0.5f, 0}, {0.5f, 0}, size);
    body->rectTransform()->SetPivot({0.5f, 0});
    Fill(body, color);
    namespace Look = SnakesAndLaddersScreenTemplateLook;
    const std::shared_ptr<Engine::Sprite> variant =
        id == 0 ? nullptr : Look::VariantOf(_looks.EnemyVariants, id);
    // The template's look is tried first; only when Put returns false is the piece drawn here
    // instead.
    if (!Look::Put(id == 0 ? _looks.User : _looks.Enemy, body, _looks.Target)) {
        Look::DrawPiece(body, size, _looks.Piece);
        // An opponent's extra look: a badge on its chest.
        if (variant) {
            Engine::GameObject* badge =
                Node("Additional", body->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {size.x / 2, size.x / 2});
            // On a 44 × 64 piece the badge is 22 square and is shifted 8 down.
            badge->rectTransform()->SetAnchoredPosition({0, -size.y / 8});
            Fill(badge, Engine::Color::white());
        }
    }
    Look::SetupAdditional(body, variant);

    auto* player = object->AddComponent<SnakesAndLaddersScreenPlayer>();
    player->_root = object->rectTransform();
    player->_chunkRoot = chunk->rectTransform();
    player->_animationRoot = body->rectTransform();
    player->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    player->Id = id;
    player->IsUser = id == 0;
    // Set directly and not through RegisterPlayerPosition, because neighbours can be placed only
    // once all the pieces exist.
    player->Position = cell;
    player->Initialize(*this);
    // The facing has to be set before Build lays out the cells, as Actualize reads it from the
    // sign of the root's scale.
    player->SetDirection(IsEvenLine(cell));
    object->rectTransform()->SetAnchoredPosition(FloorPoint(cell));
    return player;
}

void SnakesAndLaddersScreenPlayersController::Build(std::uint32_t userPosition,
                                                    const std::vector<EnemyPosition>& enemies) {
    if (!_root.Get()) {
        return;
    }
    for (const auto& [id, cell] : enemies) {
        // On a board of 100 cells an opponent on 99 gets a piece and one on 100 doesn't. For a
        // repeated id the first entry wins.
        if (cell >= _layout.BlocksCount || _enemies.contains(id)) {
            continue;
        }
        const Engine::Color color = SnakesAndLaddersRacerColors::Enemy(id);
        _enemies.emplace(id, MakePiece(("Enemy" + std::to_string(id)).c_str(), color, id, cell));
    }
    _user = MakePiece("UserPiece", SnakesAndLaddersRacerColors::User, 0, userPosition);
    SetSelection(userPosition, true, false);
    _registered.clear();
    _registered.push_back(_user);
    for (const auto& [id, piece] : _enemies) {
        _registered.push_back(piece);
    }
    // Each occupied cell is laid out once, since one Actualize call places everyone on it: pieces
    // on 5, 5 and 9 need two calls. This waits until the registered list is complete, or the
    // sharing would be worked out from too few pieces.
    std::vector<std::uint32_t> cells;
    for (const auto& piece : _registered) {
        if (std::find(cells.begin(), cells.end(), piece->Position) == cells.end()) {
            cells.push_back(piece->Position);
        }
    }
    for (const std::uint32_t cell : cells) {
        Actualize(cell, false, nullptr);
    }
}

// Null both for an id that has no entry and for a piece destroyed since, so callers need a single
// check.
SnakesAndLaddersScreenPlayer* SnakesAndLaddersScreenPlayersController::GetEnemy(std::uint32_t enemyId) const {
    const auto found = _enemies.find(enemyId);
    return found == _enemies.end() ? nullptr : found->second.Get();
}

void SnakesAndLaddersScreenPlayersController::MoveUser(std::uint32_t mid, std::uint32_t final,
                                                       std::function<void()> onPreDone,
                                                       std::function<void()> onDone) {
    SnakesAndLaddersScreenPlayer* user = _user.Get();
    if (!user) {
        CallBack(onPreDone, onDone);
        return;
    }
    // Must come before MovePlayer: a lifted piece has Position 0, and the new plan starts from
    // Position. It also fires the old move's pending callbacks before the new ones are handed
    // over.
    user->ForceCompleteCurrentMove();
    MovePlayer(*user, mid, final, std::move(onPreDone), std::move(onDone));
}

void SnakesAndLaddersScreenPlayersController::MoveEnemy(std::uint32_t enemyId, std::uint32_t start,
                                                        std::uint32_t mid, std::uint32_t final,
                                                        std::function<void()> onPreDone,
                                                        std::function<void()> onDone) {
    SnakesAndLaddersScreenPlayer* enemy = GetEnemy(enemyId);
    if (!enemy) {
        CallBack(onPreDone, onDone);
        return;
    }
    enemy->ForceCompleteCurrentMove();
    // Several throws may have passed unseen: the move starts from the first
    // one's cell.
    UnregisterPlayerPosition(*enemy, false);
    // The old cell has just been laid out without this piece. Registering alone would refresh only
    // `start` and leave the former neighbours placed as if it were still there.
    RegisterPlayerPosition(*enemy, start, false);
    enemy->SetDirection(IsEvenLine(start));
    enemy->_root->SetAnchoredPosition(FloorPoint(start));
    // Clears any squash or stretch left on the body, so the new move starts from its normal shape.
    enemy->_animationRoot->SetLocalScale({1, 1, 1});
    MovePlayer(*enemy, mid, final, std::move(onPreDone), std::move(onDone));
}

void SnakesAndLaddersScreenPlayersController::MovePlayer(SnakesAndLaddersScreenPlayer& player,
                                                         std::uint32_t mid, std::uint32_t final,
                                                         std::function<void()> onPreDone,
                                                         std::function<void()> onDone) {
    SnakesAndLaddersMoveRequest move;
    move.IsUser = player.IsUser;
    // The start isn't a parameter: it is the cell the piece is registered on, so the callers
    // settle that first.
    move.Position = player.Position;
    move.Middle = mid;
    move.Final = final;
    move.BoardSize = _layout.BlocksCount;
    // Only `mid` is looked up, as a mover acts where the walk ends. With none there, MoverAtMiddle
    // keeps its default.
    if (const auto found = _movers.find(mid); found != _movers.end()) {
        move.MoverAtMiddle = found->second;
    }
    const SnakesAndLaddersBoardLines lines{.LineSize = _layout.LineSize, .BlocksCount = _layout.BlocksCount};
    player.SetMoveSequence(SnakesAndLaddersMoveSteps::Build(move, lines), std::move(onPreDone),
                           std::move(onDone));
}

Engine::Vector2 SnakesAndLaddersScreenPlayersController::FloorPoint(std::uint32_t cell) const {
    if (cell == 0 || cell > _layout.BlocksCount) {
        return {};
    }
    const Engine::Vector2 floor = _layout.FloorPoint(cell);
    // Replaces the layout's floor height with the block's base. `Floor` is subtracted as it
    // stands, while BaseOffset is scaled here: a y of 130 with Floor 30 and coefficient 1.5 gives
    // 130 - 30 + 12 = 112.
    return {floor.x, floor.y - _layout.Floor + BaseOffset * _layout.Coefficient};
}

Engine::Vector2 SnakesAndLaddersScreenPlayersController::LiftedPoint(std::uint32_t cell) const {
    return FloorPoint(cell) + Engine::Vector2{0, Lift * _layout.Coefficient};
}

Engine::Vector2 SnakesAndLaddersScreenPlayersController::TopPoint(std::uint32_t cell) const {
    if (cell == 0 || cell > _layout.BlocksCount) {
        return {};
    }
    // Cells count from 1 and blocks from 0. A 60 × 50 block at (100, 200) gives (130, 250), the
    // middle of its upper edge.
    const Engine::Vector2 block = _layout.GetBlockPosition(cell - 1);
    return {block.x + _layout.InlineBlockSize.x / 2, block.y + _layout.InlineBlockSize.y};
}

bool SnakesAndLaddersScreenPlayersController::IsEvenLine(std::uint32_t cell) const {
    // The zero test has to stay in front: `cell - 1` is unsigned and would wrap to a huge index.
    return cell != 0 && cell <= _layout.Blocks.size() && _layout.Blocks[cell - 1].IsEvenLine;
}

void SnakesAndLaddersScreenPlayersController::SetSelection(std::uint32_t cell, bool selected, bool animated) {
    // Cell 0, which stands for a lifted piece, and cells past the board never reach the screen's
    // highlight.
    if (_services.Select && cell != 0 && cell <= _layout.BlocksCount) {
        _services.Select(cell, selected, animated);
    }
}

void SnakesAndLaddersScreenPlayersController::RegisterPlayerPosition(SnakesAndLaddersScreenPlayer& player,
                                                                     std::uint32_t cell, bool animated) {
    // Position is written first because Actualize finds the cell's pieces by it. The root isn't
    // moved here; that is left to the caller.
    player.Position = cell;
    Actualize(cell, animated, nullptr);
}

void SnakesAndLaddersScreenPlayersController::UnregisterPlayerPosition(SnakesAndLaddersScreenPlayer& player,
                                                                       bool animated) {
    // Cleared before the layout, so the leaving piece no longer counts among those sharing the
    // cell. A piece already lifted yields 0 and nothing is laid out.
    const std::uint32_t cell = std::exchange(player.Position, 0);
    if (cell != 0) {
        Actualize(cell, animated, nullptr);
    }
}

void SnakesAndLaddersScreenPlayersController::Actualize(std::uint32_t cell, bool animated,
                                                        const SnakesAndLaddersScreenPlayer* exclude) {
    // The two lists are filled together, so index i means the same piece in both; a dead handle is
    // left out of both. The spots cover pieces on every cell, and GetPlayerFloor is told which
    // cell matters.
    std::vector<SnakesAndLaddersPieceSpot> spots;
    std::vector<SnakesAndLaddersScreenPlayer*> pieces;
    for (const auto& handle : _registered) {
        if (SnakesAndLaddersScreenPlayer* piece = handle.Get()) {
            spots.push_back({piece->Id, piece->Position});
            pieces.push_back(piece);
        }
    }
    const float blockWidth = _layout.InlineBlockSize.x;
    const float pieceWidth = PieceSize().x;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i]->Position != cell || pieces[i] == exclude) {
            continue;
        }
        const SnakesAndLaddersChunkPlace place =
            SnakesAndLaddersSharedCells::GetPlayerFloor(spots, i, cell, blockWidth, pieceWidth);
        // The piece's facing mirrors its chunk: the offset is on the board.
        const float facing = pieces[i]->_root->localScale().x < 0 ? -1.0f : 1.0f;
        // For a piece facing the other way, an offset of 10 is passed as -10, which the root's
        // negative scale turns back into 10 on the board.
        pieces[i]->ChunkMove({place.OffsetX * facing, 0}, place.Scale, animated);
    }
}

void SnakesAndLaddersScreenPlayersController::DestroyFinishedPlayer(SnakesAndLaddersScreenPlayer& player) {
    // The piece is dropped from every list first, so later moves and layouts can't reach it. A
    // later MoveUser or MoveEnemy for it then just runs the callbacks.
    if (&player == _user.Get()) {
        _user = {};
    } else {
        _enemies.erase(player.Id);
    }
    std::erase_if(_registered, [&player](const auto& handle) { return handle.Get() == &player; });
    // Gone from the board now, destroyed after the step that removed it has
    // run its own end (its done callback may follow in the same call).
    Engine::GameObject* object = player.gameObject();
    object->SetActive(false);
    // Captures a handle, not the raw pointer, as the object may already be gone when the call
    // runs.
    Engine::Tweens::DelayedCall(
        0, [gone = Engine::Handle<Engine::GameObject>(object)] { Engine::Object::Destroy(gone.Get()); });
}

void SnakesAndLaddersScreenPlayersController::Focus(const SnakesAndLaddersFocusPlan& focus) {
    if (_services.Focus) {
        _services.Focus(focus);
    }
}

void SnakesAndLaddersScreenPlayersController::SoundStep() {
    if (_services.SoundStep) {
        _services.SoundStep();
    }
}

void SnakesAndLaddersScreenPlayersController::SoundMover(SnakesAndLaddersMoverType type, int part) {
    if (_services.SoundMover) {
        _services.SoundMover(type, part);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
