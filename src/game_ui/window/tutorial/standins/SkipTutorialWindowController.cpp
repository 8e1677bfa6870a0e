/*
 * Builds the skip-tutorial popup in code and connects its two buttons to the actions handed over
 * in the settings. Register ties Build to the template name and AddTo lists that name for the
 * scene. Build makes the card and gives the view its buttons, the controller's OnSubscribe passes
 * its handlers down through the view, and a press comes back to OnSkip or OnContinue, which act on
 * the settings stored by Open.
 */
#include "game_ui/window/tutorial/standins/SkipTutorialWindowController.h"

#include "core/di/TypeKey.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "game_ui/window/win/TemplateParts.h"
#include "l10n/LocalizedTextTextField.h"
#include "session/api/ISignalsToGameplaySender.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::Menus {

// Either button may be null, and its action is then dropped without a call.
void SkipTutorialWindowView::Subscribe(std::function<void()> onSkip, std::function<void()> onContinue) {
    if (_onSkip) {
        _onSkip->Subscribe(std::move(onSkip));
    }
    if (_onContinue) {
        _onContinue->Subscribe(std::move(onContinue));
    }
}

// UnsubscribeAll clears every handler on the button, including one added by other code than
// Subscribe.
void SkipTutorialWindowView::OnUnsubscribe() {
    for (UI::VaneButton* button : {_onSkip, _onContinue}) {
        if (button) {
            button->UnsubscribeAll();
        }
    }
}

void SkipTutorialWindowController::OnSubscribe() {
    if (SkipTutorialWindowView* view = View()) {
        // The handlers hold a bare pointer to this controller, so they must be unsubscribed before
        // it is destroyed.
        view->Subscribe([this] { OnSkip(); }, [this] { OnContinue(); });
    }
}

// Without settings or a sender the press does nothing.
void SkipTutorialWindowController::OnSkip() {
    if (_settings && _settings->SignalsToGameplaySender) {
        _settings->SignalsToGameplaySender->SendTutorialForceComplete();
    }
}

void SkipTutorialWindowController::OnContinue() {
    if (_settings && _settings->OnContinue) {
        _settings->OnContinue();
    }
    // Outside the check above, so the popup goes back even when no settings or no continue action
    // were given. The action runs first, while the popup has not yet been told to go back.
    Manager()->Back();
}

namespace SkipTutorialWindowTemplate {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using GameUi::TemplateParts::Fill;
using GameUi::TemplateParts::Node;

const Color Ink = Color::FromBytes(0x1E, 0x24, 0x33);
const Color Muted = Color::FromBytes(0x7A, 0x84, 0x99);
const Color Accent = Color::FromBytes(0x2D, 0x9C, 0xDB);

// The anchors are fractions of the parent: on the 210-high card, 0.68 to 0.92 spans about 143 to
// 193 units from the bottom.
Engine::TextComponent* Text(GameObject* parent, const char* name, const char* key, float size, Color color,
                            Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    GameObject* object = Node(name, parent->transform(), anchorMin, anchorMax);
    Engine::TextComponent* text = GameUi::TemplateParts::Label(object, size, color, TextAlignmentOptions::Center);
    text->SetEnableWordWrapping(true);
    // The game scene's windows keep their layout for a right-to-left
    // language, so the text does not mirror itself.
    auto* localized = object->AddComponent<Localization::LocalizedTextTextField>();
    localized->NeedArabicScaleInverse = false;
    localized->SetKeyProperty(key);
    return text;
}

UI::VaneButton* MakeButton(GameObject* card, const char* name, const char* key, Color fill, Color ink,
                           Engine::Vector2 position) {
    GameObject* object = Node(name, card->transform(), {0.5f, 0}, {0.5f, 0}, {128, 44}, position);
    // The pivot on the bottom edge makes the position's y the gap under the button. At {-72, 18}
    // and {72, 18}, the 128-wide buttons span -136 to -8 and 8 to 136 from the card's middle,
    // leaving 16 between them.
    object->rectTransform()->SetPivot({0.5f, 0});
    Fill(object, fill, true);
    object->AddComponent<Engine::Button>();
    auto* button = object->AddComponent<UI::VaneButton>();
    // The label fills the whole button, and its colour is also passed to Setup.
    button->Setup(Text(object, "Label", key, 17, ink, {0, 0}, {1, 1}), ink, Muted);
    return button;
}

GameObject* Build(Engine::Transform* parent) {
    GameObject* root = GameObject::Create(Name, parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::CanvasGroup>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<SkipTutorialWindowView>();
    // The dimmed screen behind the card takes every tap.
    Fill(root, Color{0, 0, 0, 0.45f}, true);
    GameObject* card = Node("Card", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {320, 210});
    Fill(card, Color::white(), true);
    Text(card, "Title", "skip_tutorial_title", 22, Ink, {0, 0.68f}, {1, 0.92f});
    // Shares the 0.68 edge with the title and ends at 0.36, about 76 units up, clear of the
    // buttons, whose tops are at 62.
    Text(card, "Description", "skip_tutorial_description", 16, Muted, {0.05f, 0.36f}, {0.95f, 0.68f});
    UI::VaneButton* skip = MakeButton(card, "Skip", "skip_tutorial_skip", Color::FromBytes(0xE3, 0xE8, 0xF0), Ink,
                                      {-72, 18});
    UI::VaneButton* resume = MakeButton(card, "Continue", "skip_tutorial_continue", Accent, Color::white(), {72, 18});
    // The view is added before its buttons exist, so they are handed over here; until then
    // Subscribe finds both null.
    view->SetButtons(skip, resume);
    return root;
}

} // namespace

// Uses the same Name as AddTo, so the scene's references lead to this builder.
void Register() {
    Engine::TemplateRegistry::Register<SkipTutorialWindowView>(Name, Build);
    // Known by its name from now on, so the tutorial window finds it.
    (void)Core::TypeKey::Of<SkipTutorialWindowController>();
}

void AddTo(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddWindow(Engine::TemplateReference::ByName(Name));
    settings.Tablet().AddWindow(Engine::TemplateReference::ByName(Name));
}

} // namespace SkipTutorialWindowTemplate

} // namespace Corvane::Tallyrun::Menus
