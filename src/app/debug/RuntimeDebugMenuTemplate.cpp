/*
 * Builds the developer menu's object tree in code and registers that builder under the template's
 * name. Build makes the root with its view component, then one child object per entry, and hands
 * the finished button array to the view, which wires the clicks later.
 */
#include "app/debug/RuntimeDebugMenuTemplate.h"

#include "app/debug/DebugParts.h"
#include "app/debug/RuntimeDebugMenuView.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::RuntimeDebugMenuTemplate {

namespace {

namespace Parts = UI::TemplateParts;
using Engine::Vector2;

// Two rows of four, narrow enough for the narrowest phone's width.
constexpr Vector2 ButtonSize{88, 26};
constexpr float Gap = 3;
constexpr int Columns = 4;
// Labels and Names are indexed by the view's Entry values, so a new or moved entry must change
// both tables at the same position.
constexpr const char* Labels[RuntimeDebugMenuView::Count] = {
    "Win", "Next stage", "Make move", "One to win", "New best", "Add +1", "Add -1", "Lose"};
constexpr const char* Names[RuntimeDebugMenuView::Count] = {
    "WinButton",          "NextStageButton", "MakeMoveButton",   "OneToWinButton",
    "NewHighScoreButton", "AddPlusButton",   "RemovePlusButton", "LoseButton"};
const Engine::Color Face = Engine::Color::FromBytes(0x33, 0x33, 0x33, 0xD8);
const Engine::Color Text = Engine::Color::FromBytes(0xFF, 0xE0, 0x66);

Engine::GameObject* Build(Engine::Transform* parent) {
    // Rounds up, so a part-filled last row still counts: (8 + 4 - 1) / 4 gives 2 rows. The size
    // then drops the gap after the last column and row: 361 by 55.
    constexpr int Rows = (RuntimeDebugMenuView::Count + Columns - 1) / Columns;
    const Vector2 size{Columns * (ButtonSize.x + Gap) - Gap, Rows * (ButtonSize.y + Gap) - Gap};
    // Standing up from its container's point, centred, the buttons in rows
    // from the top left.
    Engine::GameObject* root = Parts::Node(Name, parent, {0.5f, 0}, {0.5f, 0}, size);
    root->rectTransform()->SetPivot({0.5f, 0});
    auto* view = root->AddComponent<RuntimeDebugMenuView>();
    RuntimeDebugMenuView::Buttons buttons{};
    for (int i = 0; i < RuntimeDebugMenuView::Count; ++i) {
        // Entry 5 is column 1, row 1, so it sits at (91, -29); y is negative because rows go down
        // from the top.
        const Vector2 at{static_cast<float>(i % Columns) * (ButtonSize.x + Gap),
                         -static_cast<float>(i / Columns) * (ButtonSize.y + Gap)};
        Engine::GameObject* object = Parts::Node(Names[i], root->transform(), {0, 1}, {0, 1}, ButtonSize, at);
        object->rectTransform()->SetPivot({0, 1});
        buttons[i] = DebugParts::PlainButton(object, Face, Text, Labels[i], 12);
    }
    view->SetButtons(buttons);
    return root;
}

} // namespace

void Register() {
    Engine::TemplateRegistry::Register<RuntimeDebugMenuView>(Name, Build);
}

} // namespace Corvane::Tallyrun::RuntimeDebugMenuTemplate
