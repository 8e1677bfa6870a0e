/*
 * Collects the analytics names of the cards that have been fully visible in the viewport.
 * UpdateSeenList filters the cards by activity, name and position and adds to the caller's list,
 * which is the only state and carries over from call to call.
 */
#include "game_ui/window/win/WinScreenWidgetsTracker.h"

#include "core/di/TypeKey.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Corvane::Tallyrun::GameUi::WinScreenWidgetsTracker {

namespace {

// The screen analytics' names of the cards, by the card class's full name:
// most cards live in modules this screen cannot include.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> AnalyticsNames{{
    {"Corvane.Tallyrun.Coins.CoinsBoxWidget", "coins"},
    {"Corvane.Tallyrun.Tournaments.TournamentsWidgetController", "tournament"},
    {"Corvane.Tallyrun.GameUi.HighScoresWidget", "high_score"},
}};

} // namespace

std::optional<std::string_view> AnalyticsName(const std::type_info& widgetClass) {
    const std::string& className = Core::Detail::KeyOfClass(widgetClass).FullName();
    // The match is on the exact class name, so a class derived from a listed card is not
    // recognised.
    const auto it = std::ranges::find(AnalyticsNames, std::string_view(className),
                                      &std::pair<std::string_view, std::string_view>::first);
    if (it == AnalyticsNames.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool IsNameFound(const std::vector<std::string>& result, std::string_view name) {
    return std::ranges::find(result, name) != result.end();
}

bool IsOnScreen(float viewportYMax, float viewportYMin, const Engine::RectTransform& rectangle,
                const Engine::RectTransform& viewport) {
    const float height = rectangle.rect().height;
    const float y = viewport.InverseTransformPoint(rectangle.position()).y;
    // Takes the rectangle's position as its middle. In a viewport from -300 to 300, a card 100
    // high at y 240 spans 190 to 290 and counts; at 250 its top touches 300 and it does not.
    return viewportYMin < y - height / 2 && y + height / 2 < viewportYMax;
}

void UpdateSeenList(const Engine::RectTransform* viewport, const WidgetEntries& cards,
                    std::vector<std::string>& result) {
    if (!viewport)
        return;
    const float yMin = viewport->rect().y;
    const float yMax = yMin + viewport->rect().height;
    for (const auto& card : cards) {
        Engine::Behaviour* widget = card->WidgetInstance();
        if (!widget || !widget->isActiveAndEnabled())
            continue;
        // On a dereferenced pointer to a polymorphic type, typeid gives the object's actual class,
        // not Behaviour.
        const auto name = AnalyticsName(typeid(*widget));
        // Names already recorded are dropped before any geometry is computed, so each is added
        // once.
        if (!name || IsNameFound(result, *name))
            continue;
        const Engine::RectTransform* rect = card->Transform();
        if (!rect || !IsOnScreen(yMax, yMin, *rect, *viewport))
            continue;
        result.emplace_back(*name);
    }
}

} // namespace Corvane::Tallyrun::GameUi::WinScreenWidgetsTracker
