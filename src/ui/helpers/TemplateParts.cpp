/*
 * Builds template trees from small functions that add components to an object and hand back the
 * piece they made, so that calls can be nested. Node makes the objects, Fill underlies Drawing and
 * Panel, and Label, ShrinksToFit and ShowKey are combined by the two keyed builders. Those show
 * the key's text at once and also attach a localised field holding the same key.
 */
#include "ui/helpers/TemplateParts.h"

#include "core/api/ILocalizationController.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicFixers.h"
#include "l10n/LocalizedTextTextField.h"
#include "ui/helpers/VaneButton.h"

#include <string>

namespace Corvane::Tallyrun::UI::TemplateParts {

Engine::GameObject* Node(const char* name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                         Engine::Vector2 anchorMax, Engine::Vector2 size, Engine::Vector2 position) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform* rect = object->rectTransform();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    // With anchors {0, 0} to {1, 1} and the default zero size, as KeyedButton uses for its label,
    // the node spans its parent.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

Engine::Image* Fill(Engine::GameObject* object, Engine::Color color, bool raycast) {
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

Engine::Image* Drawing(Engine::GameObject* object, Engine::Color color,
                       const std::shared_ptr<Engine::Sprite>& sprite) {
    // The raycast argument stays at its default of false, so a drawing takes no touches.
    Engine::Image* image = Fill(object, color);
    if (sprite) {
        image->SetSprite(sprite);
        image->SetPreserveAspect(true);
    }
    return image;
}

Engine::Image* Panel(Engine::GameObject* object, Engine::Color color,
                     const std::shared_ptr<Engine::Sprite>& panel, bool raycast) {
    Engine::Image* image = Fill(object, color, raycast);
    if (panel) {
        image->SetSprite(panel);
        image->SetType(Engine::Image::Type::Sliced);
    }
    return image;
}

Engine::TextComponent* Label(Engine::GameObject* object, float fontSize, Engine::Color color,
                             Engine::TextAlignmentOptions alignment, std::string_view text) {
    auto* label = object->AddComponent<Engine::TextComponent>();
    label->SetFont(Engine::DefaultFonts::Sans());
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // ShrinksToFit turns wrapping on again, so it has to run after Label, as both keyed builders
    // do.
    label->SetEnableWordWrapping(false);
    label->SetRaycastTarget(false);
    label->SetText(std::string(text));
    return label;
}

void ShowKey(Engine::TextComponent* text, const char* key) {
    // Without a controller the text keeps what it had, which for a fresh Label is the text it was
    // made with.
    if (const auto localization = Localization::ILocalizationController::Instance()) {
        text->SetText(localization->GetValueByKey(key));
    }
}

Engine::TextComponent* MirroredBack(Engine::TextComponent* text) {
    text->gameObject()->AddComponent<Localization::TextArabicFixer>();
    return text;
}

Engine::TextComponent* ShrinksToFit(Engine::TextComponent* text, float fontSize) {
    text->SetFontSizeMax(fontSize);
    // A font size of 30 gives a range of 15 to 30. The maximum is the template's own size, so a
    // short text does not grow to fill its box.
    text->SetFontSizeMin(fontSize / 2);
    text->SetEnableAutoSizing(true);
    // Wrapping lets a word too wide for the box at the smallest size (a
    // missing text's key) break onto lines of its own rather than run out.
    text->SetEnableWordWrapping(true);
    return text;
}

Engine::TextComponent* KeyedLabel(Engine::GameObject* object, const char* key, float fontSize,
                                  Engine::Color color, Engine::TextAlignmentOptions alignment) {
    Engine::TextComponent* text = ShrinksToFit(Label(object, fontSize, color, alignment), fontSize);
    ShowKey(text, key);
    auto* field = object->AddComponent<Localization::LocalizedTextTextField>();
    // KeyedButton leaves this flag at the field's default.
    field->NeedUpdateFontStyleSettings = false;
    field->SetKeyProperty(key);
    return text;
}

VaneButton* KeyedButton(Engine::GameObject* object, Engine::Color fill, Engine::Color textColor,
                        const char* key, float fontSize, Localization::LocalizedTextTextField** field,
                        const std::shared_ptr<Engine::Sprite>& panel) {
    // The panel's default raycast of true matters here: Label switches touches off for the text,
    // so this image is what receives them.
    Panel(object, fill, panel);
    object->AddComponent<Engine::Button>();
    auto* button = object->AddComponent<VaneButton>();
    // The text goes on a child because the object itself already carries the panel's image.
    Engine::GameObject* label = Node("Label", object->transform(), {0, 0}, {1, 1});
    Engine::TextComponent* text =
        ShrinksToFit(Label(label, fontSize, textColor, Engine::TextAlignmentOptions::Center), fontSize);
    // The disabled colour keeps the hue and scales the alpha: an opaque text drops to 0.6, one at
    // 0.5 to 0.3.
    button->Setup(text, textColor, Engine::Color{textColor.r, textColor.g, textColor.b, textColor.a * 0.6f});
    ShowKey(text, key);
    auto* localized = label->AddComponent<Localization::LocalizedTextTextField>();
    localized->SetKeyProperty(key);
    if (field) {
        *field = localized;
    }
    return button;
}

} // namespace Corvane::Tallyrun::UI::TemplateParts
