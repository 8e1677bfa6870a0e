/*
 * Builds a complete tab bar in code: a content panel with a separator line, and a switched-off
 * branch of tab templates. BuildTab makes a phone and a tablet template for each label and fills
 * in the references that TabBarButton works with. The finished bar has no tabs of its own until
 * SetButtons copies them from these templates, so only types present in the labels can appear.
 */
#include "ui/elements/TabBarTemplate.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicFixers.h"
#include "l10n/LocalizedTextTextField.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/KitButtonAnimations.h"
#include "ui/elements/TabBarButton.h"
#include "ui/elements/TabBarController.h"

namespace Corvane::UiElements {

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;
using Key = UiElementsThemeColorKey;

// Equals the controller's default phone height. Show later gives the content panel the height for
// the device.
constexpr float Height = 56;

RectTransform* Rect(const char* name, Engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 offsetMin, Vector2 offsetMax) {
    RectTransform* rect = Engine::GameObject::Create(name, parent)->rectTransform();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

// A rect of `size` whose pivot sits at the anchor point.
RectTransform* Placed(const char* name, Engine::Transform* parent, Vector2 anchor, Vector2 pivot,
                      Vector2 size) {
    RectTransform* rect = Engine::GameObject::Create(name, parent)->rectTransform();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// The parent's full width, the bar's height, against its bottom.
RectTransform* Bottom(const char* name, Engine::Transform* parent) {
    RectTransform* rect = Placed(name, parent, {0, 0}, {0.5f, 0}, {0, Height});
    // Placed pins both anchors to one point. Moving the right one to 1 makes the width delta
    // relative to the parent, so 0 now means its full width.
    rect->SetAnchorMax({1, 0});
    rect->SetSizeDelta({0, Height});
    return rect;
}

// Raycasts are off by default, so a purely decorative image does not take clicks from what lies
// behind it.
Engine::Image* Paint(RectTransform* rect, Color color, bool raycast = false) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

Color Themed(Key key) {
    return KitButtonAnimations::Themed(key).value_or(Color::clear());
}

// The theme's sprite for a tab's icon.
const char* IconName(TabBarButtonType type) {
    switch (type) {
    case TabBarButtonType::Main:
        return "TabMain";
    case TabBarButtonType::DailyChallenge:
        return "TabDaily";
    case TabBarButtonType::Me:
        return "TabMe";
    default:
        return "";
    }
}

TabBarButton* BuildTab(Engine::Transform* templates, const TabBarLabel& label, bool tablet) {
    // The width of 100 is only a start value; UpdateLayout sets the real one on the copies.
    RectTransform* tab = Placed("Tab", templates, {0, 0}, {0, 0.5f}, {100, Height});
    // Invisible, but it receives raycasts, so the whole tab can be clicked and not just the icon.
    Paint(tab, Color(1, 1, 1, 0), true);
    auto* button = tab->gameObject()->AddComponent<TabBarButton>();
    button->Type = label.Type;
    button->_rectTransform = tab;
    button->_button = tab->gameObject()->AddComponent<Engine::Button>();
    // Leaves the colours to SetState, with no tint from the button itself.
    button->_button->SetTransition(Engine::Selectable::Transition::None);
    // Phones stack the icon over the label; tablets put them side by side
    // (the bar places them across), both centred on the bar's middle line.
    RectTransform* icon = tablet ? Rect("Icon", tab, {0.5f, 0.5f}, {0.5f, 0.5f}, {-12, -12}, {12, 12})
                                 : Rect("Icon", tab, {0.5f, 1}, {0.5f, 1}, {-12, -31}, {12, -7});
    // The icon is 24 by 24 in both kinds. On a phone tab 56 high it spans 25 to 49 from the bottom
    // and the label 2 to 24, which leaves a gap of 1.
    button->_icon = Paint(icon, Color::white(), true);
    if (auto sprite = Localization::ThemeManager::GetSpriteStatic(IconName(label.Type)).value_or(nullptr)) {
        button->_icon->SetSprite(std::move(sprite));
        button->_icon->SetPreserveAspect(true);
    } else {
        // A tab the theme draws no icon for shows the theme's panel as a disc.
        button->_icon->SetSprite(Localization::ThemeManager::GetSpriteStatic("Background").value_or(nullptr));
        button->_icon->SetType(Engine::Image::Type::Sliced);
    }
    // Tall enough for the Arabic font's marks above and below its letters
    // at the drawn size.
    RectTransform* text = tablet ? Rect("Label", tab, {0, 0.5f}, {1, 0.5f}, {4, -11}, {-4, 11})
                                 : Rect("Label", tab, {0, 0}, {1, 0}, {4, 2}, {-4, 24});
    auto* caption = text->gameObject()->AddComponent<Engine::TextComponent>();
    caption->SetFont(Engine::DefaultFonts::Sans());
    caption->SetFontSize(12);
    // These two limits bound the search in UpdatePhoneFontSize. Tablet labels are not fitted and
    // stay at 12.
    caption->SetFontSizeMin(6);
    caption->SetFontSizeMax(12);
    caption->SetAlignment(Engine::TextAlignmentOptions::Center);
    // On a single line the preferred width is that of the whole text, which both layouts rely on.
    caption->SetEnableWordWrapping(false);
    caption->SetColor(Color::white());
    caption->SetText(label.Text);
    // A keyed field mirrors itself back; a second fixer would flip it again.
    if (label.Key.empty()) {
        text->gameObject()->AddComponent<Localization::TextArabicFixer>();
    } else {
        text->gameObject()->AddComponent<Localization::LocalizedTextTextField>()->SetKeyProperty(label.Key);
    }
    button->Text = caption;
    // SetState recolours just these two, so the tab's background stays transparent.
    button->_graphics = {button->_icon.Get(), caption};
    return button;
}

} // namespace

TabBarController* BuildTabBar(Engine::Transform* parent, const std::vector<TabBarLabel>& labels) {
    RectTransform* rect = Bottom("TabBar", parent);
    auto* bar = rect->gameObject()->AddComponent<TabBarController>();
    RectTransform* content = Bottom("Content", rect);
    Paint(content, Themed(Key::tab_bar_background), true);
    RectTransform* buttons = Rect("Buttons", content, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Paint(Rect("Separator", buttons, {0, 1}, {1, 1}, {0, -1}, {0, 0}), Themed(Key::tab_bar_separator));
    bar->_contentParent = content;
    bar->_buttonsParent = buttons;
    Engine::GameObject* templates = Engine::GameObject::Create("Templates", rect);
    // An inactive parent keeps the templates from being drawn or clicked, while the copies go
    // under the buttons rect and do show.
    templates->SetActive(false);
    for (const TabBarLabel& label : labels) {
        // Both kinds are made up front, so the bar can switch between them when its window is
        // resized.
        bar->_buttonsTemplatesPhone.emplace_back(BuildTab(templates->transform(), label, false));
        bar->_buttonsTemplatesTablet.emplace_back(BuildTab(templates->transform(), label, true));
    }
    return bar;
}

} // namespace Corvane::UiElements
