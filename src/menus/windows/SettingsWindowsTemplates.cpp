/*
 * Builds the object trees of the settings, sub-settings and about windows in code and registers
 * each builder under its view's template name. Every builder starts with Window, which makes the
 * root, the view component and the header, then hangs buttons on that header and fills the area
 * below it. The resulting objects are stored in the view's handles, which is how the view reaches
 * them later. Register makes the templates known by name, and AddTo lists the same names in the
 * scene settings, so both rely on the views' TemplateName constants.
 */
#include "menus/windows/SettingsWindowsTemplates.h"

#include "core/di/TypeKey.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizedTextTextField.h"
#include "menus/kit/DesignConstants.h"
#include "menus/me/MeSettingsWindowContent.h"
#include "menus/me/MeTemplates.h"
#include "menus/windows/SettingsWindowController.h"
#include "menus/windows/SettingsWindowViews.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::Menus::SettingsWindowsTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using UI::TemplateParts::Fill;
using UI::TemplateParts::KeyedButton;
using UI::TemplateParts::KeyedLabel;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;
using UI::TemplateParts::Palette::Paper;

// The header and the area under it are both computed from this height, so changing it here moves
// them together.
constexpr float HeaderHeight = 56;
constexpr float RowHeight = 48;

// A full-screen view on paper with a header: its title and the header's
// object, for the back and done buttons.
template <typename V>
V* Window(const char* name, Transform* parent, const char* titleKey, GameObject** header) {
    // The view component sits on the root object, so view->transform() in the builders is the
    // window's root. The header pointer is written unconditionally, so callers must pass a valid
    // address.
    GameObject* root = GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<V>();
    Fill(Node("Background", root->transform(), {0, 0}, {1, 1}), Paper, true);
    *header = Node("Header", root->transform(), {0, 1}, {1, 1}, {0, HeaderHeight}, {0, -HeaderHeight / 2});
    Fill(*header, Color::white());
    // The title is 160 narrower than the header, which leaves 80 free on each side for the
    // buttons.
    KeyedLabel(Node("Title", (*header)->transform(), {0, 0}, {1, 1}, {-160, 0}), titleKey, 17,
               UI::DesignConstants::VaneDarkBlue)
        ->SetFontStyle(Engine::FontStyles::Bold);
    return view;
}

UI::VaneButton* HeaderButton(const char* name, GameObject* header, bool right, const char* key) {
    // Anchored to the middle of the left or right edge. The button is 72 wide with its centre 44
    // from that edge, so it covers 8 to 80 and ends exactly where the title's area begins.
    GameObject* object = Node(name, header->transform(), {right ? 1.0f : 0.0f, 0.5f},
                              {right ? 1.0f : 0.0f, 0.5f}, {72, 40}, {right ? -44.0f : 44.0f, 0});
    // The background has zero alpha, so only the caption is visible on the white header.
    return KeyedButton(object, Color(1, 1, 1, 0), UI::DesignConstants::VaneBlue, key, 17);
}

// A column of rows under the header.
Transform* Column(Transform* root) {
    // Stretched over the root, made shorter by the header's height and moved down by half of it,
    // so the bottom edges still meet. In a root 800 high the column is 744 high and its centre is
    // 28 lower, which puts its top 56 below the root's top.
    GameObject* column = Node("Rows", root, {0, 0}, {1, 1}, {0, -HeaderHeight}, {0, -HeaderHeight / 2});
    ModulesImplementation::MeTemplates::RowColumn(column, {16, 16, 16, 0}, 1);
    return column->transform();
}

// A white row that is a button showing `key`; `field` receives its text's
// localised field.
UI::VaneButton* Entry(const char* name, Transform* column, const char* key,
                      Localization::LocalizedTextTextField** field = nullptr) {
    GameObject* row = Node(name, column, {0, 1}, {1, 1}, {0, RowHeight});
    // The height is given to the layout element as well as to the rect.
    // SettingsWindowView::FitPrivacyEntry later replaces both values for the privacy-preferences
    // row, so that row can differ from the rest.
    row->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(RowHeight);
    return KeyedButton(row, Color::white(), UI::DesignConstants::VaneDarkBlue, key, 17, field);
}

// The developer entry: a row like the others with a plain caption, as the
// developer pages are not translated; hidden until a developer run shows it.
UI::VaneButton* DeveloperEntry(Transform* column) {
    GameObject* row = Node("Developer", column, {0, 1}, {1, 1}, {0, RowHeight});
    row->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(RowHeight);
    Fill(row, Color::white(), true);
    // The row is assembled by hand because Entry takes a localisation key, while this caption is a
    // literal. Setup then links the label and its colours to the button.
    row->AddComponent<Engine::Button>();
    auto* button = row->AddComponent<UI::VaneButton>();
    const Color ink = UI::DesignConstants::VaneDarkBlue;
    // Untranslated, it reads forward in the mirrored window.
    Engine::TextComponent* text =
        UI::TemplateParts::MirroredBack(Label(Node("Label", row->transform(), {0, 0}, {1, 1}), 17, ink,
                                              Engine::TextAlignmentOptions::Center, "Developer"));
    // The second colour is the same ink at 0.6 of its alpha, so an ink with alpha 1 gives 0.6.
    button->Setup(text, ink, Color{ink.r, ink.g, ink.b, ink.a * 0.6f});
    // Only the object is switched off. The button is still returned and stored in the view, so it
    // can be found and activated later.
    row->SetActive(false);
    return button;
}

GameObject* BuildSettings(Transform* parent) {
    // Window fills this in, so it has to run before any HeaderButton call.
    GameObject* header = nullptr;
    auto* view = Window<SettingsWindowView>("Settings", parent, "options_tittle", &header);
    view->DoneButton = HeaderButton("Done", header, true, "common_done");
    Transform* rows = Column(view->transform());
    view->SubSettingsButton = Entry("SubSettings", rows, "settings_sub_settings");
    view->HowToButton = Entry("HowToPlay", rows, "me_how_to_play");
    view->HelpButton = Entry("Help", rows, "me_help");
    view->MyTicketsButton = Entry("MyTickets", rows, "me_tickets");
    // A 24 by 24 badge inside the tickets row, centred 28 from its right edge, so it covers 16 to
    // 40 from that edge.
    GameObject* counter =
        Node("Counter", view->MyTicketsButton->transform(), {1, 0.5f}, {1, 0.5f}, {24, 24}, {-28, 0});
    Fill(counter, UI::DesignConstants::VaneRed);
    view->TicketsCounter = counter;
    view->TicketsCounterText = Label(Node("Text", counter->transform(), {0, 0}, {1, 1}), 13, Color::white(),
                                     Engine::TextAlignmentOptions::Center);
    // Starts hidden with no text. SetZendeskUnreadMessageCount switches it on at the first count
    // of 1 or more.
    counter->SetActive(false);
    view->MiniGameButton = Entry("MiniGame", rows, "me_mini_game");
    view->AboutGameButton = Entry("About", rows, "me_about");
    // Entry reports the caption's localised field through this pointer. The view keeps it because
    // SetPrivacyPreferencesKey may replace the key given here, which is only the initial one.
    Localization::LocalizedTextTextField* privacyText = nullptr;
    view->PrivacyPreferencesButton =
        Entry("PrivacyPreferences", rows, "common_privacy_preferences", &privacyText);
    view->PrivacyPreferencesText = privacyText;
    view->PrivacyRightsButton = Entry("PrivacyRights", rows, "common_privacy_rights");
    view->DeveloperButton = DeveloperEntry(rows);
    return view->gameObject();
}

GameObject* BuildSubSettings(Transform* parent) {
    GameObject* header = nullptr;
    auto* view = Window<SubSettingsWindowView>("SubSettings", parent, "settings_sub_settings", &header);
    view->BackButton = HeaderButton("Back", header, false, "common_back");
    view->DoneButton = HeaderButton("Done", header, true, "common_done");
    // The same area as Column gives, but without its row layout, as the embedded page brings its
    // own content.
    GameObject* page =
        Node("Page", view->transform(), {0, 0}, {1, 1}, {0, -HeaderHeight}, {0, -HeaderHeight / 2});
    GameObject* content = ModulesImplementation::MeTemplates::BuildSettingsPage(page->transform());
    // The view checks Content before each use, so a page without this component leaves the window
    // with just its header buttons working.
    view->Content = content->GetComponent<ModulesImplementation::MeSettingsWindowContent>();
    return view->gameObject();
}

GameObject* BuildAbout(Transform* parent) {
    GameObject* header = nullptr;
    auto* view = Window<AboutWindowView>("About", parent, "me_about", &header);
    view->BackButton = HeaderButton("Back", header, false, "common_back");
    GameObject* body =
        Node("Body", view->transform(), {0, 0}, {1, 1}, {0, -HeaderHeight}, {0, -HeaderHeight / 2});
    // The body is built by MeTemplates, and only the version text and the links are taken from it
    // for the view's handles.
    const ModulesImplementation::MeTemplates::AboutBody about =
        ModulesImplementation::MeTemplates::BuildAboutBody(body->transform());
    view->VersionText = about.Version;
    view->Links = about.Links;
    return view->gameObject();
}

// V must have a TemplateName. Phone and tablet get the same template, so a window cannot end up on
// one device kind only.
template <typename V> void Add(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddWindow(Engine::TemplateReference::ByName(V::TemplateName));
    settings.Tablet().AddWindow(Engine::TemplateReference::ByName(V::TemplateName));
}

} // namespace

void Register() {
    // The sub-settings and about windows embed parts built by MeTemplates, so its templates are
    // registered along with these.
    ModulesImplementation::MeTemplates::Register();
    Engine::TemplateRegistry::Register<SettingsWindowView>(SettingsWindowView::TemplateName, BuildSettings);
    Engine::TemplateRegistry::Register<SubSettingsWindowView>(SubSettingsWindowView::TemplateName,
                                                              BuildSubSettings);
    Engine::TemplateRegistry::Register<AboutWindowView>(AboutWindowView::TemplateName, BuildAbout);
    // The game window opens the settings by their class name.
    (void)Core::TypeKey::Of<SettingsWindowController>();
}

void AddTo(VaneUI::UiSceneSettings& settings) {
    Add<SettingsWindowView>(settings);
    Add<SubSettingsWindowView>(settings);
    Add<AboutWindowView>(settings);
}

} // namespace Corvane::Tallyrun::Menus::SettingsWindowsTemplates
