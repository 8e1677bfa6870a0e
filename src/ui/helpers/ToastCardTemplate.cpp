/*
 * Assembles a toast card from plain nodes in code and hands back the controller that holds its
 * parts. LoadSprites reads the pictures, Register moves them into a factory kept by the template
 * registry, and that factory passes them to Build with the parent it is given. Build creates the
 * card's root first, then hangs the background, icon, texts and close button under it, storing the
 * parts in the controller as it goes.
 */
#include "ui/helpers/ToastCardTemplate.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "engine/ui/Button.h"
#include "ui/elements/ToastController.h"
#include "ui/helpers/TemplateParts.h"

#include <string>

namespace Corvane::Tallyrun::UI::ToastCardTemplate {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using TemplateParts::Fill;
using TemplateParts::Label;
using TemplateParts::MirroredBack;
using TemplateParts::Node;
using TemplateParts::ShrinksToFit;

namespace {

// Returns the image it was given, so the call can wrap Fill in one expression; a null sprite
// leaves the image as Fill made it.
Engine::Image* Picture(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (sprite) {
        image->SetSprite(sprite);
        image->SetPreserveAspect(true);
    }
    return image;
}

} // namespace

Sprites LoadSprites(const std::filesystem::path& assets) {
    const auto load = [&](const char* name) {
        const std::string what = std::string("toast/") + name;
        return Engine::TextureLoader::SpriteOrPlaceholder(
            Engine::TextureLoader::FromPngFile((assets / "sprites" / (what + ".png")).string()), what);
    };
    // The order must follow the fields of Sprites, as the braces fill them by position: close
    // reads sprites/toast/close.png and lands in Close.
    return {load("no_network"), load("close"), load("disc")};
}

UiElements::ToastController* Build(Engine::Transform* parent, const Sprites& sprites) {
    // The card keeps these unless its owner gives colours of its own.
    const UiElements::ToastControllerSettings theme({}, {}, {}, true);
    // Anchored along the parent's top edge, the card takes the parent's width plus -24: 400 gives
    // 376.
    GameObject* object = Node("Toast", parent, {0, 1}, {1, 1}, {-24, 90}, {0, -8});
    Engine::RectTransform* rect = object->rectTransform();
    rect->SetPivot({0.5f, 1});
    auto* toast = object->AddComponent<UiElements::ToastController>();
    toast->_rectTransform = rect;
    toast->_group = object->AddComponent<Engine::CanvasGroup>();
    toast->_background = Fill(Node("Background", rect, {0, 0}, {1, 1}), theme.BackgroundColor, true);
    GameObject* iconBack = Node("IconBackground", rect, {0, 1}, {0, 1}, {40, 40}, {32, -32});
    toast->_iconOfflineBackground = Picture(Fill(iconBack, theme.BackgroundIconColor, true), sprites.Disc);
    toast->_iconOffline =
        Picture(Fill(Node("Icon", iconBack->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {24, 24}),
                     theme.IconOfflineColor, true),
                sprites.NoNetwork);
    // In a card 376 wide the title is 376 - 112 = 264 wide with its centre 8 right of the card's,
    // which leaves 64 on the left for the icon and 48 on the right for the close button.
    GameObject* title = Node("Title", rect, {0, 1}, {1, 1}, {-112, 22});
    title->rectTransform()->SetPivot({0.5f, 1});
    title->rectTransform()->SetAnchoredPosition({8, -12});
    // Its owners' windows mirror for Arabic; the texts, set in code, turn
    // back to read.
    toast->_title =
        MirroredBack(ShrinksToFit(Label(title, 16, theme.TitleColor, TextAlignmentOptions::TopLeft), 16));
    // Starts 4 below the title, which ends at 12 + 22 = 34, and ends at 38 + 40 = 78 of the card's
    // 90.
    GameObject* description = Node("Description", rect, {0, 1}, {1, 1}, {-112, 40});
    description->rectTransform()->SetPivot({0.5f, 1});
    description->rectTransform()->SetAnchoredPosition({8, -38});
    toast->_description =
        MirroredBack(Label(description, 13, theme.DescriptionColor, TextAlignmentOptions::TopLeft));
    toast->_description->SetEnableWordWrapping(true);
    GameObject* close = Node("Close", rect, {1, 1}, {1, 1}, {32, 32}, {-24, -24});
    toast->_buttonCloseBackground = Fill(close, theme.CloseButtonBackgroundColor, true);
    auto* closeButton = close->AddComponent<Engine::Button>();
    // Its background shows only while pressed.
    Color hidden = theme.CloseButtonBackgroundColor;
    hidden.a = 0;
    Engine::ColorBlock block = closeButton->colors();
    block.normalColor = block.highlightedColor = block.selectedColor = block.disabledColor = hidden;
    block.pressedColor = theme.CloseButtonBackgroundColor;
    block.colorMultiplier = 1;
    block.fadeDuration = 0;
    closeButton->SetColors(block);
    toast->_closeButton = closeButton;
    toast->_iconClose = Picture(Fill(Node("Cross", close->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {14, 14}),
                                     theme.CloseButtonCrossIconColor),
                                sprites.Close);
    // Hidden once all the parts are stored; whoever shows the card must activate it.
    object->SetActive(false);
    return toast;
}

// The factory owns the moved sprites, so they live as long as it does and its cards share them.
void Register(Sprites sprites) {
    Engine::TemplateRegistry::Register<UiElements::ToastController>(
        std::string(Name), [sprites = std::move(sprites)](Engine::Transform* parent) {
            return Build(parent, sprites)->gameObject();
        });
}

} // namespace Corvane::Tallyrun::UI::ToastCardTemplate
