/*
 * Builds the digits panel in code as a tree of engine objects: a strip with a background, nine
 * digit cells and a popover with the point it aims at. Build creates the strip and calls Digit
 * once per cell, and Digit wires each cell's text and check mark into its DigitValueView. The view
 * classes animate only what is wired here, so every pointer they use has to be set before Build
 * returns.
 */
#include "game_ui/window/digits/DigitsPanelTemplate.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "game_ui/window/components/Popover.h"
#include "game_ui/window/components/PopoverTemplate.h"
#include "game_ui/window/digits/DigitsPanelView.h"

#include <string>

namespace Corvane::Tallyrun::GameUi::DigitsPanelTemplate {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;

const Color Paper = Color::FromBytes(0xF4, 0xF6, 0xFA, 0xE6);
const Color Ink = Color::FromBytes(0x1E, 0x24, 0x33);
const Color Check = Color::FromBytes(0x27, 0xAE, 0x60);

// The hint's text until a localised one is set.
constexpr const char* OnboardingText = "Cleared numbers get a check";

// Each cell is placed by anchors alone, as a ninth of the panel's width: digit 1 spans 0 to 1/9
// and digit 9 spans 8/9 to 1. With a zero size delta the cells follow the panel when its width
// changes.
DigitValueView* Digit(RectTransform* panel, int digit) {
    RectTransform* cell = GameObject::Create("Digit" + std::to_string(digit), panel)->rectTransform();
    const float share = 1.0f / 9;
    cell->SetAnchorMin({share * static_cast<float>(digit - 1), 0});
    cell->SetAnchorMax({share * static_cast<float>(digit), 1});
    cell->SetSizeDelta({0, 0});
    auto* view = cell->gameObject()->AddComponent<DigitValueView>();
    RectTransform* textRect = GameObject::Create("Text", cell)->rectTransform();
    textRect->Stretch();
    auto* text = textRect->gameObject()->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(18);
    text->SetColor(Ink);
    text->SetAlignment(Engine::TextAlignmentOptions::Center);
    text->SetRaycastTarget(false);
    text->SetText(std::to_string(digit));
    view->Digit = text;
    RectTransform* check = GameObject::Create("Check", cell)->rectTransform();
    check->SetSizeDelta({16, 16});
    auto* mark = check->gameObject()->AddComponent<Engine::Graphic>();
    mark->SetColor(Check);
    mark->SetRaycastTarget(false);
    RectTransform* tick = GameObject::Create("Tick", check)->rectTransform();
    tick->Stretch();
    auto* tickText = tick->gameObject()->AddComponent<Engine::TextComponent>();
    tickText->SetFont(Engine::DefaultFonts::Sans());
    tickText->SetFontSize(13);
    tickText->SetColor(Color::white());
    tickText->SetAlignment(Engine::TextAlignmentOptions::Center);
    tickText->SetRaycastTarget(false);
    tickText->SetText("\u2713");
    // The check is hidden by its scale, not by its alpha: DigitValueView::Show reads the mark's
    // alpha as the value to return to.
    check->SetLocalScale({0, 0, 0});
    view->CheckIconTransform = check;
    view->CheckIcon = mark;
    return view;
}

} // namespace

DigitsPanelView* Build(RectTransform* area) {
    RectTransform* panel = GameObject::Create("DigitsPanel", area)->rectTransform();
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 0});
    panel->SetPivot({0.5f, 0});
    // The anchors stretch across the area, so the delta is what the width loses: an area 360 wide
    // gives a panel of 360 - 2 * 12 = 336.
    panel->SetSizeDelta({-2 * DigitsPanelView::SideMargin, DigitsPanelView::Height});
    // Below the board area, in the room it gives up while the panel shows.
    panel->SetAnchoredPosition({0, -(DigitsPanelView::Height + DigitsPanelView::Margin)});
    auto* background = panel->gameObject()->AddComponent<Engine::Graphic>();
    background->SetColor(Paper);
    background->SetRaycastTarget(false);
    auto* view = panel->gameObject()->AddComponent<DigitsPanelView>();
    for (int digit = 1; digit <= 9; ++digit) {
        // Must run in ascending order from 1, as the view finds digit d at index d - 1.
        view->Digits.emplace_back(Digit(panel, digit));
    }
    RectTransform* point = GameObject::Create("PopoverStart", panel)->rectTransform();
    point->SetAnchorMin({0.5f, 0});
    point->SetAnchorMax({0.5f, 0});
    point->SetSizeDelta({0, 0});
    view->popOverStartPos = point;
    // Built on the area and not on the panel, so its layout does not depend on the strip's small
    // rectangle.
    view->popOver = PopoverTemplate::Build(area);
    view->popOver->_label->SetText(OnboardingText);
    // Switched off directly on the object, so ShownChanged is not called; the first Show then
    // finds the panel off and reports the change.
    panel->gameObject()->SetActive(false);
    return view;
}

} // namespace Corvane::Tallyrun::GameUi::DigitsPanelTemplate
