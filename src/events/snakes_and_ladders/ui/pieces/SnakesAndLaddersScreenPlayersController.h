#pragma once

// The pieces of the event screen's board: built where the race stands, moved
// step by step as the user rolls and the opponents throw, side by side where
// they share a cell.

#include "engine/Color.h"
#include "engine/Object.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardLayout.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenTemplateLook.h"
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersScreenPlayer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// What the pieces ask of the screen; any may be empty.
struct SnakesAndLaddersPiecesServices {
    std::function<void(const SnakesAndLaddersFocusPlan&)> Focus;
    std::function<void(std::uint32_t cell, bool selected, bool animated)> Select;
    std::function<void()> SoundStep;
    std::function<void(SnakesAndLaddersMoverType, int)> SoundMover;
};

// Owned by the screen, over the board it drew; the pieces are children of
// `root` (the board's rectangle), opponents first so the user's is drawn on
// top. Pieces stand on their block's base as the board draws its decor.
// Letting the controller go destroys its pieces.
// Main thread.
class SnakesAndLaddersScreenPlayersController final : public ISnakesAndLaddersPiecesBoard {
public:
    struct Mover {
        std::uint32_t From = 0;
        std::uint32_t To = 0;
        SnakesAndLaddersMoverType Type = SnakesAndLaddersMoverType::Portal;
    };
    using EnemyPosition = std::pair<std::uint32_t, std::uint32_t>; // (opponent id, cell)

    SnakesAndLaddersScreenPlayersController(const SnakesAndLaddersBoardLayout& layout,
                                            Engine::RectTransform* root, const std::vector<Mover>& movers,
                                            SnakesAndLaddersPiecesServices services);
    ~SnakesAndLaddersScreenPlayersController() override;
    SnakesAndLaddersScreenPlayersController(const SnakesAndLaddersScreenPlayersController&) = delete;
    SnakesAndLaddersScreenPlayersController&
    operator=(const SnakesAndLaddersScreenPlayersController&) = delete;

    // A piece's size at a board scale of 1, for the pieces built after.
    void SetOriginalSize(Engine::Vector2 size) { _originalSize = size; }
    // The pieces' looks, for the pieces built after.
    void SetLooks(SnakesAndLaddersRacerLooks looks) { _looks = std::move(looks); }
    // Opponents on the last cell have finished and get no piece; the user's
    // cell is highlighted at once.
    void Build(std::uint32_t userPosition, const std::vector<EnemyPosition>& enemies);

    // The user's piece walks from where it stands to `mid`, then to `final`
    // by the mover on `mid`. A running move first jumps to its end. Without a
    // piece (it finished) both callbacks run at once.
    void MoveUser(std::uint32_t mid, std::uint32_t final, std::function<void()> onPreDone,
                  std::function<void()> onDone = {});
    // The same for an opponent, first put on `start` (it may have thrown
    // several times unseen). An unknown id only runs the callbacks.
    void MoveEnemy(std::uint32_t enemyId, std::uint32_t start, std::uint32_t mid, std::uint32_t final,
                   std::function<void()> onPreDone, std::function<void()> onDone = {});

    SnakesAndLaddersScreenPlayer* User() const { return _user.Get(); }
    SnakesAndLaddersScreenPlayer* GetEnemy(std::uint32_t enemyId) const;

    Engine::Vector2 FloorPoint(std::uint32_t cell) const override;
    Engine::Vector2 LiftedPoint(std::uint32_t cell) const override;
    Engine::Vector2 TopPoint(std::uint32_t cell) const override;
    bool IsEvenLine(std::uint32_t cell) const override;
    void SetSelection(std::uint32_t cell, bool selected, bool animated) override;
    void RegisterPlayerPosition(SnakesAndLaddersScreenPlayer& player, std::uint32_t cell,
                                bool animated) override;
    void UnregisterPlayerPosition(SnakesAndLaddersScreenPlayer& player, bool animated) override;
    void DestroyFinishedPlayer(SnakesAndLaddersScreenPlayer& player) override;
    void Focus(const SnakesAndLaddersFocusPlan& focus) override;
    void SoundStep() override;
    void SoundMover(SnakesAndLaddersMoverType type, int part) override;

    // The piece's size on this board.
    Engine::Vector2 PieceSize() const;

private:
    SnakesAndLaddersScreenPlayer* MakePiece(const char* name, Engine::Color color, std::uint32_t id,
                                            std::uint32_t cell);
    void MovePlayer(SnakesAndLaddersScreenPlayer& player, std::uint32_t mid, std::uint32_t final,
                    std::function<void()> onPreDone, std::function<void()> onDone);
    // Places every piece on `cell` but `exclude` by the shared-cell rule.
    void Actualize(std::uint32_t cell, bool animated, const SnakesAndLaddersScreenPlayer* exclude);

    SnakesAndLaddersBoardLayout _layout;
    Engine::Vector2 _originalSize{44, 64};
    SnakesAndLaddersRacerLooks _looks;
    Engine::Handle<Engine::RectTransform> _root;
    std::map<std::uint32_t, SnakesAndLaddersMoverType> _movers;
    SnakesAndLaddersPiecesServices _services;
    Engine::Handle<SnakesAndLaddersScreenPlayer> _user;
    std::map<std::uint32_t, Engine::Handle<SnakesAndLaddersScreenPlayer>> _enemies;
    // The user's piece first, then the opponents' by id.
    std::vector<Engine::Handle<SnakesAndLaddersScreenPlayer>> _registered;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
