#pragma once

// The race strip at the top of the event screen: a chunk per cell a racer
// stands on, numbered, holding the racers' icons, spaced by the cells between
// them, the finish chunk pinned right behind the finish line.

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenTemplateLook.h"
#include "events/snakes_and_ladders/ui/leaderboard/SnakesAndLaddersLeaderboardModel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>

namespace Corvane::Engine {
class TextComponent;
}

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// Pure presentation: told the board and the starting cells once, then each
// racer's new cell. Chunks slide in 1 s, icons, widths and the finish line
// take 0.3 s. Main thread.
class SnakesAndLaddersScreenLeaderboard final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenLeaderboard>& d);

    // The strip's rect (its width set at Show), the track the chunks stand
    // on (left-anchored children) and the finish line mark on it.
    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Engine::RectTransform> _track;
    Engine::Handle<Engine::RectTransform> _finishLine;
    SnakesAndLaddersLeaderboardSizes _sizes;
    Engine::Vector2 _iconSize{14, 14};
    float _scaleStep = 0.05f;
    // The icons' looks, for the icons of the next Show.
    SnakesAndLaddersRacerLooks _looks;

    // `enemies`: (enemy id, cell). A strip shown again starts anew.
    void Show(std::uint32_t boardSize, std::uint32_t userCell,
              std::span<const std::pair<std::uint32_t, std::uint32_t>> enemies, float parentWidth,
              bool isTablet);
    // Nothing for the racer's own cell or an opponent the strip does not hold.
    void ShowUserMove(std::uint32_t newCell) { Move(0, newCell); }
    void ShowEnemyMove(std::uint32_t enemyId, std::uint32_t newCell) { Move(enemyId, newCell); }

    // The chunk standing for `cell` (the finish chunk under the board size).
    Engine::RectTransform* Chunk(std::uint32_t cell) const;
    // Racer 0 is the user.
    Engine::RectTransform* Icon(std::uint32_t racer) const;
    Engine::RectTransform* FinishLine() const { return _finishLine.Get(); }

protected:
    void OnDestroy() override;

private:
    struct ChunkView {
        Engine::Handle<Engine::RectTransform> Rt;
        Engine::Handle<Engine::TextComponent> Number;
        Engine::Tween MoveTween, SizeTween;
    };
    void Move(std::uint32_t racer, std::uint32_t newCell);
    ChunkView& ViewOf(std::uint32_t cell, std::optional<float> startX);
    float WidthOf(std::uint32_t cell, const SnakesAndLaddersLeaderboardChunkState& chunk);
    void Layout(bool animated);
    void LayoutIcons(const SnakesAndLaddersLeaderboardChunkState& chunk, ChunkView& view, float width,
                     bool animated);
    void Clear();

    std::uint32_t _boardSize = 0;
    std::optional<SnakesAndLaddersLeaderboardModel> _model;
    std::map<std::uint32_t, ChunkView> _views;
    std::map<std::uint32_t, Engine::Handle<Engine::RectTransform>> _icons;
    std::map<std::uint32_t, Engine::Tween> _iconTweens;
    Engine::Tween _lineTween;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
