/*
 * Builds the sheet's object trees in code, one for phones and one for tablets. Both start from the
 * same full-screen root, background and three buttons, and differ in where the panel sits and in
 * the tablet's arrow. Each builder collects its pieces in a Parts value and hands that to the
 * view, through which the window controller reaches the buttons. Register has to run before a
 * scene opens the sheet; AddTo then makes it known to that scene's settings.
 */
#include "app/screens/ActionSheetTemplates.h"

#include "app/screens/ActionSheetWindowController.h"
#include "core/di/TypeKey.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextTextField.h"
#include "l10n/themes/CommonThemeColor.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::ActionSheetTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using UI::TemplateParts::Fill;
using UI::TemplateParts::KeyedButton;
using UI::TemplateParts::Node;

const Color Dim(0, 0, 0, 0.45f);

// The current theme's colour, or the Light theme's when no theme is loaded.
Color Themed(Localization::CommonThemeColor key, Color light) {
    // The result is a plain colour read at build time; nothing here updates it when the theme
    // changes later.
    return Localization::ThemeManager::GetColorStatic(key).value_or(light);
}
Color Panel() {
    return Themed(Localization::CommonThemeColor::Background2, Color::FromBytes(0xF4, 0xF6, 0xFA));
}
Color Blue() {
    return Themed(Localization::CommonThemeColor::VaneBlue, Color::FromBytes(0x2F, 0x6B, 0xF0));
}
Color Ink() {
    return Themed(Localization::CommonThemeColor::Label, Color::FromBytes(0x1E, 0x2A, 0x44));
}
Color Quiet() {
    return Themed(Localization::CommonThemeColor::VaneGray5, Color::FromBytes(0xE2, 0xE6, 0xEE));
}

constexpr float ButtonHeight = 48;
constexpr float ButtonGap = 10;
constexpr float Padding = 16;
// 32 + 144 + 20 + 16 = 212: the last 16 is extra room below the cancel button.
constexpr float PhonePanelHeight = Padding * 2 + ButtonHeight * 3 + ButtonGap * 2 + 16;
constexpr float TabletPanelWidth = 320;
constexpr float ArrowSize = 18;
// 32 + 144 + 20 = 196, which leaves the same padding above and below the buttons.
constexpr float TabletPanelHeight = Padding * 2 + ButtonHeight * 3 + ButtonGap * 2;

// Makes the root shared by both variants and returns the view, still without parts; the builder
// must call Setup on it.
ActionSheetWindowView* ViewRoot(Transform* parent) {
    GameObject* root = GameObject::Create("ActionSheet", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    return root->AddComponent<ActionSheetWindowView>();
}

// The dimmed full-screen background that cancels when tapped.
std::pair<UI::VaneButton*, Engine::Image*> Background(Transform* root) {
    GameObject* back = Node("Background", root, {0, 0}, {1, 1});
    Engine::Image* image = Fill(back, Dim, true);
    back->AddComponent<Engine::Button>();
    auto* button = back->AddComponent<UI::VaneButton>();
    button->Setup(nullptr, Color::white(), Color::white());
    return {button, image};
}

// The three buttons from the panel's top down, as wide as the panel less
// its padding; fills `parts`.
void Buttons(Transform* content, ActionSheetWindowView::Parts& parts) {
    // Anchored to the panel's top edge and stretched across it, so the width is a difference: -32
    // makes a button 288 wide in the 320 wide tablet panel. The y values of the centres are -16 -
    // 24 = -40 for row 0, then -98 and -156.
    const auto place = [&](const char* name, int row) {
        const float y = -Padding - row * (ButtonHeight + ButtonGap) - ButtonHeight / 2;
        return Node(name, content, {0, 1}, {1, 1}, {-Padding * 2, ButtonHeight}, {0, y});
    };
    // Also keeps the label in `parts`, because the controller sets its key again each time the
    // sheet is opened with settings.
    parts.Continue =
        KeyedButton(place("Continue", 0), Blue(), Color::white(),
                    ActionSheetWindowController::_DefaultStartButtonText, 18, &parts.StartButtonText);
    parts.Restart = KeyedButton(place("Restart", 1), Quiet(), Ink(), "action_sheet_restart", 18);
    // The fill has alpha 0, so only the blue label shows.
    parts.Cancel = KeyedButton(place("Cancel", 2), Color(1, 1, 1, 0), Blue(), "action_sheet_cancel", 17);
}

GameObject* BuildPhone(Transform* parent) {
    ActionSheetWindowView* view = ViewRoot(parent);
    ActionSheetWindowView::Parts parts;
    // Made before the panel, so the panel is drawn over it and a tap on the panel does not land on
    // the cancelling background. The tie must follow the order of the returned pair: button, then
    // image.
    std::tie(parts.CancelBackground, parts.Back) = Background(view->transform());
    GameObject* content = Node("Content", view->transform(), {0, 0}, {1, 0}, {0, PhonePanelHeight});
    // With the pivot on the bottom edge and the position at zero, the panel stands on the bottom
    // of the screen and its height grows upward.
    content->rectTransform()->SetPivot({0.5f, 0});
    content->rectTransform()->SetAnchoredPosition({0, 0});
    Fill(content, Panel(), true);
    parts.Content = content->rectTransform();
    parts.ContentCanvasGroup = content->AddComponent<Engine::CanvasGroup>();
    Buttons(content->transform(), parts);
    // Called last, when the parts are filled in. The phone variant leaves Arrow at its default.
    view->Setup(parts);
    return view->gameObject();
}

GameObject* BuildTablet(Transform* parent) {
    ActionSheetWindowView* view = ViewRoot(parent);
    ActionSheetWindowView::Parts parts;
    std::tie(parts.CancelBackground, parts.Back) = Background(view->transform());
    GameObject* content =
        Node("Content", view->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {TabletPanelWidth, TabletPanelHeight});
    Fill(content, Panel(), true);
    parts.Content = content->rectTransform();
    parts.ContentCanvasGroup = content->AddComponent<Engine::CanvasGroup>();
    Buttons(content->transform(), parts);
    // The arrow spans the padding from its button's edge to the panel's; its
    // diamond is centred on the panel's edge, so half of it points out. The
    // view hangs it under the continue button (up) or, flipped, the cancel
    // button (down).
    GameObject* arrow = Node("Arrow", content->transform(), {0.5f, 1}, {0.5f, 1}, {ArrowSize, Padding});
    // The pivot at the bottom makes the arrow reach upward from where it hangs. From the continue
    // button's top, 16 below the panel's edge, its height of 16 ends exactly on that edge;
    // changing Padding keeps this true, as both use it.
    arrow->rectTransform()->SetPivot({0.5f, 0});
    arrow->rectTransform()->SetAnchoredPosition({0, 0});
    GameObject* point = Node("Point", arrow->transform(), {0.5f, 1}, {0.5f, 1}, {ArrowSize, ArrowSize});
    // Turned by 45 degrees, the 18 wide square measures about 25.5 from corner to corner, so the
    // tip stands out by about 12.7.
    point->transform()->SetLocalEulerAngles({0, 0, 45});
    Fill(point, Panel());
    parts.Arrow = arrow->rectTransform();
    view->Setup(parts);
    return view->gameObject();
}

} // namespace

// Both variants share one name and differ by device kind, so whoever refers to the sheet needs no
// phone or tablet case.
void Register() {
    using Engine::TemplateRegistry::Register;
    Register<ActionSheetWindowView>(ActionSheetWindowView::TemplateName, BuildPhone,
                                    {Engine::DeviceKind::Phone, std::nullopt});
    Register<ActionSheetWindowView>(ActionSheetWindowView::TemplateName, BuildTablet,
                                    {Engine::DeviceKind::Tablet, std::nullopt});
    // The manager finds the controller by its class.
    (void)Core::TypeKey::Of<ActionSheetWindowController>();
}

// Adds only a reference by name to both device lists; the template itself comes from Register.
void AddTo(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddWindow(Engine::TemplateReference::ByName(ActionSheetWindowView::TemplateName));
    settings.Tablet().AddWindow(Engine::TemplateReference::ByName(ActionSheetWindowView::TemplateName));
}

} // namespace Corvane::Tallyrun::ActionSheetTemplates
