/*
 * Builds the debug page and its window in code and registers both builders as named templates. The
 * page is a stack of rows: a running row number places each control through Cell, and the finished
 * controls go to SettingsDebugContent in one SetMembers call. The window builder makes a header
 * and a body, then instantiates the page by name inside the body. Build registers the page itself,
 * so it needs no earlier call.
 */
#include "app/debug/SettingsDebugTemplate.h"

#include "app/debug/DebugDropdown.h"
#include "app/debug/DebugParts.h"
#include "app/debug/SettingsDebugContent.h"
#include "app/debug/SettingsDebugWindowController.h"
#include "app/debug/SettingsDebugWindowView.h"
#include "core/di/TypeKey.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/InputField.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/helpers/VaneButton.h"
#include "ui/helpers/VaneToggle.h"
#include "ui/windows/UiSceneSettings.h"

#include <string>

namespace Corvane::Tallyrun::SettingsDebugTemplate {

namespace {

namespace Parts = UI::TemplateParts;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAlignmentOptions;

// The height of a row includes its gap, so a control is 40 - 4 = 36 units high.
constexpr float RowHeight = 40;
constexpr float Gap = 4;
const Color ButtonFace = Color::FromBytes(0xE3, 0xE8, 0xF0);
const Color SwitchOff = Color::FromBytes(0xC8, 0xCE, 0xD9);
const Color SwitchOn = Color::FromBytes(0x34, 0xC7, 0x59);

// Row `row` of the page, split into `count` cells side by side; answers
// cell `index`, `span` cells wide.
GameObject* Cell(const char* name, GameObject* page, int row, int index, int count, int span = 1) {
    // The cell's edges are fractions of the page's width. The language text has index 1, span 2
    // and count 4, so it runs from 0.25 to 0.75.
    const float left = static_cast<float>(index) / static_cast<float>(count);
    const float right = static_cast<float>(index + span) / static_cast<float>(count);
    // The negative width takes the gap off the anchored span, which leaves 4 units between
    // neighbours. Row 2 starts 4 + 2 * 40 = 84 units below the page's top and ends at 120; row 3
    // starts at 124.
    GameObject* cell = Parts::Node(name, page->transform(), {left, 1}, {right, 1}, {-Gap, RowHeight - Gap},
                                   {0, -(Gap + static_cast<float>(row) * RowHeight)});
    // With the pivot on the top edge, the row's offset is the distance to the cell's top, and the
    // width's gap is shared evenly by both sides.
    cell->rectTransform()->SetPivot({0.5f, 1});
    return cell;
}

// The label fills the cell but for 8 units of width, 4 on each side.
Engine::TextComponent* Text(GameObject* cell, const std::string& text, TextAlignmentOptions alignment) {
    GameObject* label = Parts::Node("Label", cell->transform(), {0, 0}, {1, 1}, {-8, 0});
    return Parts::Label(label, 13, Parts::Palette::Ink, alignment, text);
}

UI::VaneButton* Button(const char* name, GameObject* page, int row, int index, int count,
                       const char* caption) {
    return DebugParts::PlainButton(Cell(name, page, row, index, count), ButtonFace, Parts::Palette::Ink,
                                   caption);
}

// A caption on the left and a switch on the right of the cell.
UI::VaneToggle* Switch(const char* name, GameObject* page, int row, int index, int count,
                       const char* caption) {
    GameObject* cell = Cell(name, page, row, index, count);
    Text(cell, caption, TextAlignmentOptions::Left);
    // Anchored to the right edge: 44 units wide and centred 24 units in, the switch ends 2 units
    // short of the cell's edge.
    GameObject* object = Parts::Node("Toggle", cell->transform(), {1, 0.5f}, {1, 0.5f}, {44, 26}, {-24, 0});
    auto* toggle = object->AddComponent<UI::VaneToggle>();
    toggle->back = Parts::Fill(object, SwitchOff, true);
    // The handle starts at the left end, to go with the SwitchOff fill: centred at -9 and 22 wide,
    // it spans -20 to 2 in a back that spans -22 to 22, which leaves a 2-unit rim.
    GameObject* handle =
        Parts::Node("Handle", object->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {22, 22}, {-9, 0});
    toggle->handle = Parts::Fill(handle, Color::white());
    toggle->SetColors(SwitchOff, SwitchOn);
    return toggle;
}

// The row number is raised only by the last control of a row; the controls before it pass it
// unchanged. A control added to the end of a row must take over the increment, or it lands one row
// lower.
GameObject* BuildPage(Engine::Transform* parent) {
    GameObject* page = Parts::Node(Name, parent, {0, 0}, {1, 1});
    Parts::Fill(page, Parts::Palette::Paper, false);
    SettingsDebugMembers m;
    int row = 0;
    // The empty texts here and in the language row are only places for the content to fill.
    m.BalanceName = Text(Cell("BalanceName", page, row++, 0, 1), "", TextAlignmentOptions::Left);
    m.RunScreenCaster = Button("RunScreenCaster", page, row++, 0, 1, "Run screencaster");
    m.PrevLanguage = Button("PrevLanguage", page, row, 0, 4, "<");
    GameObject* language = Cell("LanguageText", page, row, 1, 4, 2);
    m.LanguageText = Text(language, "", TextAlignmentOptions::Center);
    m.NextLanguage = Button("NextLanguage", page, row++, 3, 4, ">");
    m.ShowPairs = Switch("ShowPairs", page, row++, 0, 1, "Show pairs");
    m.RemoveDigits = Switch("RemoveDigits", page, row, 0, 3, "Digits");
    m.RemoveLines = Switch("RemoveLines", page, row, 1, 3, "Lines");
    m.RemoveField = Switch("RemoveField", page, row++, 2, 3, "Field");
    m.DebugCrash = Button("DebugCrash", page, row, 0, 3, "Crash");
    m.DebugNonFatal = Button("DebugNonFatal", page, row, 1, 3, "Non-fatal");
    m.DebugAnr = Button("DebugAnr", page, row++, 2, 3, "ANR");
    m.AutoSolver = Button("AutoSolver", page, row, 0, 2, "Auto solver");
    m.ForceSecondChance = Button("ForceSecondChance", page, row++, 1, 2, "Second chance");
    m.ForceGameOver = Button("ForceGameOver", page, row, 0, 2, "Game over");
    m.ForceGameOverModules = Button("ForceGameOverModules", page, row++, 1, 2, "Game over (modules)");
    GameObject* edit = Cell("ForceAddPointsEdit", page, row, 0, 2);
    Parts::Fill(edit, Color::white(), true);
    // The field sits on the cell's own object and writes into a label made under it.
    m.ForceAddPointsEdit = edit->AddComponent<Engine::InputField>();
    m.ForceAddPointsEdit->SetTextComponent(Text(edit, "", TextAlignmentOptions::Left));
    m.ForceAddPointsApply = Button("ForceAddPointsApply", page, row++, 1, 2, "Apply add points");
    m.ScheduleNotifications = Button("ScheduleNotifications", page, row, 0, 3, "Notifications");
    m.ScheduleDcNotifications = Button("ScheduleDcNotifications", page, row, 1, 3, "DC notif.");
    m.ScheduleLiveopsNotifications =
        Button("ScheduleLiveopsNotifications", page, row++, 2, 3, "Live-ops notif.");
    m.ShowRateUs = Button("ShowRateUs", page, row, 0, 2, "Rate us");
    m.ShowMediationDebugger = Button("ShowMediationDebugger", page, row++, 1, 2, "Mediation debugger");
    // The drop-down last, so that its open list draws over the rows.
    UI::VaneButton* dropdownButton = Button("SimulateGameFinishes", page, row, 0, 1, "");
    // Anchored to the button's top edge with its pivot at the bottom, the list opens upwards over
    // the rows. The button is in row 11, from 444 to 480 units below the page's top.
    GameObject* list = Parts::Node("List", dropdownButton->transform(), {0, 1}, {1, 1});
    list->rectTransform()->SetPivot({0.5f, 0});
    list->rectTransform()->SetAnchoredPosition({0, 0});
    Parts::Fill(list, Parts::Palette::Muted, true);
    m.SimulateGameFinishes = dropdownButton->gameObject()->AddComponent<DebugDropdown>();
    // The list has been given no text at this point, so the search finds the button's own label.
    // Filling the list earlier could make it find an entry instead.
    Engine::TextComponent* caption =
        dropdownButton->gameObject()->GetComponentInChildren<Engine::TextComponent>(true);
    m.SimulateGameFinishes->SetParts(caption, list);
    // Captures the drop-down alone, as the local set of members is gone by the time of a click.
    dropdownButton->Subscribe([dropdown = m.SimulateGameFinishes] { dropdown->Toggle(); });
    // The content comes last, when each control it is handed exists.
    page->AddComponent<SettingsDebugContent>()->SetMembers(m);
    return page;
}

constexpr float HeaderHeight = 48;

// The window's two parts share the height: the header takes the top 48 units and the body the
// rest.
GameObject* BuildWindow(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("SettingsDebug", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<SettingsDebugWindowView>();
    Parts::Fill(Parts::Node("Background", root->transform(), {0, 0}, {1, 1}), Parts::Palette::Paper, true);
    GameObject* header =
        Parts::Node("Header", root->transform(), {0, 1}, {1, 1}, {0, HeaderHeight}, {0, -HeaderHeight / 2});
    Parts::Fill(header, Color::white());
    // The title gives up 80 units on each side, and the back button spans 8 to 80 from the left,
    // so the two do not overlap.
    Parts::Label(Parts::Node("Title", header->transform(), {0, 0}, {1, 1}, {-160, 0}), 17,
                 Parts::Palette::Ink, TextAlignmentOptions::Center, "Developer");
    GameObject* back = Parts::Node("Back", header->transform(), {0, 0.5f}, {0, 0.5f}, {72, 36}, {44, 0});
    view->BackButton = DebugParts::PlainButton(back, ButtonFace, Parts::Palette::Ink, "Back", 15);
    // Shorter than the window by the header and moved down by half of it, the body starts right
    // under the header: 619 units high in a window of 667.
    GameObject* body =
        Parts::Node("Body", root->transform(), {0, 0}, {1, 1}, {0, -HeaderHeight}, {0, -HeaderHeight / 2});
    view->Content = Build(body->transform());
    // The window mirrors itself in a right-to-left language; its English
    // captions still read forward.
    for (Engine::TextComponent* text : root->GetComponentsInChildren<Engine::TextComponent>(true)) {
        // Runs after the page is built, so that its captions are covered too, those on inactive
        // objects included. A page built without the window does not get this.
        Parts::MirroredBack(text);
    }
    return root;
}

} // namespace

// The page is registered as well because BuildWindow instantiates it by name.
void RegisterWindow() {
    Register();
    Engine::TemplateRegistry::Register<SettingsDebugWindowView>(SettingsDebugWindowView::TemplateName,
                                                                BuildWindow);
    (void)Core::TypeKey::Of<SettingsDebugWindowController>();
}

// Only the name is stored in the settings, so RegisterWindow must have run before a scene looks
// the window up.
void AddWindowTo(VaneUI::UiSceneSettings& settings) {
    settings.Phone().AddWindow(Engine::TemplateReference::ByName(SettingsDebugWindowView::TemplateName));
    settings.Tablet().AddWindow(Engine::TemplateReference::ByName(SettingsDebugWindowView::TemplateName));
}

// Runs at every Build, so the registry has to accept the same name again.
void Register() {
    Engine::TemplateRegistry::Register<SettingsDebugContent>(Name, BuildPage);
}

// Answers null when the template gives no object or the object has no content component.
SettingsDebugContent* Build(Engine::Transform* parent) {
    Register();
    GameObject* page = Engine::Instantiate(Name, parent, Engine::TemplateTarget{});
    return page ? page->GetComponent<SettingsDebugContent>() : nullptr;
}

} // namespace Corvane::Tallyrun::SettingsDebugTemplate
