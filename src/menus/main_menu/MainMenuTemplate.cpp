/*
 * Builds the main menu's object tree in code and registers it as a template for phones and for
 * each tablet orientation. Register stores a builder per variant; when it runs, Build creates a
 * full-screen root, a column of fixed-width rows and a tab bar outside that column. Pointers to
 * the parts are gathered as the tree grows and handed to the window view in one step at the end.
 * Alternatives, such as the four title rows and the two button groups, are all built, with one of
 * each left active.
 */
#include "menus/main_menu/MainMenuTemplate.h"

#include "economy/ui/views/coins/CoinsCounterTemplate.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextTextField.h"
#include "menus/kit/DesignConstants.h"
#include "menus/main_menu/MainMenuWindowView.h"
#include "ui/elements/TabBarTemplate.h"
#include "ui/helpers/TemplateParts.h"
#include "ui/windows/UiSceneSettings.h"

namespace Corvane::Tallyrun::Menus::MainMenuTemplate {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using UI::TemplateParts::Fill;
using UI::TemplateParts::KeyedButton;
using UI::TemplateParts::KeyedLabel;
using UI::TemplateParts::Label;
using UI::TemplateParts::Node;

constexpr float ColumnWidth = 375;
// Buttons are centred in a row, which leaves (375 - 260) / 2 = 57.5 free on each side.
constexpr float ButtonWidth = 260;
const Color Paper = Color::FromBytes(0xF4, 0xF6, 0xFA);

// A row of the column, `height` high (its minimum and its preferred height).
GameObject* Row(const char* name, Transform* column, float height) {
    GameObject* row = GameObject::Create(name, column);
    // The width has to be set here because the column's layout does not control widths; the height
    // it takes from the layout element below.
    row->rectTransform()->SetSizeDelta({ColumnWidth, height});
    auto* element = row->AddComponent<Engine::LayoutElement>();
    element->SetMinHeight(height);
    element->SetPreferredHeight(height);
    return row;
}

// Without a sprite the object stays a plain block of `color`; with one, the picture keeps its
// proportions inside the rectangle.
void Picture(GameObject* object, const std::shared_ptr<Engine::Sprite>& sprite, Color color) {
    Engine::Image* image = Fill(object, color);
    if (sprite) {
        image->SetSprite(sprite);
        image->SetPreserveAspect(true);
    }
}

// `y` is the distance of the button's top edge from its parent's top, negative downwards, because
// anchor and pivot are both at the top centre. With y -76 and height 48 the button covers 76 to
// 124 below the top.
UI::VaneButton* MenuButton(const char* name, Transform* parent, float y, float height, const char* key,
                           Color fill, Color text, const std::shared_ptr<Engine::Sprite>& panel) {
    GameObject* object = Node(name, parent, {0.5f, 1}, {0.5f, 1}, {ButtonWidth, height}, {0, y});
    object->rectTransform()->SetPivot({0.5f, 1});
    Localization::LocalizedTextTextField* field = nullptr;
    UI::VaneButton* button = KeyedButton(object, fill, text, key, 20, &field, panel);
    // Relies on KeyedButton having filled `field` through the pointer passed to it.
    field->NeedUpdateFontStyleSettings = false;
    return button;
}

// A small round button of the top bar, hidden until its window exists.
UI::VaneButton* BarButton(const char* name, Transform* bar, float x, const char* key) {
    GameObject* object = Node(name, bar, {0, 0.5f}, {0, 0.5f}, {40, 40}, {x, 0});
    UI::VaneButton* button = KeyedButton(object, Color::white(), UI::DesignConstants::VaneDarkBlue, key, 16);
    object->SetActive(false);
    return button;
}

// A red counter badge at the top right of `owner`, hidden.
GameObject* Badge(Transform* owner, Engine::TextComponent** text) {
    GameObject* badge = Node("Counter", owner, {1, 1}, {1, 1}, {18, 18});
    Fill(badge, UI::DesignConstants::VaneRed);
    // A caller that passes null gets a plain red mark with no number, as the store's badge does.
    if (text) {
        *text = Label(Node("Count", badge->transform(), {0, 0}, {1, 1}), 11, Color::white(),
                      Engine::TextAlignmentOptions::Center);
    }
    badge->SetActive(false);
    return badge;
}

// A title row: the game's name over the best score, or either alone.
MainMenuTitleScoreContainer* TitleRow(const char* name, Transform* column, float height, bool withName,
                                      bool withScore, float scoreSize, const Sprites& sprites,
                                      GameObject** nameText = nullptr) {
    GameObject* row = Row(name, column, height);
    // Stays null in a row without a score, and the container's Setup receives that null.
    Engine::TextComponent* score = nullptr;
    const Color ink = UI::DesignConstants::VaneDarkBlue;
    if (withName) {
        // The row's whole height, so that the Arabic font's deeper marks
        // stay inside; the line keeps its centre.
        GameObject* title = Node("GameName", row->transform(), {0, 1}, {1, 1}, {0, 68}, {0, 0});
        title->rectTransform()->SetPivot({0.5f, 1});
        KeyedLabel(title, "main_menu_game_name", 40, ink)->SetFontStyle(Engine::FontStyles::Bold);
        if (nameText) {
            *nameText = title;
        }
    }
    // The line is 1.3 times the score size high and is raised by half of that plus a margin. Size
    // 30 under a name gives a height of 39 and an offset of 19.5 + 6 = 25.5; size 40 alone gives
    // 52 and 26 + 4 = 30.
    if (withScore) {
        if (withName) {
            GameObject* caption = Node("BestCaption", row->transform(), {0, 0}, {1, 0}, {0, 20}, {0, 50});
            KeyedLabel(caption, "main_menu_best_score", 15, UI::DesignConstants::VaneGray2);
        }
        // The trophy and the score side by side, centred as a pair.
        GameObject* line = Node("Best", row->transform(), {0, 0}, {1, 0}, {0, scoreSize * 1.3f},
                                {0, scoreSize * 0.65f + (withName ? 6 : 4)});
        auto* pair = line->AddComponent<Engine::HorizontalLayoutGroup>();
        pair->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
        pair->SetSpacing(8);
        pair->SetChildControlWidth(true);
        pair->SetChildControlHeight(true);
        // Without forced expansion both children keep their preferred widths, so the pair stays
        // together in the middle whatever the number of digits.
        pair->SetChildForceExpandWidth(false);
        pair->SetChildForceExpandHeight(false);
        GameObject* trophy = GameObject::Create("Trophy", line->transform());
        auto* trophySize = trophy->AddComponent<Engine::LayoutElement>();
        // The layout controls its children's sizes, so the trophy states its own: a square with
        // the score's font size as its side.
        trophySize->SetPreferredWidth(scoreSize);
        trophySize->SetPreferredHeight(scoreSize);
        Picture(trophy, sprites.Trophy, Color::FromBytes(0xF2, 0xB5, 0x2C));
        GameObject* value = GameObject::Create("Score", line->transform());
        score = Label(value, scoreSize, ink, Engine::TextAlignmentOptions::Left);
        score->SetFontStyle(Engine::FontStyles::Bold);
    }
    auto* container = row->AddComponent<MainMenuTitleScoreContainer>();
    // Row has already added the layout element, so the lookup finds it, and the container receives
    // the element that sets the row's height.
    container->Setup(score, row->GetComponent<Engine::LayoutElement>());
    return container;
}

GameObject* Build(Transform* parent, const Sprites& sprites, VaneUI::VaneScreenOrientation orientation) {
    GameObject* root = GameObject::Create("MainMenuView", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<MainMenuWindowView>();
    view->SetOrientation(orientation);
    // Collects the parts while they are built; the view gets them at the end of the method, so a
    // new part must be stored here before that.
    MainMenuWindowView::Members m;
    // Created as the first child, so that the content and the tab bar are drawn over it.
    GameObject* background = Node("Background", root->transform(), {0, 0}, {1, 1});
    Fill(background, Paper);

    // The safe area spans the screen; its rows are a phone wide, centred.
    GameObject* column = Node("Content", root->transform(), {0, 0}, {1, 1});
    m.ContentContainer = column->AddComponent<VaneUI::SafeAreaContent>();
    auto* layout = column->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // Widths are left alone so that rows keep their 375, centred: a column 768 wide has 196.5 free
    // on each side. Heights are controlled, so a change to a row's layout element moves the rows
    // below it.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    Transform* rows = column->transform();

    GameObject* bar = Row("TopBar", rows, 56);
    // The three buttons are 40 wide and stand at 36, 84 and 132, steps of 48 that leave 8 between
    // neighbours.
    m.SettingsButton = BarButton("Settings", bar->transform(), 36, "main_menu_settings");
    m.ZendeskCounterParent = Badge(m.SettingsButton->gameObject()->transform(), &m.ZendeskCounterText);
    m.StoreButton = BarButton("Store", bar->transform(), 84, "main_menu_store");
    m.StoreBadge = Badge(m.StoreButton->gameObject()->transform(), nullptr);
    // Shares x 84 with the store button and is placed 24 below the bar's bottom edge, over the
    // rows beneath.
    m.StoreOnboardingPopover = Node("StorePopover", bar->transform(), {0, 0}, {0, 0}, {120, 32}, {84, -24});
    Fill(m.StoreOnboardingPopover, UI::DesignConstants::VaneBlue);
    m.StoreOnboardingPopover->SetActive(false);
    m.AwardsButton = BarButton("Awards", bar->transform(), 132, "main_menu_awards");
    m.AwardsCounterParent = Badge(m.AwardsButton->gameObject()->transform(), &m.AwardsCounterText);
    m.CoinsCounter = Coins::BuildCoinsCounter(bar->transform(), sprites.Coin, sprites.Panel);
    m.CoinsCounter->rectTransform()->SetAnchoredPosition({-16, -10});

    // The score size of 0 is unused, since this row has no score. It is also the one title row
    // whose name object is kept in the members.
    m.TitleOnlyContainer = TitleRow("TitleOnly", rows, MainMenuTitleScoreContainer::TitleOnlyHeight, true,
                                    false, 0, sprites, &m.GameNameText);
    m.TitleAndScoreContainer = TitleRow(
        "TitleAndScore", rows, MainMenuTitleScoreContainer::TitleAndScoreHeight, true, true, 30, sprites);
    m.ScoreOnlyContainerBig = TitleRow(
        "ScoreOnlyBig", rows, MainMenuTitleScoreContainer::ScoreOnlyTabletHeight, false, true, 40, sprites);
    m.ScoreOnlyContainerSmall = TitleRow("ScoreOnlySmall", rows, MainMenuTitleScoreContainer::ScoreOnlyHeight,
                                         false, true, 26, sprites);
    // As a fresh player first sees it; the layout picks the row again.
    m.TitleAndScoreContainer->gameObject()->SetActive(false);
    // With these two and the row above switched off, the title-only row is the one left visible.
    m.ScoreOnlyContainerBig->gameObject()->SetActive(false);
    m.ScoreOnlyContainerSmall->gameObject()->SetActive(false);

    // The icon takes whatever room the rows leave.
    GameObject* space = GameObject::Create("IconSpace", rows);
    space->rectTransform()->SetSizeDelta({ColumnWidth, 0});
    auto* flexible = space->AddComponent<Engine::LayoutElement>();
    // The minimum of 0 lets this row give up its room first. The bar, the buttons, the bottom
    // space and the tab bar's space take 56 + 136 + 24 + 56 = 272, so a column 800 high leaves 528
    // for the title row, the banners and the icon.
    flexible->SetMinHeight(0);
    flexible->SetFlexibleHeight(1);
    // Anchored to the full height of the space and 32 less than it: a space 232 high gives an icon
    // area of 160 by 200.
    GameObject* icon = Node("Icon", space->transform(), {0.5f, 0}, {0.5f, 1}, {160, -32});
    // Without an icon the node stays empty, as Picture would otherwise draw a white block.
    if (sprites.Icon) {
        Picture(icon, sprites.Icon, Color::white());
    }

    // The height fits the taller group: Continue covers 8 to 64 and Restart 76 to 124, with 12
    // left below. Start alone covers 16 to 72.
    GameObject* buttons = Row("Buttons", rows, 136);
    m.StartButtonContainer = Node("Start", buttons->transform(), {0, 0}, {1, 1});
    m.StartButton = MenuButton("StartButton", m.StartButtonContainer->transform(), -16, 56, "main_menu_start",
                               UI::DesignConstants::VaneBlue, Color::white(), sprites.Panel);
    // Fills the same area as the start container, so the two must not be active together; this one
    // is switched off below.
    m.ContinueRestartButtonsContainer = Node("ContinueRestart", buttons->transform(), {0, 0}, {1, 1});
    m.ContinueButton =
        MenuButton("ContinueButton", m.ContinueRestartButtonsContainer->transform(), -8, 56,
                   "main_menu_continue", UI::DesignConstants::VaneBlue, Color::white(), sprites.Panel);
    m.RestartButton =
        MenuButton("RestartButton", m.ContinueRestartButtonsContainer->transform(), -76, 48,
                   "main_menu_restart", Color::white(), UI::DesignConstants::VaneBlue, sprites.Panel);
    m.ContinueRestartButtonsContainer->SetActive(false);

    // Starts with no height, so the strip takes no room until its row is given some.
    GameObject* banners = Row("Banners", rows, 0);
    m.Banners = banners->AddComponent<BannersController>();
    Row("BottomSpace", rows, 24);

    // The rows keep the tab bar's room; the bar itself spans the whole
    // width under them, as the other screens' bars do on a tablet, and
    // sits on the screen's bottom edge as theirs do, below the safe area's
    // inset, so that it stays still when the player switches tabs.
    Row("TabBarSpace", rows, 56);
    m.TabBar = UiElements::BuildTabBar(root->transform(),
                                       {{UiElements::TabBarButtonType::Main, {}, "tab_bar_main"},
                                        {UiElements::TabBarButtonType::DailyChallenge, {}, "tab_bar_daily"},
                                        {UiElements::TabBarButtonType::Me, {}, "tab_bar_me"}});
    // Keeps the bar out of any layout group's placement, so it stays where BuildTabBar put it.
    m.TabBar->gameObject()->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    m.TabBar->gameObject()->SetActive(false);

    view->SetMembers(m);
    return root;
}

} // namespace

void Register(Sprites sprites) {
    using Engine::DeviceKind;
    using Engine::TemplateOrientation;
    using O = VaneUI::VaneScreenOrientation;
    // A tablet has a view per orientation, so a turn swaps the views.
    const std::pair<Engine::TemplateVariant, O> variants[] = {
        {{DeviceKind::Phone, std::nullopt}, O::Everything},
        {{DeviceKind::Tablet, TemplateOrientation::Portrait}, O::Portrait},
        {{DeviceKind::Tablet, TemplateOrientation::Landscape}, O::Landscape},
    };
    for (const auto& [variant, orientation] : variants) {
        // The three registrations share one name and differ in variant. Each builder holds its own
        // copy of the sprites, because the parameter is gone by the time a view is built. The
        // orientation is captured with an initialiser since C++17 does not allow a structured
        // binding to be captured directly.
        Engine::TemplateRegistry::Register<MainMenuWindowView>(
            MainMenuWindowView::TemplateName,
            [sprites, orientation = orientation](Transform* parent) {
                return Build(parent, sprites, orientation);
            },
            variant);
    }
}

void AddTo(VaneUI::UiSceneSettings& settings) {
    // Both device kinds refer to the same name, under which Register files the phone and tablet
    // variants.
    settings.Phone().AddWindow(Engine::TemplateReference::ByName(MainMenuWindowView::TemplateName));
    settings.Tablet().AddWindow(Engine::TemplateReference::ByName(MainMenuWindowView::TemplateName));
}

} // namespace Corvane::Tallyrun::Menus::MainMenuTemplate
