#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "events/framework/analytics/EventsCoreAnalytics.h"

namespace Corvane::Engine {
class Canvas;
class GameObject;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Localization {
class ILocalizationListener;
}

namespace Corvane::Tallyrun::Events::Core {

class CommonPopupScaler;

// The steps the locked and avatar popups share. Every template part may be
// missing (null) and is then skipped.
namespace CommonPopupShowSteps {

// Sets the text and answers the height it asks for; no field gives 0.
float SetAndMeasure(Engine::TextComponent* field, const std::string& text);
void SetLabel(Engine::TextComponent* field, const std::string& text);
void SetShown(Engine::GameObject* go, bool shown);
// The scalers' moves: a top-anchored block placed `y` below the top, and sizes.
void PlaceAt(Engine::RectTransform* rt, float y);
void SetHeight(Engine::RectTransform* rt, float height);
void SetWidth(Engine::RectTransform* rt, float width);
float HeightOf(const Engine::RectTransform* rt);
float WidthOf(const Engine::RectTransform* rt);

// The family's opening: the popup canvas's own sorting when asked, the
// "lo_screen" report and the width rule against the popup's parent.
template <typename Settings>
void Open(const Settings& s, std::string_view screen, Engine::Canvas* canvas, CommonPopupScaler* scaler,
          Engine::RectTransform* parent);
void ApplySorting(Engine::Canvas* canvas, bool isOverrideSorting, int sortingIndex);
void ConfigureWidth(CommonPopupScaler* scaler, Engine::RectTransform* parent);

// A button's press: "lo_screen_action", the click sound, then the action.
// The settings are copied first: the action may reopen the popup.
template <typename Settings>
void Press(const Settings& s, std::string_view screen, std::string_view action, const std::function<void()>& buttonAction) {
    const Settings copy = s;
    Analytics::EventsCoreAnalytics::ScreenAction(copy.AnalyticsEventMeta, screen, action, copy.Segment, copy.Additions);
    if (copy.SoundClick)
        copy.SoundClick();
    if (buttonAction)
        buttonAction();
}

// Reorders the fields' lines for Arabic when the language is Arabic.
void FixArabic(const std::shared_ptr<Localization::ILocalizationListener>& localization,
               std::initializer_list<Engine::TextComponent*> fields);

template <typename Settings>
void Open(const Settings& s, std::string_view screen, Engine::Canvas* canvas, CommonPopupScaler* scaler,
          Engine::RectTransform* parent) {
    ApplySorting(canvas, s.IsOverrideSorting, s.SortingIndex);
    Analytics::EventsCoreAnalytics::Screen(s.AnalyticsEventMeta, screen, s.OpenPlacement, s.Segment, s.Additions);
    ConfigureWidth(scaler, parent);
}

} // namespace CommonPopupShowSteps

} // namespace Corvane::Tallyrun::Events::Core
