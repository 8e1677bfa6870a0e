/*
 * Builds the Me window and its list controls as object trees in code and registers each builder
 * under a template name. Small helpers create the placed rects, images and texts; the builders
 * combine them and store the parts in the handles that the view, the layout configurator and the
 * controls work with. Colours and sprites are taken from the theme while building, with plain
 * fallbacks. Siblings are drawn in the order of their creation, so the order of the blocks in the
 * window's builder matters.
 */
#include "ui/elements/me_window/MeWindowTemplates.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/ArabicFixers.h"
#include "l10n/LocalizedTextTextField.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/me_window/MeWindowControl.h"
#include "ui/elements/me_window/MeWindowControlBigButton.h"
#include "ui/elements/me_window/MeWindowControlDefaultButton.h"
#include "ui/elements/me_window/MeWindowLayoutConfigurator.h"
#include "ui/elements/me_window/MeWindowView.h"

#include <memory>
#include <string>

namespace Corvane::UiElements::MeWindowTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;
using Engine::Transform;
using Engine::Vector2;
using Key = UiElementsThemeColorKey;

// Shared by the header's height, the back button's width, the title's side insets and the top
// inset of the pages' area, which must change together.
constexpr float HeaderHeight = 56;

// Offsets run from the anchors, so insets at the right and top are negative. Both anchors at {0,
// 0.5} with offsets {16, -25} and {66, 25} give a 50 x 50 box, 16 from the left edge and centred
// vertically. The offsets are set last because they depend on the anchors.
RectTransform* Box(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                   Vector2 offsetMin, Vector2 offsetMax, Vector2 pivot = {0.5f, 0.5f}) {
    RectTransform* rect = GameObject::Create(name, parent)->rectTransform();
    rect->SetPivot(pivot);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

RectTransform* Stretched(const char* name, Transform* parent) {
    return Box(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

// The colour is read once, at the call; nothing is registered here that would follow a later
// change of theme.
Color Themed(Key key, Color fallback) {
    return Localization::ThemeManager::GetColorStatic(key).value_or(fallback);
}

// Images ignore taps unless asked otherwise, so that icons and lines do not take them from the
// button they lie on.
Image* Paint(RectTransform* rect, Color color, bool raycast = false) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

// A text by key.
Localization::LocalizedTextTextField* KeyedText(RectTransform* rect, float size, Color color,
                                                Engine::TextAlignmentOptions alignment, bool wrap) {
    // The text component is added before the field on the same object; builders that need the
    // component itself fetch it from there afterwards.
    auto* label = rect->gameObject()->AddComponent<Engine::TextComponent>();
    label->SetFont(Engine::DefaultFonts::Sans());
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetEnableWordWrapping(wrap);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    // The field mirrors itself back in a right-to-left language.
    auto* field = rect->gameObject()->AddComponent<Localization::LocalizedTextTextField>();
    field->NeedUpdateFontStyleSettings = false;
    return field;
}

// The theme's chevron, 16 x 16, pointing to the page a tap opens; the
// window's right-to-left flip turns it to point left. A typed ">" when the
// theme has no chevron.
GameObject* Chevron(Transform* parent, Color color) {
    RectTransform* rect = GameObject::Create("Chevron", parent)->rectTransform();
    rect->SetAnchorMin({1, 0.5f});
    rect->SetAnchorMax({1, 0.5f});
    // Centred on its pivot, so that mirroring it keeps its place.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({16, 16});
    // The centre lies 23 from the right edge, so the 16 wide box covers 15 to 31 from it. The
    // texts of both buttons end further in, at 52 and 40.
    rect->SetAnchoredPosition({-23, 0});
    // An absent entry and a null sprite both end up as null here, and both lead to the typed sign.
    if (auto sprite = Localization::ThemeManager::GetSpriteStatic("MenuChevron").value_or(nullptr)) {
        Image* image = Paint(rect, color);
        image->SetSprite(std::move(sprite));
        image->SetPreserveAspect(true);
        return rect->gameObject();
    }
    auto* label = rect->gameObject()->AddComponent<Engine::TextComponent>();
    label->SetFont(Engine::DefaultFonts::Sans());
    label->SetFontSize(18);
    label->SetAlignment(Engine::TextAlignmentOptions::Center);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    label->SetText(">");
    // The flip turns the glyph over too; mirroring the label keeps it ">".
    label->gameObject()->AddComponent<Localization::TextArabicFixer>();
    return rect->gameObject();
}

// The page header's back arrow in its 56 x 56 button, as the chevron is
// drawn (the flip points it right and puts it at the right in a
// right-to-left language).
void BackArrow(RectTransform* back, Color color) {
    if (auto sprite = Localization::ThemeManager::GetSpriteStatic("MenuBack").value_or(nullptr)) {
        // The sprite gets a 24 x 24 box in the middle of the button, while the typed sign below
        // fills the whole button and is centred by its alignment.
        Image* image = Paint(Box("Arrow", back, {0.5f, 0.5f}, {0.5f, 0.5f}, {-12, -12}, {12, 12}), color);
        image->SetSprite(std::move(sprite));
        image->SetPreserveAspect(true);
        return;
    }
    // Unlike the chevron's label, this one gets no TextArabicFixer: the window's flip is meant to
    // turn the sign over, so that it points right.
    auto* arrow = Box("Arrow", back, {0, 0}, {1, 1}, {0, 0}, {0, 0})
                      ->gameObject()
                      ->AddComponent<Engine::TextComponent>();
    arrow->SetFont(Engine::DefaultFonts::Sans());
    arrow->SetFontSize(26);
    arrow->SetAlignment(Engine::TextAlignmentOptions::Center);
    arrow->SetColor(color);
    arrow->SetRaycastTarget(false);
    arrow->SetText("<");
}

// The theme's rounded panel and the two pieces cut from it: the top half
// (top corners rounded, mirrored for a group's last member) and a middle
// band without corners.
struct GroupSprites {
    std::shared_ptr<Engine::Sprite> One, First, Middle;
};
GroupSprites CutGroupSprites() {
    GroupSprites sprites;
    sprites.One = Localization::ThemeManager::GetSpriteStatic("Background").value_or(nullptr);
    // Without a panel or its texture there is nothing to cut: First and Middle stay null, and One
    // may be null as well.
    if (!sprites.One || !sprites.One->sharedTexture())
        return sprites;
    const Engine::Rect whole = sprites.One->rect();
    const Engine::Vector4 border = sprites.One->border();
    const float ppu = sprites.One->pixelsPerUnit();
    // The texture's y runs upwards, so the top half starts at the middle. For a panel 48 high at y
    // 0, First covers 24 to 48 and Middle the two rows from 23 to 25.
    const float half = whole.height / 2;
    // The border holds left, bottom, right and top. The cut edge has no corners, so its bottom
    // border is 0, while the other three keep the corners from being stretched.
    sprites.First =
        Engine::Sprite::Create(sprites.One->sharedTexture(), {whole.x, whole.y + half, whole.width, half},
                               {0.5f, 0.5f}, ppu, {border.x, 0, border.z, border.w});
    // Both the top and the bottom border are 0, so the band stretches freely in height; the side
    // borders stay as in the whole panel.
    sprites.Middle =
        Engine::Sprite::Create(sprites.One->sharedTexture(), {whole.x, whole.y + half - 1, whole.width, 2},
                               {0.5f, 0.5f}, ppu, {border.x, 0, border.z, 0});
    return sprites;
}

// The control spans its parent's width and hangs from the top edge by its own top, so a change of
// height grows it downwards. Rect is set here because the builders read it straight afterwards.
template <typename T> T* ControlRoot(const char* name, Transform* parent, float height) {
    RectTransform* rect = GameObject::Create(name, parent)->rectTransform();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    auto* control = rect->gameObject()->template AddComponent<T>();
    control->Rect = rect;
    return control;
}

// The background takes the taps for the whole control, as the icon, the texts and the chevron
// ignore them. It has to be painted before the button can use it as its target graphic, and with
// no transition the button does not recolour it when pressed.
template <typename T> void ButtonParts(T* control, RectTransform* background) {
    control->_background = Paint(background, Themed(Key::me_window_button_background, Color::white()), true);
    control->_button = control->gameObject()->template AddComponent<Engine::Button>();
    control->_button->SetTransition(Engine::Selectable::Transition::None);
    control->_button->SetTargetGraphic(control->_background.Get());
}

GameObject* BuildBigButton(Transform* parent) {
    auto* control = ControlRoot<MeWindowControlBigButton>("BigButton", parent, 82);
    RectTransform* root = control->Rect.Get();
    RectTransform* background = Stretched("Background", root);
    ButtonParts(control, background);
    control->_background->SetSprite(
        Localization::ThemeManager::GetSpriteStatic("Background").value_or(nullptr));
    control->_background->SetType(Image::Type::Sliced);
    RectTransform* icon = Box("Icon", root, {0, 0.5f}, {0, 0.5f}, {16, -25}, {66, 25});
    control->_icon = Paint(icon, Themed(Key::me_window_tablet_selected_color, Color::white()));
    control->_icon->SetPreserveAspect(true);
    // The text block: from the icon to the right inset, centred vertically.
    RectTransform* block = Box("Texts", root, {0, 0.5f}, {1, 0.5f}, {82, -20}, {-52, 20});
    // The block starts at 82, which is 16 after the icon's right edge at 66, and is 40 high.
    control->_textContainer = block;
    // The title's 22 from the top and the subtitle's 18 from the bottom fill the block's 40
    // exactly; a change to one needs a change to the other or to the block.
    RectTransform* title = Box("Title", block, {0, 1}, {1, 1}, {0, -22}, {0, 0}, {0.5f, 1});
    control->_titleText = KeyedText(title, 18, Themed(Key::me_window_title_text, Color::black()),
                                    Engine::TextAlignmentOptions::TopLeft, true);
    // The keyed field and the text component sit on one object, and the control holds a handle to
    // each.
    control->_title = control->_titleText->gameObject()->GetComponent<Engine::TextComponent>();
    RectTransform* subtitle = Box("Subtitle", block, {0, 0}, {1, 0}, {0, 0}, {0, 18}, {0.5f, 0});
    control->_subtitleText = KeyedText(subtitle, 14, Themed(Key::me_window_button_subtitle, Color::black()),
                                       Engine::TextAlignmentOptions::BottomLeft, true);
    control->_chevron = Chevron(root, Themed(Key::me_window_button_chevron, Color::black()));
    return root->gameObject();
}

GameObject* BuildDefaultButton(Transform* parent) {
    auto* control = ControlRoot<MeWindowControlDefaultButton>("DefaultButton", parent, 44);
    RectTransform* root = control->Rect.Get();
    RectTransform* background = Stretched("Background", root);
    ButtonParts(control, background);
    // The background gets no sprite here, unlike the big button's: which piece fits depends on the
    // button's place in its group, which is not known while the template is built.
    const GroupSprites sprites = CutGroupSprites();
    control->_oneElementSprite = sprites.One;
    control->_firstElementSprite = sprites.First;
    control->_middleElementSprite = sprites.Middle;
    // The plate is 30 x 30 and ends at 46; the icon's inset of 6 leaves it 18 x 18, and the title
    // starts 12 after the plate.
    RectTransform* plate = Box("IconBack", root, {0, 0.5f}, {0, 0.5f}, {16, -15}, {46, 15});
    control->_iconBack = Paint(plate, Color::white());
    control->_iconBack->SetSprite(sprites.One);
    control->_iconBack->SetType(Image::Type::Sliced);
    // Halves the drawn size of the panel's corners, so that they suit so small a plate.
    control->_iconBack->SetPixelsPerUnitMultiplier(2);
    RectTransform* icon = Box("Icon", plate, {0, 0}, {1, 1}, {6, 6}, {-6, -6});
    control->_icon = Paint(icon, Color::white());
    control->_icon->SetPreserveAspect(true);
    RectTransform* title = Box("Title", root, {0, 0.5f}, {1, 0.5f}, {58, -11}, {-40, 11});
    control->_titleText = KeyedText(title, 17, Themed(Key::me_window_title_text, Color::black()),
                                    Engine::TextAlignmentOptions::Left, true);
    control->_title = control->_titleText->gameObject()->GetComponent<Engine::TextComponent>();
    control->_chevron = Chevron(root, Themed(Key::me_window_button_chevron, Color::black()));
    return root->gameObject();
}

GameObject* BuildEmptySpace(Transform* parent) {
    auto* control = ControlRoot<MeWindowControlEmptySpace>("EmptySpace", parent, 1);
    // Blank: inside a group, a thin one lets the window's background show
    // between two buttons as their separator.
    return control->gameObject();
}

// The children are created from back to front: background, list, page area, toast, tab bar, fade.
// That puts the page above the list it slides over on phones, and the fade above everything.
GameObject* BuildWindow(Transform* parent) {
    GameObject* rootObject = GameObject::Create("MeWindow", parent);
    RectTransform* root = rootObject->rectTransform();
    root->Stretch();
    auto* canvas = rootObject->AddComponent<Engine::Canvas>();
    // The raycaster starts disabled, so the window receives no taps until it is enabled.
    rootObject->AddComponent<Engine::GraphicRaycaster>()->SetEnabled(false);
    rootObject->AddComponent<Localization::TransformArabicFixer>();
    auto* configurator = rootObject->AddComponent<MeWindowLayoutConfigurator>();
    auto* view = rootObject->AddComponent<MeWindowView>();
    view->_canvas = canvas;
    view->_layoutConfigurator = configurator;
    configurator->_fullRect = root;
    // The page's colour, so that the buttons stand out from it.
    Paint(Stretched("Background", root),
          Localization::ThemeManager::GetColorStatic("Background").value_or(Color::white()));

    // The list: a scroll view whose content the controls are stacked in.
    RectTransform* list = Stretched("Controls", root);
    configurator->_controlsRectTransform = list;
    view->_controlsParentRoot = list;
    // The viewport stops 16 below the top of the list area. Its bottom offset of 0 is provisional,
    // as Configure raises it by the tab bar's height.
    RectTransform* viewport = Box("Viewport", list, {0, 0}, {1, 1}, {0, 0}, {0, -16});
    viewport->gameObject()->AddComponent<Engine::RectMask2D>();
    // Invisible, but it takes touches, so a drag that starts between two controls still reaches
    // the scroll view.
    Paint(viewport, Color::clear(), true);
    configurator->_controlsViewport = viewport;
    // The content starts with no height and hangs from the viewport's top; as it grows it extends
    // downwards, and y 0 remains the top position.
    RectTransform* inner = Box("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    configurator->_innerControlsParent = inner;
    view->_controlsParent = inner;
    view->_controlsLeftPadding = 16;
    view->_controlsRightPadding = 16;
    auto* scroll = list->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(inner);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Elastic);
    configurator->_controlsScrollRect = scroll;
    RectTransform* separator = Box("VerticalSeparator", list, {1, 0}, {1, 1}, {-1, 0}, {0, 0});
    Paint(separator, Themed(Key::me_window_vertical_separator, Color::black()));
    configurator->_verticalSeparator = separator->gameObject();

    // The page area: a header over the pages' inner area. On phones it is
    // also the root that slides over the list.
    RectTransform* content = Stretched("Page", root);
    configurator->_contentRectTransform = content;
    view->_contentParentRoot = content;
    // Takes taps, so that those on a blank part of a page do not fall through to the list beneath
    // it on phones.
    Paint(content, Localization::ThemeManager::GetColorStatic("Background").value_or(Color::white()), true);
    RectTransform* header = Box("Header", content, {0, 1}, {1, 1}, {0, -HeaderHeight}, {0, 0});
    Paint(header, Themed(Key::me_window_title_background, Color::white()));
    RectTransform* back = Box("Back", header, {0, 0}, {0, 1}, {0, 0}, {HeaderHeight, 0});
    // Clear but tappable, so the whole 56 x 56 square reacts and not just the arrow drawn in it.
    Paint(back, Color::clear(), true);
    auto* backButton = back->gameObject()->AddComponent<Engine::Button>();
    backButton->SetTransition(Engine::Selectable::Transition::None);
    view->_contentBackButton = backButton;
    BackArrow(back, Themed(Key::me_window_title_text, Color::black()));
    // The title is inset by 56 on both sides although the button is only on the left, which keeps
    // it centred on the page: a page 390 wide leaves it 278.
    RectTransform* title = Box("Title", header, {0, 0}, {1, 1}, {HeaderHeight, 0}, {-HeaderHeight, 0});
    view->_contentHeaderTextField = KeyedText(title, 18, Themed(Key::me_window_title_text, Color::black()),
                                              Engine::TextAlignmentOptions::Center, false);
    // A long page name shrinks, then breaks, rather than run under the back
    // button.
    auto* titleText = title->gameObject()->GetComponent<Engine::TextComponent>();
    titleText->SetFontSizeMax(18);
    titleText->SetFontSizeMin(9);
    titleText->SetEnableAutoSizing(true);
    // Replaces the no-wrap setting passed to KeyedText above.
    titleText->SetEnableWordWrapping(true);
    RectTransform* line = Box("Separator", header, {0, 0}, {1, 0}, {0, 0}, {0, 1});
    Paint(line, Themed(Key::me_window_horizontal_separator, Color::black()));
    // Kept as an object so that the line can be switched on and off by itself, as an element can
    // ask for a header without it.
    view->_contentHeaderSeparator = line->gameObject();
    // Begins right below the header. The configurator later sets the side margins and lifts the
    // bottom edge above the tab bar.
    RectTransform* pages = Box("Inner", content, {0, 0}, {1, 1}, {0, 0}, {0, -HeaderHeight});
    configurator->_innerContentParent = pages;
    view->_contentParent = pages;

    // A strip without height at the window's top edge, created after the page area so that a toast
    // is drawn over it.
    RectTransform* toast = Box("Toast", root, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    view->_toastParent = toast;
    RectTransform* tabBar = GameObject::Create("TabBar", root)->rectTransform();
    tabBar->SetAnchorMin({0, 0});
    tabBar->SetAnchorMax({1, 0});
    // The pivot at the bottom keeps the bar on the window's lower edge when its height changes.
    tabBar->SetPivot({0.5f, 0});
    tabBar->SetSizeDelta({0, 56});
    tabBar->SetAnchoredPosition({0, 0});
    view->_tabBarContainer = tabBar;
    // The fade covers all but the tab bar, from the top down.
    RectTransform* fade = Box("Fade", root, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    view->_fadeImage = Paint(fade, Themed(Key::me_window_fade, Color::white()), true);
    // The fade takes taps and lies above the rest, so if it started active it would block the
    // window.
    fade->gameObject()->SetActive(false);
    // The configurator shortens the fade from its pivot, which is why the box above is created
    // with the pivot at the top.
    configurator->_fadeImageRect = fade;
    return rootObject;
}

} // namespace

// Has to run before a template is requested by one of these names. The type given with each name
// is the component its builder puts on the root object, so the two must change together.
void Register() {
    Engine::TemplateRegistry::Register<MeWindowView>(Window, BuildWindow);
    Engine::TemplateRegistry::Register<MeWindowControlBigButton>(BigButton, BuildBigButton);
    Engine::TemplateRegistry::Register<MeWindowControlDefaultButton>(DefaultButton, BuildDefaultButton);
    Engine::TemplateRegistry::Register<MeWindowControlEmptySpace>(EmptySpace, BuildEmptySpace);
}

} // namespace Corvane::UiElements::MeWindowTemplates
