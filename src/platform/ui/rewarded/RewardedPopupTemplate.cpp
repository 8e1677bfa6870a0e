/*
 * Builds the object trees of the rewarded popup, its contents and its buttons in code, and
 * registers each builder under a name. Every builder stretches a root over its parent, puts the
 * main component there, and hands that component the child objects it will later drive. Colours
 * come from the theme, most with a fixed fallback beside them. The popup refers to its contents
 * and buttons by template name, so Register has to have run before those names can be resolved,
 * and AddTo lists the popup itself for phone and tablet.
 */
#include "platform/ui/rewarded/RewardedPopupTemplate.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemeManager.h"
#include "platform/ui/rewarded/RewardedButtons.h"
#include "platform/ui/rewarded/RewardedMask.h"
#include "platform/ui/rewarded/RewardedPopupAnimation.h"
#include "platform/ui/rewarded/RewardedPopupContents.h"
#include "platform/ui/rewarded/RewardedPopupVc.h"
#include "platform/ui/rewarded/RewardedUiConfigurator.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"

#include <string_view>

namespace Corvane::Platform::RewardedPopupTemplate {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;
using Engine::Transform;
using Engine::Vector2;
using Tallyrun::UI::TemplateParts::Fill;
using Tallyrun::UI::TemplateParts::Node;
using Tallyrun::UI::TemplateParts::Panel;

// Every text of the popup is set in code or fixed ("AD"): in a right-to-left
// language the window mirrors itself, and each text turns back to read right.
Engine::TextComponent* Label(GameObject* object, float fontSize, Color color, TextAlignmentOptions alignment,
                             std::string_view text = {}) {
    return Tallyrun::UI::TemplateParts::MirroredBack(
        Tallyrun::UI::TemplateParts::Label(object, fontSize, color, alignment, text));
}

// A theme colour of the module, or what the light theme has.
Color Themed(const char* key, Color fallback) {
    // The fallback is used only when the theme has no value for the key, so a missing key still
    // gives a visible colour.
    return Localization::ThemeManager::GetColorStatic(key).value_or(fallback);
}

const Color Blue = Color::FromBytes(0x2F, 0x80, 0xED);
const Color Ink = Color::FromBytes(0x20, 0x24, 0x30);
const Color Muted = Color::FromBytes(0x6B, 0x72, 0x80);

// With no transition the button leaves its graphic's look alone; the colours set by the builders
// stay as they are.
Engine::Button* AddButton(GameObject* object) {
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::None);
    return button;
}

// The root takes its parent's whole area, so the size of a content or button is decided by the
// slot it is placed in, or later by its component.
GameObject* Root(const char* name, Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    return root;
}

GameObject* BuildNoAd(Transform* parent) {
    GameObject* root = Root("ContentNoAd", parent);
    auto* content = root->AddComponent<RewardedPopupContentNoAds>();
    GameObject* icon = Node("Icon", root->transform(), {0.5f, 1}, {0.5f, 1}, {70, 70});
    // The pivot on the top edge makes the offsets in RewardedPopupContentNoAds::ConfigureUi exact:
    // a y of -32 puts the icon's top 32 below the root's top.
    icon->rectTransform()->SetPivot({0.5f, 1});
    Fill(icon, Themed("rw_icon_noad_base", Color::FromBytes(0xE8, 0xEE, 0xF8)));
    GameObject* mark = Node("Mark", icon->transform(), {0, 0}, {1, 1});
    Label(mark, 22, Themed("rw_icon_noad_content", Blue), TextAlignmentOptions::Center, "AD")
        ->SetFontStyle(Engine::FontStyles::Bold);
    // Turned by 45 degrees, a bar of 80 by 5 spans about 60 each way, so it stays inside the 70 by
    // 70 icon.
    GameObject* slash = Node("Slash", icon->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 5});
    slash->transform()->SetLocalEulerAngles({0, 0, 45});
    Fill(slash, Themed("rw_icon_noad_content", Blue));
    content->_iconContainer = icon->rectTransform();
    GameObject* text = Node("Text", root->transform(), {0, 0}, {1, 0}, {0, 20});
    // Standing on its lower edge, the text grows upwards when ConfigureUi gives it more than the
    // 20 it starts with.
    text->rectTransform()->SetPivot({0.5f, 0});
    Engine::TextComponent* label =
        Label(text, 16, Themed("rw_description", Muted), TextAlignmentOptions::Center);
    // Wrapping lets a long message become several lines, and the preferred height that the content
    // measures grows with them.
    label->SetEnableWordWrapping(true);
    content->_text = label;
    return root;
}

// Starts without children: the parts are built from their own templates and handed over through
// the composite's Setup.
GameObject* BuildComposite(Transform* parent) {
    GameObject* root = Root("ContentComposite", parent);
    root->AddComponent<RewardedPopupContentComposite>();
    return root;
}

// The count badge: a rounded chip with the count in it.
Engine::TextComponent* Badge(GameObject* badge, Color background, Color text) {
    // The label covers the whole chip, so it stays centred when FillBadge widens the chip around
    // it.
    Fill(badge, background);
    GameObject* label = Node("Count", badge->transform(), {0, 0}, {1, 1});
    Engine::TextComponent* count = Label(label, 16, text, TextAlignmentOptions::Center);
    count->SetFontStyle(Engine::FontStyles::Bold);
    return count;
}

GameObject* BuildPartSprite(Transform* parent) {
    GameObject* root = Root("PartSprite", parent);
    auto* part = root->AddComponent<RewardedPopupContentPartSprite>();
    // The circle's 125 matches the default _countedHeight of the part, which the layout reserves
    // whenever the circle is shown in a centred popup. Change the two together.
    GameObject* background = Node("Background", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {125, 125});
    Fill(background, Themed("rw_gift_circle_bg", Color::FromBytes(0xE8, 0xF1, 0xFD)));
    part->_countedBackground = background;
    // The 80 by 80 size is a start value, as ShowSprite sets the native size once it has a sprite.
    // Being created after the background, the icon is drawn over it.
    GameObject* icon = Node("Icon", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 80});
    part->_icon = Fill(icon, Color::white());
    GameObject* badge = Node("Counter", root->transform(), {0.5f, 0}, {0.5f, 0}, {38, 26}, {40, 12});
    part->_counterRoot = badge->rectTransform();
    part->_counterText = Badge(badge, Themed("rw_gift_counter_outline", Blue), Color::white());
    // This badge is 60 wide from the start because the part does not widen it to its text, as it
    // does with the centred one.
    GameObject* bottomBadge =
        Node("CounterBottom", root->transform(), {0.5f, 0}, {0.5f, 0}, {60, 26}, {0, 0});
    part->_counterRootBottomContent = bottomBadge->rectTransform();
    part->_counterTextBottomContent = Badge(bottomBadge, Themed("rw_counter_bottom", Blue), Color::white());
    return root;
}

// The label sits on the root itself, so the height the composite gives the part is also the height
// of the text's own area.
GameObject* BuildPartText(Transform* parent) {
    GameObject* root = Root("PartText", parent);
    auto* part = root->AddComponent<RewardedPopupContentPartText>();
    Engine::TextComponent* text =
        Label(root, 16, Themed("rw_description", Muted), TextAlignmentOptions::Center);
    text->SetEnableWordWrapping(true);
    part->_text = text;
    return root;
}

// One builder serves both contents, since the counted one derives from the plain one and adds a
// badge. The component type chosen here has to agree with the type named in Register.
GameObject* BuildContentSprite(Transform* parent, bool counted) {
    GameObject* root = Root(counted ? "ContentSpriteCounted" : "ContentSprite", parent);
    RewardedPopupContentSprite* content = counted ? root->AddComponent<RewardedPopupContentSpriteCounted>()
                                                  : root->AddComponent<RewardedPopupContentSprite>();
    GameObject* icon = Node("Icon", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 120});
    content->_icon = Fill(icon, Color::white());
    if (counted) {
        // The cast holds because this same flag chose the derived component above.
        auto* withCount = static_cast<RewardedPopupContentSpriteCounted*>(content);
        GameObject* badge = Node("Counter", root->transform(), {0.5f, 0}, {0.5f, 0}, {38, 26}, {50, 20});
        withCount->_counterRoot = badge->rectTransform();
        withCount->_counterText = Badge(badge, Themed("rw_gift_counter_outline", Blue), Color::white());
    }
    return root;
}

GameObject* BuildContentText(Transform* parent) {
    GameObject* root = Root("ContentText", parent);
    auto* content = root->AddComponent<RewardedPopupContentText>();
    GameObject* text = Node("Text", root->transform(), {0, 0}, {1, 1});
    Engine::TextComponent* label =
        Label(text, 16, Themed("rw_description", Muted), TextAlignmentOptions::Center);
    label->SetEnableWordWrapping(true);
    content->_text = label;
    return root;
}

GameObject* BuildAdButton(Transform* parent) {
    GameObject* root = Root("AdButton", parent);
    auto* button = root->AddComponent<RewardedAdButton>();
    // Created before the background so that it is drawn behind it; shifted by 3, it shows as a
    // strip along the lower edge.
    GameObject* shadow = Node("Shadow", root->transform(), {0, 0}, {1, 1}, {0, 0}, {0, -3});
    button->_buttonShadow =
        Panel(shadow, Themed("rw_btn_ok_shadow", Color::FromBytes(0x1A, 0x4F, 0xA0)), nullptr, false);
    GameObject* background = Node("Background", root->transform(), {0, 0}, {1, 1});
    button->_buttonBg = Panel(background, Themed("rw_main", Blue), nullptr, true);
    // The button sits on the background rather than the root, which leaves the shadow out of the
    // clickable object.
    button->_button = AddButton(background);
    // The label is 96 narrower than the button, 48 on each side, which keeps it clear of the icon
    // at the left: a button 279 wide leaves 183 for the text.
    GameObject* label = Node("Label", background->transform(), {0, 0}, {1, 1}, {-96, 0});
    button->_buttonText = Tallyrun::UI::TemplateParts::ShrinksToFit(
        Label(label, 18, Themed("rw_callout", Color::white()), TextAlignmentOptions::Center), 18);
    button->_buttonText.Get()->SetFontStyle(Engine::FontStyles::Bold);
    GameObject* ad = Node("AdIcon", background->transform(), {0, 0.5f}, {0, 0.5f}, {32, 22}, {30, 0});
    button->_adsObject = Fill(ad, Themed("rw_callout", Color::white()));
    Label(Node("Play", ad->transform(), {0, 0}, {1, 1}), 12, Themed("rw_main", Blue),
          TextAlignmentOptions::Center, "AD");
    // Takes the same place as the ad icon, so showing one calls for hiding the other.
    GameObject* wifi = Node("Wifi", background->transform(), {0, 0.5f}, {0, 0.5f}, {24, 18}, {30, 0});
    button->_wifiIcon = Fill(wifi, Themed("rw_callout_disabled", Muted));
    // The spinner turns beside the seconds left (the two share its colour).
    GameObject* spinner = Node("Spinner", background->transform(), {1, 0.5f}, {1, 0.5f}, {64, 30}, {-44, 0});
    // The ring is an object of its own beside the timer, because RotationObject turns the whole
    // object it is on and would turn the digits too.
    GameObject* ring = Node("Ring", spinner->transform(), {1, 0.5f}, {1, 0.5f}, {18, 18}, {-12, 0});
    button->_spinnerImage = Fill(ring, Themed("rw_callout", Color::white()));
    ring->AddComponent<RotationObject>()->_cycleTime = 1;
    GameObject* timer = Node("Timer", spinner->transform(), {0, 0}, {0, 1}, {30, 0}, {15, 0});
    button->_spinnerTimerText =
        Label(timer, 14, Themed("rw_callout", Color::white()), TextAlignmentOptions::Center);
    // Ring and timer share this parent, so switching it off hides both and also stops the ring's
    // tween through OnDisable.
    button->_spinnerObject = spinner;
    return root;
}

// Shared by the cancel button and the bottom sheet's cross, which differ in place, text, size and
// colour.
RewardedCancelButton* CancelOn(GameObject* object, const char* text, float fontSize, Color color) {
    auto* cancel = object->AddComponent<RewardedCancelButton>();
    // Fully transparent, the fill draws nothing but gives the button an area that can be hit
    // beyond the glyphs of its label.
    Fill(object, Color(1, 1, 1, 0), true);
    cancel->_button = AddButton(object);
    GameObject* label = Node("Label", object->transform(), {0, 0}, {1, 1});
    cancel->_text = Label(label, fontSize, color, TextAlignmentOptions::Center, text);
    return cancel;
}

GameObject* BuildCancelButton(Transform* parent) {
    GameObject* root = Root("CancelButton", parent);
    CancelOn(root, "", 17, Themed("rw_main", Blue));
    return root;
}

// Background, button and component all sit on the root here, so the whole slot is clickable.
GameObject* BuildSpecialSample(Transform* parent) {
    GameObject* root = Root("SpecialButton", parent);
    auto* special = root->AddComponent<RewardedSpecialButtonSample>();
    Panel(root, Themed("rw_main", Blue), nullptr, true);
    special->_button = AddButton(root);
    GameObject* label = Node("Label", root->transform(), {0, 0}, {1, 1});
    special->_text = Label(label, 17, Themed("rw_callout", Color::white()), TextAlignmentOptions::Center);
    return root;
}

// A dimming panel of the background.
Engine::RectTransform* Dim(const char* name, Transform* parent, Vector2 min, Vector2 max) {
    GameObject* part = Node(name, parent, min, max);
    Fill(part, Themed("rw_background_transparent", Color(0, 0, 0, 0.5f)));
    return part->rectTransform();
}

// Creation order is drawing order: the dimming first, then the button behind the panel, then the
// panel. A new child has to be placed with that in mind.
GameObject* BuildPopup(Transform* parent) {
    GameObject* root = Root("RewardedPopup", parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* vc = root->AddComponent<RewardedPopupVc>();
    vc->SetIsOneOff(true);
    vc->_canvas = canvas;

    // Dimming and panel are siblings with a canvas group each, so RewardedPopupAnimation can fade
    // them at different speeds without one alpha multiplying the other.
    GameObject* background = Node("Background", root->transform(), {0, 0}, {1, 1});
    auto* backgroundGroup = background->AddComponent<Engine::CanvasGroup>();
    auto* mask = root->AddComponent<RewardedMask>();
    mask->_fullRect = root->rectTransform();
    // The two halves meet at mid height and together cover the whole screen while the hole is off.
    mask->_topPart = Dim("Top", background->transform(), {0, 0.5f}, {1, 1});
    mask->_bottomPart = Dim("Bottom", background->transform(), {0, 0}, {1, 0.5f});
    GameObject* hole = Node("Hole", background->transform(), {0.5f, 0.5f}, {0.5f, 0.5f});
    mask->_maskImagePart = hole->rectTransform();
    mask->_maskLeftPart = Dim("Left", hole->transform(), {0, 0}, {0, 1});
    // With the pivot on the side facing the hole, the left panel widens to the left and the right
    // one to the right, and neither moves into the hole.
    mask->_maskLeftPart.Get()->SetPivot({1, 0.5f});
    mask->_maskRightPart = Dim("Right", hole->transform(), {1, 0}, {1, 1});
    mask->_maskRightPart.Get()->SetPivot({0, 0.5f});
    hole->SetActive(false);
    // Lies over the dimming and under the panel, so it catches clicks beside the panel. It is
    // outside the fading group and invisible by its own colour.
    GameObject* backgroundButton = Node("BackgroundButton", root->transform(), {0, 0}, {1, 1});
    Fill(backgroundButton, Color(0, 0, 0, 0), true);
    vc->_backgroundCloseButton = AddButton(backgroundButton);

    // The size and the centred anchors are start values; PlayShow sets the anchors again for
    // either layout.
    GameObject* panel = Node("Panel", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {327, 300});
    const auto sprite = Localization::ThemeManager::GetSpriteStatic("rw_popup_bg");
    // Without a theme sprite the panel gets null and is drawn from its colour alone.
    Panel(panel, Themed("rw_popup_bg", Color::white()), sprite ? *sprite : nullptr, true);
    auto* panelGroup = panel->AddComponent<Engine::CanvasGroup>();
    GameObject* inner = Node("Inner", panel->transform(), {0, 0}, {1, 1});
    GameObject* title = Node("Title", inner->transform(), {0, 1}, {1, 1}, {0, 28}, {0, -32});
    // Hung by its top edge, the title takes the strip from 32 to 60 below the panel's top while it
    // has one line's height of 28.
    title->rectTransform()->SetPivot({0.5f, 1});
    Engine::TextComponent* titleText =
        Label(title, 20, Themed("rw_title", Ink), TextAlignmentOptions::Center);
    titleText->SetFontStyle(Engine::FontStyles::Bold);
    titleText->SetEnableWordWrapping(true);
    vc->_title = titleText;
    vc->_contentItemParent = inner->rectTransform();
    auto* configurator = root->AddComponent<RewardedUiConfigurator>();
    configurator->_rootRectTransform = root->rectTransform();
    configurator->_contentRectTransform = panel->rectTransform();
    configurator->_innerContentRectTransform = inner->rectTransform();
    configurator->_titleRectTransform = title->rectTransform();
    // The order matters: the lines below pick the slots by index, 0 for the special button, 1 for
    // the advert and 2 for cancel. A slot inserted before the end would shift those bindings.
    for (const char* name : {"Special", "Advert", "Cancel"}) {
        GameObject* slot = Node(name, inner->transform(), {0, 1}, {1, 1}, {0, 50});
        configurator->_buttonsRectTransforms.emplace_back(slot->rectTransform());
    }
    vc->_specialButtonParent = configurator->_buttonsRectTransforms[0];
    vc->_adButtonParent = configurator->_buttonsRectTransforms[1];
    vc->_cancelButtonParent = configurator->_buttonsRectTransforms[2];
    vc->_specialButtonObjects.emplace_back(configurator->_buttonsRectTransforms[0].Get()->gameObject());

    // The bottom sheet's close cross.
    GameObject* cross = Node("Cross", panel->transform(), {1, 1}, {1, 1}, {40, 40}, {-26, -26});
    vc->_cancelButtonBottom = CancelOn(cross, "×", 26, Themed("rw_btn_bottom_cancel", Muted));
    // Starts hidden, as the popup is built in its centred form.
    cross->SetActive(false);

    // These are names, not objects, and each must match one that Register passes on, or the popup
    // has nothing to build that piece from.
    vc->_contentTemplateNoAd = ContentNoAd;
    vc->_contentTemplateComposite = ContentComposite;
    vc->_contentPartSprite = PartSprite;
    vc->_contentPartText = PartText;
    vc->_adButtonTemplate = AdButton;
    vc->_cancelButtonTemplate = CancelButton;
    vc->_uiConfigurator = configurator;
    vc->_mask = mask;
    auto* animation = root->AddComponent<RewardedPopupAnimation>();
    // The fade and the movement must act on the same panel, so _content and _contentRt both come
    // from it. The root serves as _fullRt because the safe area is measured against the full
    // screen rectangle.
    animation->_background = backgroundGroup;
    animation->_content = panelGroup;
    animation->_contentRt = panel->rectTransform();
    animation->_fullRt = root->rectTransform();
    vc->_animation = animation;
    return root;
}

} // namespace

// Each entry ties a name to a builder and to the component that builder puts on its root. When a
// builder's main component changes, its type here has to change with it.
void Register() {
    using Engine::TemplateRegistry::Register;
    Register<RewardedPopupVc>(RewardedPopupVc::TemplateName, BuildPopup);
    Register<RewardedPopupContentNoAds>(ContentNoAd, BuildNoAd);
    Register<RewardedPopupContentComposite>(ContentComposite, BuildComposite);
    // The lambdas fix the counted flag, leaving a function of the parent alone like the other
    // builders.
    Register<RewardedPopupContentSprite>(ContentSprite,
                                         [](Transform* p) { return BuildContentSprite(p, false); });
    Register<RewardedPopupContentSpriteCounted>(ContentSpriteCounted,
                                                [](Transform* p) { return BuildContentSprite(p, true); });
    Register<RewardedPopupContentText>(ContentText, BuildContentText);
    Register<RewardedPopupContentPartSprite>(PartSprite, BuildPartSprite);
    Register<RewardedPopupContentPartText>(PartText, BuildPartText);
    Register<RewardedAdButton>(AdButton, BuildAdButton);
    Register<RewardedCancelButton>(CancelButton, BuildCancelButton);
    Register<RewardedSpecialButtonSample>(SpecialButtonSample, BuildSpecialSample);
}

// Both form factors get the same template by the name used in Register, so one popup serves phone
// and tablet.
void AddTo(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddViewController(Engine::TemplateReference::ByName(RewardedPopupVc::TemplateName));
    settings.Tablet().AddViewController(Engine::TemplateReference::ByName(RewardedPopupVc::TemplateName));
}

} // namespace Corvane::Platform::RewardedPopupTemplate
