#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenTemplate.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventScreenVc.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersNoDicePopupVc.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersRestartPopupVc.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using namespace UI::TemplateParts;

constexpr Color Meadow = Color::FromBytes(0x2F, 0x6B, 0x45);
constexpr Color Chip = Color::FromBytes(0x1C, 0x5E, 0x3A);
constexpr Color Play = Color::FromBytes(0xFF, 0xB3, 0x2E);
constexpr Color Shade = Color::FromBytes(0x00, 0x00, 0x00, 0x99);

struct Sizes {
    float BoardWidth;
    float Title;
    float Button;
};
constexpr Sizes Phone{343, 26, 22};
constexpr Sizes Tablet{400, 30, 24};

Engine::Button* PlainButton(const char* name, GameObject* parent, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                            Color fill, float fontSize, const char* text, Engine::TextComponent** label = nullptr) {
    GameObject* object = Node(name, parent->transform(), anchorMin, anchorMax);
    Fill(object, fill, true);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    Engine::TextComponent* shown =
        Label(Node("Label", object->transform(), {0, 0}, {1, 1}), fontSize, Color::white(), TextAlignmentOptions::Center, text);
    if (label) {
        *label = shown;
    }
    return button;
}

GameObject* Window(const char* name, Engine::Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

GameObject* BuildScreen(Engine::Transform* parent, const Sizes& s) {
    GameObject* root = Window("SnakesAndLaddersEventScreen", parent);
    auto* screen = root->AddComponent<SnakesAndLaddersEventScreenVc>();
    Fill(Node("Background", root->transform(), {0, 0}, {1, 1}), Meadow, true);
    GameObject* header = Node("Header", root->transform(), {0.2f, 0.89f}, {0.8f, 0.95f});
    screen->_title = ShrinksToFit(Label(header, s.Title, Color::white(), TextAlignmentOptions::Center), s.Title);
    screen->_backButton = PlainButton("BackButton", root, {0.03f, 0.9f}, {0.18f, 0.94f}, Chip, s.Button * 0.8f, "<");
    // The board stands on the area's bottom edge, centred; its height is
    // the board's own.
    GameObject* area = Node("BoardArea", root->transform(), {0, 0.18f}, {1, 0.87f});
    GameObject* board = Node("Board", area->transform(), {0.5f, 0}, {0.5f, 0}, {s.BoardWidth, 0});
    board->rectTransform()->SetPivot({0.5f, 0});
    screen->_board = board->rectTransform();

    Engine::TextComponent* dices = nullptr;
    GameObject* roll = Node("RollButton", root->transform(), {0.2f, 0.05f}, {0.8f, 0.13f});
    Fill(roll, Play, true);
    auto* button = roll->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    screen->_rollButton = button;
    screen->_rollText = ShrinksToFit(Label(Node("Label", roll->transform(), {0, 0}, {0.7f, 1}), s.Button,
                                           Color::white(), TextAlignmentOptions::Center),
                                     s.Button);
    GameObject* counter = Node("Dices", roll->transform(), {0.72f, 0.2f}, {0.95f, 0.8f});
    Fill(counter, Chip);
    dices = Label(Node("Text", counter->transform(), {0, 0}, {1, 1}), s.Button, Color::white(), TextAlignmentOptions::Center);
    screen->_dices = dices;
    return root;
}

GameObject* BuildNoDicePopup(Engine::Transform* parent, const Sizes& s) {
    GameObject* root = Window("SnakesAndLaddersNoDicePopup", parent);
    auto* popup = root->AddComponent<SnakesAndLaddersNoDicePopupVc>();
    Fill(Node("Shade", root->transform(), {0, 0}, {1, 1}), Shade, true);
    GameObject* panel = Node("Panel", root->transform(), {0.08f, 0.32f}, {0.92f, 0.68f});
    Fill(panel, Meadow, true);
    popup->_title = ShrinksToFit(Label(Node("Title", panel->transform(), {0.05f, 0.78f}, {0.85f, 0.95f}), s.Title,
                                       Color::white(), TextAlignmentOptions::Center),
                                 s.Title);
    popup->_text = ShrinksToFit(Label(Node("Text", panel->transform(), {0.08f, 0.35f}, {0.92f, 0.75f}), s.Button,
                                      Color::white(), TextAlignmentOptions::Center),
                                s.Button);
    Engine::TextComponent* label = nullptr;
    popup->_getButton = PlainButton("GetButton", panel, {0.2f, 0.07f}, {0.8f, 0.27f}, Play, s.Button, "", &label);
    popup->_buttonText = label;
    popup->_closeButton = PlainButton("CloseButton", panel, {0.86f, 0.82f}, {0.97f, 0.97f}, Chip, s.Button, "x");
    return root;
}

GameObject* BuildRestartPopup(Engine::Transform* parent, const Sizes& s) {
    GameObject* root = Window("SnakesAndLaddersRestartPopup", parent);
    auto* popup = root->AddComponent<SnakesAndLaddersRestartPopupVc>();
    Fill(Node("Shade", root->transform(), {0, 0}, {1, 1}), Shade, true);
    GameObject* panel = Node("Panel", root->transform(), {0.08f, 0.32f}, {0.92f, 0.68f});
    Fill(panel, Meadow, true);
    popup->_textTitle = ShrinksToFit(Label(Node("Title", panel->transform(), {0.05f, 0.78f}, {0.95f, 0.95f}), s.Title,
                                           Color::white(), TextAlignmentOptions::Center),
                                     s.Title);
    popup->_textDescription = ShrinksToFit(Label(Node("Text", panel->transform(), {0.08f, 0.4f}, {0.92f, 0.75f}),
                                                 s.Button, Color::white(), TextAlignmentOptions::Center),
                                           s.Button);
    Engine::TextComponent* label = nullptr;
    popup->_buttonToEvent =
        PlainButton("ToEventButton", panel, {0.15f, 0.2f}, {0.85f, 0.36f}, Play, s.Button, "", &label);
    popup->_textToEvent = label;
    popup->_buttonOk = PlainButton("OkButton", panel, {0.3f, 0.04f}, {0.7f, 0.17f}, Chip, s.Button, "", &label);
    popup->_textOk = label;
    return root;
}

} // namespace

void RegisterEventScreen() {
    using Engine::DeviceKind;
    for (const auto& [kind, sizes] : {std::pair{DeviceKind::Phone, Phone}, std::pair{DeviceKind::Tablet, Tablet}}) {
        const Sizes s = sizes;
        Engine::TemplateRegistry::Register<SnakesAndLaddersEventScreenVc>(
            SnakesAndLaddersEventScreenVc::TemplateName,
            [s](Engine::Transform* parent) { return BuildScreen(parent, s); },
            {kind, std::nullopt});
        Engine::TemplateRegistry::Register<SnakesAndLaddersNoDicePopupVc>(
            SnakesAndLaddersNoDicePopupVc::TemplateName,
            [s](Engine::Transform* parent) { return BuildNoDicePopup(parent, s); }, {kind, std::nullopt});
        Engine::TemplateRegistry::Register<SnakesAndLaddersRestartPopupVc>(
            SnakesAndLaddersRestartPopupVc::TemplateName,
            [s](Engine::Transform* parent) { return BuildRestartPopup(parent, s); }, {kind, std::nullopt});
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
