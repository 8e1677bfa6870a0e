/*
 * Turns the two kinds of card source into one function that builds a single sorted list of card
 * controllers on demand.
 */
#include "game_ui/window/win/WinScreenSettings.h"

#include "game_ui/window/win/LegacyAbstractWidgetControllerAdapter.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi {

// HideWinRays is not a parameter and stays empty until the owner assigns it.
WinScreenSettings::WinScreenSettings(bool isWin, Gameplay::GameType gameType,
                                     std::function<void()> hideBoardView, LegacyWidgets widgets,
                                     NewWidgets newWidgets, std::shared_ptr<Engine::Sprite> boardSprite,
                                     std::int32_t userScore, std::shared_ptr<const IBoardStyle> style,
                                     Engine::Color fadeColor)
    : GameType(gameType), IsWin(isWin), BoardSprite(std::move(boardSprite)),
      HideBoardView(std::move(hideBoardView)), UserScore(userScore), Style(std::move(style)),
      FadeColor(fadeColor) {
    // The sources are moved into the lambda, which makes new wrappers on each call, so two calls
    // never share wrappers.
    AllWidgets = [widgets = std::move(widgets), newWidgets = std::move(newWidgets)] {
        WidgetEntries entries;
        entries.reserve(8);
        if (widgets) {
            for (const WidgetsForWinScreenLegacyDto& entry : widgets()) {
                entries.push_back(std::make_shared<AbstractWidgetControllerWrapper>(
                    std::make_shared<LegacyAbstractWidgetControllerAdapter>(entry.Template.Get(), entry.Data),
                    entry.Order));
            }
        }
        if (newWidgets) {
            for (const WidgetsForWinScreenDto& entry : newWidgets()) {
                // An empty entry is dropped here, so the sort below can read each order without a
                // check.
                if (entry.Entry) {
                    entries.push_back(
                        std::make_shared<AbstractWidgetControllerWrapper>(entry.Entry, entry.Order));
                }
            }
        }
        // The sort is stable: for equal orders, legacy cards stay ahead of new ones, and each
        // source keeps its own sequence.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
        return entries;
    };
}

} // namespace Corvane::Tallyrun::GameUi
