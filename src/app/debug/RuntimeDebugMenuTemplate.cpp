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

constexpr Vector2 ButtonSize{92, 26};
constexpr float Gap = 3;
constexpr const char* Labels[RuntimeDebugMenuView::Count] = {
    "Win", "Next stage", "Make move", "One to win", "New best", "Add +1", "Add -1", "Lose"};
constexpr const char* Names[RuntimeDebugMenuView::Count] = {
    "WinButton",          "NextStageButton", "MakeMoveButton",   "OneToWinButton",
    "NewHighScoreButton", "AddPlusButton",   "RemovePlusButton", "LoseButton"};
const Engine::Color Face = Engine::Color::FromBytes(0x33, 0x33, 0x33, 0xD8);
const Engine::Color Text = Engine::Color::FromBytes(0xFF, 0xE0, 0x66);

Engine::GameObject* Build(Engine::Transform* parent) {
    const float height = static_cast<float>(RuntimeDebugMenuView::Count) * (ButtonSize.y + Gap) - Gap;
    // Standing up from its container's point, the buttons from the top down.
    Engine::GameObject* root = Parts::Node(Name, parent, {1, 0}, {1, 0}, {ButtonSize.x, height});
    root->rectTransform()->SetPivot({1, 0});
    auto* view = root->AddComponent<RuntimeDebugMenuView>();
    RuntimeDebugMenuView::Buttons buttons{};
    for (int i = 0; i < RuntimeDebugMenuView::Count; ++i) {
        Engine::GameObject* object = Parts::Node(Names[i], root->transform(), {1, 1}, {1, 1}, ButtonSize,
                                                 {0, -static_cast<float>(i) * (ButtonSize.y + Gap)});
        object->rectTransform()->SetPivot({1, 1});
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
