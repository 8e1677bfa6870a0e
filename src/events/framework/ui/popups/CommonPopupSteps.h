#pragma once

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/analytics/AnalyticsParameters.h"
#include "events/framework/ui/widgets/CommonTextTextFontPair.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Corvane::Engine {
class Button;
class CloneMap;
class Canvas;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Localization {
class ILocalizationListener;
}
namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::Events::Core {

class CommonPopupScaler;

// The steps the common popups' opening, showing and buttons share. Every
// pointer may be null (a template without that part): the step skips it.
namespace CommonPopupSteps {

// For a popup's copy description: the pair's two references mapped.
void RemapText(CommonTextTextFontPair& pair, const Engine::CloneMap& map);

// The popup's canvas draws at `sortingIndex` with `overrideSorting`, else
// at its inherited order.
void ApplySorting(Engine::Canvas* canvas, bool overrideSorting, int sortingIndex);

// The family's opening steps: the canvas's sorting, "lo_screen" with
// `screen` and `placement`, and the scaler's width rule against the parent
// of `popup`.
void BeginOpening(Engine::Transform& popup, Engine::Canvas* canvas, CommonPopupScaler* scaler,
                  bool overrideSorting, int sortingIndex, const Analytics::AnalyticsEventMeta& meta,
                  std::string_view screen, std::string_view placement, std::uint32_t segment,
                  const Analytics::AnalyticsParameters& additions);
template <typename Settings>
void BeginOpening(Engine::Transform& popup, Engine::Canvas* canvas, CommonPopupScaler* scaler,
                  const Settings& s, std::string_view screen, std::string_view placement) {
    BeginOpening(popup, canvas, scaler, s.IsOverrideSorting, s.SortingIndex, s.AnalyticsEventMeta, screen,
                 placement, s.Segment, s.Additions);
}

// Shows `text` in the language's font and answers the height it asks for;
// no field gives 0.
float ShowText(const CommonTextTextFontPair& field, const std::string& text);
void SetLabel(Engine::TextComponent* field, const std::string& text);
void SetShown(Engine::Button* button, bool shown);

// The promos' buttons: play with its label, and either OK with its label
// or the close cross.
struct PromoButtons {
    Engine::TextComponent* PlayText;
    Engine::Button* Ok;
    Engine::TextComponent* OkText;
    Engine::Button* Close;
};
void ShowPromoButtons(const PromoButtons& buttons, const std::string& play, const std::string& ok,
                      bool needCloseButton);

// In Arabic the multi-line texts are reflowed right to left.
void FixArabic(const Localization::ILocalizationListener* localization,
               std::initializer_list<CommonTextTextFontPair> fields);

// Puts a copy of `source` under `parent` in place of the copy `shown` holds:
// windows are reused, so a popup opened again would otherwise stack copies.
// The old copy is destroyed (at the frame's end), giving its pictures back.
// A missing template or parent leaves none.
template <typename T>
T* ReplaceCopy(Engine::Handle<T>& shown, std::type_identity_t<const T*> source, Engine::Transform* parent) {
    if (auto* previous = shown.Get())
        Engine::Object::Destroy(previous->gameObject());
    shown = {};
    if (!source || !parent)
        return nullptr;
    shown = Engine::Object::Instantiate(source->gameObject(), parent)->template GetComponent<T>();
    return shown.Get();
}

// The module's content as ReplaceCopy puts it under `holder`, told its event;
// answers its height (0 without a content).
template <typename Content>
float ReplaceContent(Engine::Handle<Content>& shown, std::type_identity_t<const Content*> source,
                     Engine::RectTransform* holder, std::uint32_t eventId) {
    auto* content = ReplaceCopy(shown, source, holder);
    if (!content)
        return 0;
    content->SetEventId(eventId);
    return content->ShowAndGetHeight();
}

// Logs that the popup `windowId` was opened without its module's content
// template; its content block stays empty.
void ReportMissingContent(const std::string& windowId);

// A button press: "lo_screen_action" with `action`, the click sound, the
// button's action, then back in the window manager (closing the popup).
struct Press {
    const Analytics::AnalyticsEventMeta& Meta;
    std::string_view Screen;
    std::uint32_t Segment;
    const Analytics::AnalyticsParameters& Additions;
    const std::function<void()>& SoundClick;
};
void PressButton(const Press& press, std::string_view action, const std::function<void()>& buttonAction,
                 VaneUI::IWindowsManager* manager);

} // namespace CommonPopupSteps

} // namespace Corvane::Tallyrun::Events::Core
