/*
 * Builds the object trees of the two rate-us windows in code and makes them available by name.
 * Register hands the template registry one builder for each view; AddTo puts the same template
 * names into the phone and tablet window lists. A builder creates the root with its canvas and
 * view, adds the children, collects their pointers in the view's Parts and ends with Setup.
 * Children are created back to front, since a later sibling draws over an earlier one. The simple
 * window is fully placed here, while much of the filtered one is left for its view to place.
 */
#include "platform/ui/rateus/RateUsTemplates.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextTextField.h"
#include "platform/ui/rateus/RateUsFilteredWindowView.h"
#include "platform/ui/rateus/RateUsWindowView.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/UiSceneSettings.h"

#include <string>

namespace Corvane::Platform::RateUsTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using Engine::Transform;
using Tallyrun::UI::VaneButton;
using Tallyrun::UI::TemplateParts::Fill;
using Tallyrun::UI::TemplateParts::KeyedButton;
using Tallyrun::UI::TemplateParts::KeyedLabel;
using Tallyrun::UI::TemplateParts::Label;
using Tallyrun::UI::TemplateParts::Node;
using Tallyrun::UI::TemplateParts::Panel;

// The light theme's colours; a theme's "RateUs" setting replaces them when shown.
const Color Ink = Color::FromBytes(0x1C, 0x23, 0x40);
// The constants from here to Gold are starting colours. They stay on screen for any graphic whose
// theme key has no colour, so they must be readable together without a theme.
const Color Muted = Color::FromBytes(0x7A, 0x84, 0x99);
const Color Blue = Color::FromBytes(0x34, 0x78, 0xF6);
const Color Pale = Color::FromBytes(0xE9, 0xEE, 0xF7);
const Color Gold = Color::FromBytes(0xFF, 0xC1, 0x07);

// Creates the stretched root and adds the view as its last component. The canvas goes out through
// the pointer because the callers need it in Parts, while the return value is the view. The
// children do not exist yet at this point, so the view gets its parts later, through Setup.
template <typename V> V* ViewRoot(const char* name, Transform* parent, Engine::Canvas** canvas) {
    GameObject* root = GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    *canvas = root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    return root->AddComponent<V>();
}

// A wrapped text whose right-to-left lines keep their reading order.
void Wrap(Engine::TextComponent* text) {
    // Wrapping applies to any text; the line order flag needs the localized field, so a plain
    // label just wraps.
    text->SetEnableWordWrapping(true);
    if (auto* field = text->gameObject()->GetComponent<Localization::LocalizedTextTextField>()) {
        field->NeedFixLinesOrder = true;
    }
}

// Relies on KeyedButton making the label the button's first child. An icon or other child put
// before it would make this return the wrong object's text, or null.
Engine::TextComponent* ButtonText(VaneButton* button) {
    return button->transform()->GetChild(0)->gameObject()->GetComponent<Engine::TextComponent>();
}

// Positions are offsets from the anchors: the title and description hang from the card's top edge
// with negative y, and the buttons stand on its bottom edge with positive y.
GameObject* BuildSimple(Transform* parent, const Sprites& sprites) {
    RateUsWindowView::Parts parts;
    auto* view = ViewRoot<RateUsWindowView>("RateUs", parent, &parts.Canvas);
    Transform* root = view->transform();
    // Anchors from {0, 0} to {1, 1} cover the whole root with half-transparent black. It is
    // created before the card so that it lies behind it.
    parts.Blackout = Fill(Node("Blackout", root, {0, 0}, {1, 1}), Color(0, 0, 0, 0.5f), true);
    GameObject* card = Node("Card", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {311, 268});
    parts.Background = Panel(card, Color::white(), sprites.Panel);
    // With anchors from 0 to 1 the width is a difference from the parent's: -32 on the 311 wide
    // card gives a title of 279.
    GameObject* title = Node("Title", card->transform(), {0, 1}, {1, 1}, {-32, 28}, {0, -38});
    parts.Title = KeyedLabel(title, "rate_us_title", 20, Ink);
    parts.Title->SetFontStyle(Engine::FontStyles::Bold);
    GameObject* description = Node("Description", card->transform(), {0, 1}, {1, 1}, {-40, 64}, {0, -96});
    parts.Description = KeyedLabel(description, "rate_us_description", 15, Muted);
    Wrap(parts.Description);
    // Same size as the yes button but at y 84 instead of 88, so a strip of 4 units shows below the
    // button. It has to be created before the button to stay behind it.
    GameObject* shadow = Node("YesShadow", card->transform(), {0.5f, 0}, {0.5f, 0}, {247, 48}, {0, 84});
    parts.YesShadow = Panel(shadow, Color::FromBytes(0x1F, 0x5F, 0xCF), sprites.Panel, false);
    GameObject* yes = Node("Yes", card->transform(), {0.5f, 0}, {0.5f, 0}, {247, 48}, {0, 88});
    parts.Yes = KeyedButton(yes, Blue, Color::white(), "rate_us_yes", 18, nullptr, sprites.Panel);
    parts.YesImage = yes->GetComponent<Engine::Image>();
    parts.YesText = ButtonText(parts.Yes);
    GameObject* no = Node("No", card->transform(), {0.5f, 0}, {0.5f, 0}, {247, 40}, {0, 36});
    // The background is white with zero alpha, so at rest just the blue text shows. The image is
    // still needed, since the view colours it from the theme.
    parts.No = KeyedButton(no, Color(1, 1, 1, 0), Blue, "rate_us_no", 17, nullptr, sprites.Panel);
    parts.NoImage = no->GetComponent<Engine::Image>();
    parts.NoText = ButtonText(parts.No);
    // Comes last because Setup reads the pointers collected above; a part assigned after it would
    // never reach the view.
    view->Setup(parts);
    return view->gameObject();
}

// The title, stars, descriptions and the two buttons are created without a position. The view's
// layout places them, so until it runs the five stars lie on one spot and so do the buttons.
GameObject* BuildFiltered(Transform* parent, const Sprites& sprites) {
    RateUsFilteredWindowView::Parts parts;
    auto* view = ViewRoot<RateUsFilteredWindowView>("RateUsFiltered", parent, &parts.Canvas);
    Transform* root = view->transform();
    parts.RootRect = view->gameObject()->rectTransform();
    GameObject* background = Node("Background", root, {0, 0}, {1, 1});
    parts.BackgroundImage = Fill(background, Color(0, 0, 0, 0.5f), true);
    // No transition, so pressing the backdrop does not tint the whole screen.
    background->AddComponent<Engine::Button>()->SetTransition(Engine::Selectable::Transition::None);
    parts.Background = background->AddComponent<VaneButton>();

    // 327 by 338 matches ContentMaxWidth and ContentMinHeight in the view's Layout.
    GameObject* content = Node("Content", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {327, 338});
    parts.ContentRect = content->rectTransform();
    parts.ContentImage = Panel(content, Color::white(), sprites.Panel);
    Transform* card = content->transform();

    GameObject* title = Node("Title", card, {0, 1}, {1, 1}, {-48, 28});
    parts.Title = KeyedLabel(title, "rate_us_filtered_title", 20, Ink);
    parts.Title->SetFontStyle(Engine::FontStyles::Bold);
    Wrap(parts.Title);
    GameObject* stars = Node("Stars", card, {0.5f, 1}, {0.5f, 1}, {255, 50});
    parts.StarsRect = stars->rectTransform();
    // Names run from Star1 to Star5, and the rects are pushed in that same order, which is the
    // order the view gets them in.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        GameObject* star = Node(name.c_str(), stars->transform(), {0, 0.5f}, {0, 0.5f}, {50, 50});
        Engine::Image* image = Fill(star, Gold);
        // Without a star sprite the image stays a plain gold 50 by 50 square, and the window still
        // works.
        if (sprites.Star) {
            image->SetSprite(sprites.Star);
            image->SetPreserveAspect(true);
        }
        parts.StarsRects.push_back(star->rectTransform());
    }
    GameObject* description1 = Node("Description1", card, {0, 1}, {1, 1}, {-48, 40});
    parts.Description1 = KeyedLabel(description1, "rate_us_filtered_description1", 17, Ink);
    Wrap(parts.Description1);
    GameObject* description2 = Node("Description2", card, {0, 1}, {1, 1}, {-48, 20});
    parts.Description2 = KeyedLabel(description2, "rate_us_filtered_description2", 14, Muted);
    Wrap(parts.Description2);

    // The row stretches along the card's bottom, 48 narrower than the card: 279 units when the
    // card is 327 wide.
    GameObject* buttons = Node("Buttons", card, {0, 0}, {1, 0}, {-48, 48}, {0, 48});
    parts.ButtonsParent = buttons->rectTransform();
    // Anchored from the row's bottom to its top with a height difference of 0, so the button takes
    // the row's height of 48. Its width of 136 is fixed and does not follow the card.
    GameObject* five = Node("Five", buttons->transform(), {0, 0}, {0, 1}, {136, 0});
    parts.ButtonYes =
        KeyedButton(five, Blue, Color::white(), "rate_us_filtered_five", 16, nullptr, sprites.Panel);
    // The five-star button fills the number 1 parts and the fewer-stars button the number 2 parts;
    // the view tells them apart by this pairing alone.
    parts.Button1Rect = five->rectTransform();
    parts.Button1Image = five->GetComponent<Engine::Image>();
    parts.Button1 = ButtonText(parts.ButtonYes);
    GameObject* fewer = Node("Fewer", buttons->transform(), {0, 0}, {0, 1}, {136, 0});
    parts.ButtonNo = KeyedButton(fewer, Pale, Blue, "rate_us_filtered_fewer", 16, nullptr, sprites.Panel);
    parts.Button2Rect = fewer->rectTransform();
    parts.Button2Image = fewer->GetComponent<Engine::Image>();
    parts.Button2 = ButtonText(parts.ButtonNo);

    GameObject* close = Node("Close", card, {1, 1}, {1, 1}, {40, 40}, {-24, -24});
    // A clear fill gives the button a 40 by 40 area around the small cross without showing a box.
    Fill(close, Color(1, 1, 1, 0), true);
    close->AddComponent<Engine::Button>()->SetTransition(Engine::Selectable::Transition::None);
    parts.Close = close->AddComponent<VaneButton>();
    GameObject* cross = Node("Cross", close->transform(), {0, 0}, {1, 1});
    // A plain label, not a keyed one: the multiplication sign serves as the cross in each language
    // and needs no translation.
    parts.CloseText = Label(cross, 24, Muted, TextAlignmentOptions::Center, "\u00D7");
    view->Setup(parts);
    return view->gameObject();
}

// Both registries get a reference by the same name, so phone and tablet share one template.
template <typename V> void Add(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddWindow(Engine::TemplateReference::ByName(V::TemplateName));
    settings.Tablet().AddWindow(Engine::TemplateReference::ByName(V::TemplateName));
}

} // namespace

// The using declaration in the body hides this function's own name, so the two calls reach the
// registry instead of this function. Each lambda captures its own copy of the sprites, whose
// shared pointers keep them alive as long as the registry holds the builder.
void Register(Sprites sprites) {
    using Engine::TemplateRegistry::Register;
    Register<RateUsWindowView>(RateUsWindowView::TemplateName,
                               [sprites](Transform* parent) { return BuildSimple(parent, sprites); });
    Register<RateUsFilteredWindowView>(RateUsFilteredWindowView::TemplateName, [sprites](Transform* parent) {
        return BuildFiltered(parent, sprites);
    });
}

// Refers to the templates by the TemplateName constants that Register uses, so a renamed template
// stays in step.
void AddTo(VaneUI::UiSceneSettings& settings) {
    Add<RateUsWindowView>(settings);
    Add<RateUsFilteredWindowView>(settings);
}

} // namespace Corvane::Platform::RateUsTemplates
