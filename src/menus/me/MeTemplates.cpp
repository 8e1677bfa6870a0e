/*
 * Builds the node trees of the Me screen in code and registers them as templates by name.
 * PageRoot, Row and Switch are the building blocks of the settings page; BuildAboutBody makes the
 * part that the about page wraps with its own root and content component. The builders hand the
 * nodes they create to the content components through public fields, which is how those components
 * reach their rows, labels and buttons. RowColumn supplies the vertical layout for both the
 * switches and the links.
 */
#include "menus/me/MeTemplates.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "menus/kit/DesignConstants.h"
#include "menus/me/MeAboutWindowContent.h"
#include "menus/me/MeContentOffset.h"
#include "menus/me/MeSettingsWindowContent.h"
#include "menus/windows/AboutContent.h"
#include "ui/elements/TabBarController.h"
#include "ui/elements/TabBarTemplate.h"
#include "ui/elements/me_window/MeWindowTemplates.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneToggle.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::ModulesImplementation::MeTemplates {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using UI::TemplateParts::Fill;
using UI::TemplateParts::KeyedButton;
using UI::TemplateParts::KeyedLabel;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;

// Counts twice in Row, as the node's size and as the preferred height that the column's layout
// uses.
constexpr float RowHeight = 52;
constexpr float RowGap = 12;
const Color SwitchOff = Color::FromBytes(0xE2, 0xE6, 0xEC);
const Color SwitchOn = Color::FromBytes(0x34, 0xC7, 0x59);

// A page root under the window's header, stretched over the page area.
GameObject* PageRoot(const char* name, Transform* parent) {
    GameObject* root = Node(name, parent, {0, 0}, {1, 1});
    root->AddComponent<MeContentOffset>();
    return root;
}

// A white row of the page's column with a title on the left.
GameObject* Row(const char* name, Transform* column, const char* titleKey) {
    GameObject* row = Node(name, column, {0, 1}, {1, 1}, {0, RowHeight});
    // The column sets its children's heights itself, so the height has to be asked for here; the
    // node's own size would not hold.
    row->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(RowHeight);
    Fill(row, Color::white());
    // Stretched over the row, 96 narrower and moved 32 to the left, which leaves 16 free on the
    // left and 80 on the right. The switch begins 66.5 from the right edge (41 plus half of 51),
    // so a long title stops 13.5 short of it.
    GameObject* title = Node("Title", row->transform(), {0, 0}, {1, 1}, {-96, 0}, {-32, 0});
    KeyedLabel(title, titleKey, 17, UI::DesignConstants::VaneDarkBlue, Engine::TextAlignmentOptions::Left);
    return row;
}

// A switch at the row's right edge: a pill and a handle either side of x = 0.
UI::VaneToggle* Switch(GameObject* row) {
    GameObject* object = Node("Toggle", row->transform(), {1, 0.5f}, {1, 0.5f}, {51, 31}, {-41, 0});
    auto* toggle = object->AddComponent<UI::VaneToggle>();
    toggle->back = Fill(object, SwitchOff, true);
    // Starts on the off side, in keeping with the SwitchOff fill. Its left edge is at -10 - 13.5 =
    // -23.5 and the pill's at -25.5, a margin of 2, the same as above and below, (31 - 27) / 2.
    GameObject* handle = Node("Handle", object->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {27, 27}, {-10, 0});
    toggle->handle = Fill(handle, Color::white());
    toggle->SetColors(SwitchOff, SwitchOn);
    return toggle;
}

} // namespace

// Width is controlled and expanded, so rows fill the column; height is controlled but not
// expanded, so spare room stays empty below the last row. Rows therefore need a preferred height,
// which both callers give through a LayoutElement.
void RowColumn(GameObject* column, Engine::RectOffset padding, float spacing) {
    auto* layout = column->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding(padding);
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
}

GameObject* BuildSettingsPage(Transform* parent) {
    GameObject* root = PageRoot("MeSettingsPage", parent);
    auto* page = root->AddComponent<MeSettingsWindowContent>();
    // A column, so that the rows close up over a hidden one.
    GameObject* column = Node("Rows", root->transform(), {0, 0}, {1, 1});
    // The rows start at 16, 80 and 144 from the top, each step being 52 + 12. With the vibration
    // row hidden, auto-lock moves up from 144 to 80.
    RowColumn(column, {16, 16, 16, 0}, RowGap);
    GameObject* sound = Row("Sound", column->transform(), "settings_sound");
    GameObject* vibration = Row("Vibration", column->transform(), "settings_vibration");
    GameObject* autoLock = Row("AutoLock", column->transform(), "settings_autolock");
    // The content component knows its rows and switches only by these fields. It skips a null
    // toggle silently, so a switch left out here would be visible but change nothing.
    page->SoundRow = sound;
    page->VibrationRow = vibration;
    page->AutoLockRow = autoLock;
    page->SoundToggle = Switch(sound);
    page->VibrationToggle = Switch(vibration);
    page->AutoLockToggle = Switch(autoLock);
    return root;
}

// The returned pointers belong to nodes under `parent` and are good only as long as those nodes
// are.
AboutBody BuildAboutBody(Transform* parent) {
    AboutBody body;
    // Room above and below the line for the Arabic font's deeper marks;
    // the line stays centred where it was.
    GameObject* name = Node("GameName", parent, {0, 1}, {1, 1}, {-32, 40}, {0, -44});
    KeyedLabel(name, "main_menu_game_name", 24, UI::DesignConstants::VaneDarkBlue)
        ->SetFontStyle(Engine::FontStyles::Bold);
    // The name is 40 high around 44 and so covers 24 to 64 from the top; this line is 24 high
    // around 84 and covers 72 to 96. The links begin at 120, below both.
    GameObject* version = Node("Version", parent, {0, 1}, {1, 1}, {-32, 24}, {0, -84});
    body.Version = Label(version, 15, UI::DesignConstants::VaneGray2, Engine::TextAlignmentOptions::Center);
    // The links close up over those that are not set.
    constexpr float LinksTop = 120;
    // Stretched, then made 120 shorter and moved down by half of that, so that only the top edge
    // moves. Under a parent 600 high the column is 480 high around 360 and runs from 120 to 600.
    GameObject* column = Node("Links", parent, {0, 0}, {1, 1}, {0, -LinksTop}, {0, -LinksTop / 2});
    RowColumn(column, {16, 16, 0, 0}, 1);
    body.Links = column->AddComponent<Menus::AboutContent>();
    // The spacing of 1 leaves a thin line between links: all six take 6 * 44 + 5 = 269 in height.
    const auto link = [column](const char* rowName, const char* key) {
        GameObject* row = Node(rowName, column->transform(), {0, 1}, {1, 1}, {0, 44});
        row->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(44);
        return KeyedButton(row, Color::white(), UI::DesignConstants::VaneBlue, key, 16);
    };
    // The layout places children in the order they are created, so the order of these calls is the
    // order on screen.
    body.Links->MoreGamesButton = link("MoreGames", "about_more_games");
    body.Links->VisitCorvaneButton = link("Visit", "about_visit");
    body.Links->FacebookButton = link("Facebook", "about_facebook");
    body.Links->TermsButton = link("Terms", "about_terms");
    body.Links->PrivacyPolicyButton = link("PrivacyPolicy", "about_privacy_policy");
    body.Links->LicensesButton = link("Licenses", "about_licenses");
    return body;
}

namespace {

GameObject* BuildAboutPage(Transform* parent) {
    GameObject* root = PageRoot("MeAboutPage", parent);
    auto* page = root->AddComponent<MeAboutWindowContent>();
    const AboutBody body = BuildAboutBody(root->transform());
    // Set in code, so mirrored back to read forward in the mirrored Me window.
    page->VersionText = UI::TemplateParts::MirroredBack(body.Version);
    // Mirroring is done by this page and not in BuildAboutBody, so another user of the body gets
    // the version label as it was built.
    page->Links = body.Links;
    return root;
}

// The button types are the ones MeWindowAppStateSender::OnTabBarClick switches on; a type added
// here does nothing there until it has a case.
GameObject* BuildTabBar(Transform* parent) {
    return UiElements::BuildTabBar(parent,
                                   {{UiElements::TabBarButtonType::Main, {}, "tab_bar_main"},
                                    {UiElements::TabBarButtonType::DailyChallenge, {}, "tab_bar_daily"},
                                    {UiElements::TabBarButtonType::Me, {}, "tab_bar_me"}})
        ->gameObject();
}

} // namespace

// The kit's templates are registered along with the game's own because AddTo refers to the kit's
// window by name.
void Register() {
    UiElements::MeWindowTemplates::Register();
    Engine::TemplateRegistry::Register<MeSettingsWindowContent>(SettingsPage, BuildSettingsPage);
    Engine::TemplateRegistry::Register<MeAboutWindowContent>(AboutPage, BuildAboutPage);
    Engine::TemplateRegistry::Register(TabBar, BuildTabBar);
}

// One window template serves phone and tablet; the pages inside it can differ, as
// MeSettingsFactory picks them by device kind.
void AddTo(VaneUI::UiSceneSettings& settings) {
    const auto window = Engine::TemplateReference::ByName(UiElements::MeWindowTemplates::Window);
    settings.Phone().AddWindow(window);
    settings.Tablet().AddWindow(window);
}

} // namespace Corvane::Tallyrun::ModulesImplementation::MeTemplates
