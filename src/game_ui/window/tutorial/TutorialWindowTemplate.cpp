#include "game_ui/window/tutorial/TutorialWindowTemplate.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "game_ui/window/tutorial/TutorialWindowView.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/LocalizedTextTextField.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::GameUi::TutorialWindowTemplate {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::TextAlignmentOptions;
using Engine::TextComponent;
using Engine::Transform;
using Engine::Vector2;
using UI::TemplateParts::Fill;
using UI::TemplateParts::Node;

const Color Ink = Color::FromBytes(0x1E, 0x24, 0x33);
const Color Muted = Color::FromBytes(0x7A, 0x84, 0x99);
// The game window's bars: the board's white stands out of them.
const Color Panel = Color::FromBytes(0xF4, 0xF6, 0xFA);
const Color ButtonFill = Color::FromBytes(0xE3, 0xE8, 0xF0);
const Color HandSquare = Color::FromBytes(0xF2, 0x99, 0x4A);

// The phone layout's room below the board: the texts, then the add button.
constexpr float BottomPanelHeight = 300;
constexpr float TextsBottom = 104;
constexpr float TextsHeight = 176;
constexpr float AddButtonSide = 64;
constexpr float HandSize = 44;
// Where the hand picture's fingertip is, as a share of its size from the
// bottom left.
constexpr Vector2 HandFingertip{22.0f / 64, 1 - 3.0f / 64};

RectTransform* Rect(GameObject* object, Vector2 pivot) {
    RectTransform* rect = object->rectTransform();
    rect->SetPivot(pivot);
    return rect;
}

// A text of the bottom panel; its font follows the language. The game
// scene's windows keep their layout for a right-to-left language, so no
// text mirrors itself.
TextComponent* BottomLabel(const char* name, Transform* parent, float top, float height,
                           Localization::ProjectFontStyle style, Color color, bool wrap) {
    GameObject* object = Node(name, parent, {0, 1}, {1, 1}, {-48, height}, {0, -top});
    Rect(object, {0.5f, 1});
    TextComponent* text = UI::TemplateParts::Label(object, 16, color, TextAlignmentOptions::Center);
    text->SetEnableWordWrapping(wrap);
    // A long text in some language shrinks rather than run off the panel. A
    // line (the title) takes the height of its box; a wrapped text keeps the
    // template's size and takes more lines first.
    text->SetEnableAutoSizing(true);
    if (wrap) {
        text->SetFontSizeMax(16);
    }
    text->SetFontSizeMin(8);
    object->AddComponent<Localization::LocalizedTextFont>()->FontStyle = style;
    return text;
}

// The hand picture, or a plain square without one.
void HandPicture(GameObject* object, const std::shared_ptr<Engine::Sprite>& sprite) {
    auto* image = object->AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    if (!sprite) {
        image->SetColor(HandSquare);
        return;
    }
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
}

GameObject* Build(Transform* parent, const std::shared_ptr<Engine::Sprite>& handSprite) {
    GameObject* root = GameObject::Create(Name, parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::CanvasGroup>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<TutorialWindowView>();
    TutorialWindowView::Members m;

    GameObject* content = Node("Content", root->transform(), {0, 0}, {1, 1});
    m.Content = content->rectTransform();
    // The panels start as bands at the top and the bottom; the board's first
    // layout fits them to its edges.
    GameObject* top = Node("TopBorder", content->transform(), {0, 1}, {1, 1}, {0, 128});
    Rect(top, {0.5f, 1});
    Fill(top, Panel, true);
    m.TopBorder = top->rectTransform();
    GameObject* bottom = Node("BottomBorder", content->transform(), {0, 0}, {1, 0}, {0, BottomPanelHeight});
    Rect(bottom, {0.5f, 0});
    Fill(bottom, Panel, true);
    m.BottomBorder = bottom->rectTransform();

    GameObject* skip = Node("Skip", content->transform(), {1, 1}, {1, 1}, {96, 36}, {-16, -20});
    Rect(skip, {1, 1});
    Fill(skip, ButtonFill, true);
    skip->AddComponent<Engine::Button>();
    GameObject* skipLabel = Node("Label", skip->transform(), {0, 0}, {1, 1});
    TextComponent* skipText = UI::TemplateParts::ShrinksToFit(
        UI::TemplateParts::Label(skipLabel, 16, Ink, TextAlignmentOptions::Center), 16);
    auto* skipKey = skipLabel->AddComponent<Localization::LocalizedTextTextField>();
    skipKey->NeedArabicScaleInverse = false;
    skipKey->SetKeyProperty(SkipKey);
    m.Skip = skip->AddComponent<UI::VaneButton>();
    m.Skip->Setup(skipText, Ink, Muted);

    GameObject* texts =
        Node("BottomText", content->transform(), {0, 0}, {1, 0}, {0, TextsHeight}, {0, TextsBottom});
    Rect(texts, {0.5f, 0});
    m.BottomText = texts;
    using Localization::ProjectFontStyle;
    m.BottomStepText =
        BottomLabel("Step", texts->transform(), 0, 24, ProjectFontStyle::FootnoteDefault, Muted, false);
    m.BottomTitleText =
        BottomLabel("Title", texts->transform(), 28, 36, ProjectFontStyle::Title2Bold, Ink, false);
    m.BottomDescriptionText =
        BottomLabel("Description", texts->transform(), 70, 104, ProjectFontStyle::BodyDefault, Ink, true);

    GameObject* add = Node("AddPosition", content->transform(), {0.5f, 0}, {0.5f, 0},
                           {AddButtonSide, AddButtonSide}, {0, 28});
    Rect(add, {0.5f, 0});
    m.AddClassicSlot = add->rectTransform();
    GameObject* addOnBoard = Node("AddOnBoardPosition", content->transform(), {0.5f, 0}, {0.5f, 0},
                                  {AddButtonSide, AddButtonSide}, {0, 28});
    Rect(addOnBoard, {0.5f, 0});
    m.AddOnGameboardSlot = addOnBoard->rectTransform();

    // The hand over the cells moves; its finger (the picture) scales.
    GameObject* hand = Node("Hand", content->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {HandSize, HandSize});
    Rect(hand, HandFingertip);
    GameObject* finger = Node("Finger", hand->transform(), {0, 0}, {1, 1});
    HandPicture(finger, handSprite);
    hand->SetActive(false);
    m.Hand = hand->rectTransform();
    GameObject* hand2 = Node("Hand2", content->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {HandSize, HandSize});
    Rect(hand2, HandFingertip);
    HandPicture(hand2, handSprite);
    hand2->SetActive(false);
    m.Hand2 = hand2->rectTransform();

    GameObject* overlay = Node("EndGameOverlay", root->transform(), {0, 0}, {1, 1});
    m.EndGameAnimationOverlay = Fill(overlay, Color{1, 1, 1, 0});
    overlay->SetActive(false);

    view->SetMembers(m);
    return root;
}

} // namespace

void Register(std::shared_ptr<Engine::Sprite> hand) {
    Engine::TemplateRegistry::Register<TutorialWindowView>(
        Name, [hand = std::move(hand)](Transform* parent) { return Build(parent, hand); });
}

void AddTo(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddWindow(Engine::TemplateReference::ByName(Name));
    settings.Tablet().AddWindow(Engine::TemplateReference::ByName(Name));
}

} // namespace Corvane::Tallyrun::GameUi::TutorialWindowTemplate
