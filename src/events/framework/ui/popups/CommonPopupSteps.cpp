/*
 * Carries a popup from its opening to a button press. BeginOpening sorts the canvas, reports the
 * screen and settles the width; the text and button helpers then fill the parts, and ShowText
 * answers the heights that a scaler needs to stack its blocks. PressButton reports the press, runs
 * the action and closes. The functions keep no state of their own: what they work on comes in as
 * arguments.
 */
#include "events/framework/ui/popups/CommonPopupSteps.h"

#include "core/log/Logging.h"
#include "engine/Canvas.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/ui/popups/CommonPopupScaler.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/TextComponentExt.h"
#include "l10n/api/ILocalizationListener.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Core::CommonPopupSteps {

// Overwrites the pair in place, so it must still hold the source's references when called; a
// second call would map references already mapped.
void RemapText(CommonTextTextFontPair& pair, const Engine::CloneMap& map) {
    pair.Text = Engine::Handle<Engine::TextComponent>(map.Map(pair.Text.Get()));
    pair.Font = Engine::Handle<Localization::LocalizedTextFont>(map.Map(pair.Font.Get()));
}

void ApplySorting(Engine::Canvas* canvas, bool overrideSorting, int sortingIndex) {
    if (!canvas)
        return;
    canvas->SetOverrideSorting(overrideSorting);
    // Without the override the index is not written, so the canvas keeps the order value it had.
    if (overrideSorting)
        canvas->SetSortingOrder(sortingIndex);
}

void BeginOpening(Engine::Transform& popup, Engine::Canvas* canvas, CommonPopupScaler* scaler,
                  bool overrideSorting, int sortingIndex, const Analytics::AnalyticsEventMeta& meta,
                  std::string_view screen, std::string_view placement, std::uint32_t segment,
                  const Analytics::AnalyticsParameters& additions) {
    ApplySorting(canvas, overrideSorting, sortingIndex);
    Analytics::EventsCoreAnalytics::Screen(meta, screen, placement, segment, additions);
    // A parent that is missing or is no RectTransform gives null here, and ConfigureWidth then
    // falls back to the maximum width.
    if (scaler)
        scaler->ConfigureWidth(dynamic_cast<Engine::RectTransform*>(popup.parent()));
}

float ShowText(const CommonTextTextFontPair& field, const std::string& text) {
    auto* shown = field.Text.Get();
    if (!shown)
        return 0;
    shown->SetText(text);
    // The language's font first: the height depends on it.
    if (auto* font = field.Font.Get())
        font->StartUp();
    // Measured last, with the new text and font in place. A wrapping text's height also depends on
    // its width, so BeginOpening has to run first.
    return shown->preferredHeight();
}

void SetLabel(Engine::TextComponent* field, const std::string& text) {
    if (field)
        field->SetText(text);
}

void SetShown(Engine::Button* button, bool shown) {
    if (button)
        button->gameObject()->SetActive(shown);
}

void ShowPromoButtons(const PromoButtons& buttons, const std::string& play, const std::string& ok,
                      bool needCloseButton) {
    SetLabel(buttons.PlayText, play);
    // Exactly one of the two is shown, and both are set on every call, as a reused popup may still
    // show the other.
    SetShown(buttons.Ok, !needCloseButton);
    SetShown(buttons.Close, needCloseButton);
    if (!needCloseButton)
        SetLabel(buttons.OkText, ok);
}

// Call it after the texts are set, since it reworks what each component already holds.
void FixArabic(const Localization::ILocalizationListener* localization,
               std::initializer_list<CommonTextTextFontPair> fields) {
    if (!localization || !localization->IsArabic())
        return;
    for (const CommonTextTextFontPair& field : fields)
        if (auto* text = field.Text.Get())
            Localization::TextComponentExt::FixArabicLines(*text, true);
}

void ReportMissingContent(const std::string& windowId) {
    Log::Write(Log::LogType::Warning, "Events: the popup " + windowId +
                                          " was opened without a content template; its content is empty.");
}

void PressButton(const Press& press, std::string_view action, const std::function<void()>& buttonAction,
                 VaneUI::IWindowsManager* manager) {
    Analytics::EventsCoreAnalytics::ScreenAction(press.Meta, press.Screen, action, press.Segment,
                                                 press.Additions);
    if (press.SoundClick)
        press.SoundClick();
    // The top window is noted before the action runs, so the comparison below can tell whether the
    // action put another one over it. Without a manager only the report, the sound and the action
    // happen.
    const auto popup = manager ? manager->GetTop() : nullptr;
    if (buttonAction)
        buttonAction();
    if (!manager)
        return;
    // An action that opened a window over the popup (the promo's play opening
    // the event's screen): a back would be refused while that window opens,
    // leaving the popup under it to come back on the screen's back, so the
    // popup's own entry is closed instead.
    if (popup && manager->GetTop() != popup)
        manager->Close(Corvane::Core::TypeKey::OfObject(*popup), false);
    else
        manager->Back();
}

} // namespace Corvane::Tallyrun::Events::Core::CommonPopupSteps
