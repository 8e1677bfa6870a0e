#pragma once

#include "engine/Color.h"
#include "game_ui/window/win/WidgetsForWinScreenDto.h"
#include "session/api/GameType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::Tallyrun::GameUi {

class IBoardStyle;

using WidgetEntries = std::vector<std::shared_ptr<IAbstractWidgetController>>;

// What the result window shows of a finished game; made by the game scene,
// read-only for the window.
class WinScreenSettings {
public:
    using LegacyWidgets = std::function<std::vector<WidgetsForWinScreenLegacyDto>()>;
    using NewWidgets = std::function<std::vector<WidgetsForWinScreenDto>()>;

    // Either widget function may be empty; they are called each time the
    // window asks for its cards (AllWidgets), not here.
    WinScreenSettings(bool isWin, Gameplay::GameType gameType, std::function<void()> hideBoardView,
                      LegacyWidgets widgets, NewWidgets newWidgets,
                      std::shared_ptr<Engine::Sprite> boardSprite, std::int32_t userScore,
                      std::shared_ptr<const IBoardStyle> style, Engine::Color fadeColor);

    Gameplay::GameType GameType;
    bool IsWin;
    // The entries of both kits, by ascending order (equal orders in no fixed order).
    std::function<WidgetEntries()> AllWidgets;
    // The picture of the final board; may be null (the tutorial has none).
    std::shared_ptr<Engine::Sprite> BoardSprite;
    // Switches the finished game's board view off; may be empty.
    std::function<void()> HideBoardView;
    // Switches the finished board's win rays off (a lost event); empty
    // when there is no board view.
    std::function<void()> HideWinRays;
    std::int32_t UserScore;
    // The game's board style; may be null.
    std::shared_ptr<const IBoardStyle> Style;
    Engine::Color FadeColor;

    bool IsTutorial() const { return GameType == Gameplay::GameType::Tutorial; }
};

} // namespace Corvane::Tallyrun::GameUi
