#include "game_ui/window/win/WinScreenWidgetsTracker.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <map>
#include <typeinfo>

namespace Corvane::Tallyrun::GameUi::WinScreenWidgetsTracker {

namespace {
std::map<std::type_index, std::string>& Names() {
    static std::map<std::type_index, std::string> names;
    return names;
}
} // namespace

void SetAnalyticsName(std::type_index widgetClass, std::string name) {
    Names()[widgetClass] = std::move(name);
}

bool IsNameFound(const std::vector<std::string>& result, std::string_view name) {
    return std::ranges::find(result, name) != result.end();
}

bool IsOnScreen(float viewportYMax, float viewportYMin, const Engine::RectTransform& rectangle,
                const Engine::RectTransform& viewport) {
    const float height = rectangle.rect().height;
    const float y = viewport.InverseTransformPoint(rectangle.position()).y;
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
        const auto name = Names().find(std::type_index(typeid(*widget)));
        if (name == Names().end() || IsNameFound(result, name->second))
            continue;
        const Engine::RectTransform* rect = card->Transform();
        if (!rect || !IsOnScreen(yMax, yMin, *rect, *viewport))
            continue;
        result.push_back(name->second);
    }
}

} // namespace Corvane::Tallyrun::GameUi::WinScreenWidgetsTracker
