/*
 * Builds a gallery page of working controls: it registers one builder function per window, starts
 * a windows manager on those templates and opens the first window. The texts and the amount
 * formatter go into the current runtime beforehand, because the builders and the window's setup
 * read them from there. The builders make the object trees and fill the views' handles, and the
 * window controllers find the parts through those handles and subscribe to the clicks. The
 * controls get their data later, in SetUp, once the first layout has given them a size. The sheet
 * and the pushed window are opened from the first window and go back through the same manager.
 */
#include "ui/gallery/ControlsPage.h"

#include "base/Subscription.h"
#include "core/runtime/Runtime.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/AmountFormatter.h"
#include "ui/elements/KitButtonAnimations.h"
#include "ui/elements/ModalWindowBehaviour.h"
#include "ui/elements/ModalWindowTransition.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/elements/TabBarController.h"
#include "ui/elements/TabBarTemplate.h"
#include "ui/elements/ToastController.h"
#include "ui/elements/TransitionWindowBehaviour.h"
#include "ui/elements/VaneBoosterButton.h"
#include "ui/elements/VaneToggleButton.h"
#include "ui/elements/VaneTransition.h"
#include "ui/gallery/PageParts.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/helpers/ToastCardTemplate.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Gallery {

namespace {

using namespace Corvane::Engine;
using namespace Corvane::UiElements;
using namespace Corvane::VaneUI;
using Key = UiElementsThemeColorKey;
namespace ToastCardTemplate = Tallyrun::UI::ToastCardTemplate;

// The page's texts, shaped for the current language when the page is built.
struct PageTexts {
    // BuildControlsPage fills these by position. All are strings, so a field added or moved here
    // without the same change there still compiles and puts the wrong words on the controls.
    std::string Title, Day, Week, AllTime, Hint, Undo, Shuffle, Sound, Music, On, Off, OpenSheet, PushWindow,
        ToastTitle, ToastText, SheetTitle, Close, PushedTitle, Back, Main, Daily, Statistic, Me;
};
// The current runtime's, for the templates built after the page.
PageTexts& Texts() {
    // Returns a reference to the runtime's stored object, so that BuildControlsPage can assign
    // through it and the builders can read the result later.
    return Core::Runtime::Current().GetOrCreate<PageTexts>();
}
// The boosters' counts in the page's language, likewise.
struct PageCounts {
    // Empty until BuildControlsPage sets it, which has to happen before SetUp hands it to the
    // boosters.
    std::shared_ptr<IAmountFormatter> Formatter;
};
PageCounts& Counts() {
    return Core::Runtime::Current().GetOrCreate<PageCounts>();
}

// Falls back to a clear colour when no themed colour is found, so a panel that seems to be missing
// may only lack its colour.
Color KitColor(Key key) {
    return KitButtonAnimations::Themed(key).value_or(Color::clear());
}
// The same fallback for colours looked up by name. The compiler can't check these names, so a
// misspelt one shows up only on the page.
Color CommonColor(const char* key) {
    return Localization::ThemeManager::GetColorStatic(key).value_or(Color{0, 0, 0, 0});
}

// Anchor and pivot are both at the top centre, so `y` is where the button's top edge lies,
// negative going down: -430 puts it 430 below the parent's top.
Button* TextButton(Transform* parent, const std::string& text, float y, Color color) {
    RectTransform* rect = Placed("Button", parent, {0.5f, 1}, {0.5f, 1}, {0, y}, {240, 44});
    Fill(rect, color, true);
    Label(Stretched("Label", rect), text, 17, Color::white());
    return rect->gameObject()->AddComponent<Button>();
}

template <typename V> V* ViewRoot(const char* name, Transform* parent) {
    return MirroredViewRootObject(name, parent)->AddComponent<V>();
}

class ControlsView final : public AbstractWindowView {
public:
    // A handle added to the class needs its own entry here, or the copy description knows nothing
    // of it.
    static void DescribeCopy(CopyDescription<ControlsView>& d) {
        d.Base<AbstractWindowView>()
            .Reference(&ControlsView::Header)
            .Reference(&ControlsView::OpenSheet)
            .Reference(&ControlsView::PushWindow)
            .Reference(&ControlsView::Segments)
            .Reference(&ControlsView::TabBar)
            .Reference(&ControlsView::Toast);
    }
    // BuildControls fills these handles, and ControlsWindow tests each one before using it.
    Handle<Button> Header;
    Handle<Button> OpenSheet;
    Handle<Button> PushWindow;
    Handle<SegmentedControlsV2> Segments;
    Handle<TabBarController> TabBar;
    Handle<ToastController> Toast;

protected:
    // Nothing to release: the click subscriptions belong to ControlsWindow, not to the view.
    void OnUnsubscribe() override {}
};

// Holds the same as SheetView but is a type of its own, since the view type is what each template
// is registered with and what each controller is declared for.
class CloseView final : public AbstractWindowView {
public:
    static void DescribeCopy(CopyDescription<CloseView>& d) {
        d.Base<AbstractWindowView>().Reference(&CloseView::Close);
    }
    Handle<Button> Close;

protected:
    void OnUnsubscribe() override {}
};
class SheetView final : public AbstractWindowView {
public:
    static void DescribeCopy(CopyDescription<SheetView>& d) {
        d.Base<AbstractWindowView>().Reference(&SheetView::Close);
    }
    Handle<Button> Close;

protected:
    void OnUnsubscribe() override {}
};

// The click handler captures `this`, so the subscription is kept as a member and dropped in
// OnUnsubscribe; it must not outlive the controller.
class SheetWindow final : public AbstractWindowController<SheetView> {
public:
    std::string ScreenId() const override { return "Sheet"; }

protected:
    void OnSubscribe() override {
        if (Button* close = View()->Close.Get()) {
            _close = close->onClick().Subscribe([this] {
                // The counterpart of the transition that opened the sheet: the same modal
                // transition and open type, with Back in place of Forward. Change one and the
                // other has to follow.
                Manager()->Back(
                    std::make_shared<ModalWindowTransition>(VaneTransitionType::Back, ModalOpenType::New));
            });
        }
    }
    void OnUnsubscribe() override { _close.Reset(); }

private:
    Base::Subscription _close;
};

class PushedWindow final : public AbstractWindowController<CloseView> {
public:
    std::string ScreenId() const override { return "Pushed"; }

protected:
    void OnSubscribe() override {
        if (Button* close = View()->Close.Get()) {
            _close = close->onClick().Subscribe([this] {
                // The direction is the same as on opening, FromRightToLeft; only the type changes
                // from Forward to Back, which leaves the reversal to the transition.
                Manager()->Back(std::make_shared<VaneTransitionWithFading>(
                    VaneTransitionType::Back, VaneTransitionDirection::FromRightToLeft));
            });
        }
    }
    void OnUnsubscribe() override { _close.Reset(); }

private:
    Base::Subscription _close;
};

// BuildControls gives BuildTabBar the same four types in the same order, so a tab added or removed
// has to change in both places.
const std::vector<TabBarButtonType> Tabs = {TabBarButtonType::Main, TabBarButtonType::DailyChallenge,
                                            TabBarButtonType::Statistic, TabBarButtonType::Me};

class ControlsWindow final : public AbstractWindowController<ControlsView> {
public:
    std::string ScreenId() const override { return "Controls"; }

protected:
    void OnInit() override {
        // The setup is put off until AfterLayout runs it. The callback captures `this`, so the
        // controller has to be alive at that moment.
        View()->gameObject()->AddComponent<AfterLayout>()->Run = [this] { SetUp(); };
    }

    void OnSubscribe() override {
        ControlsView* view = View();
        // Emptied first, so that subscribing twice does not leave two handlers on one button,
        // which would count a booster down by two per click or flip a toggle and flip it back.
        _subscriptions.clear();
        if (Button* open = view->OpenSheet.Get()) {
            _subscriptions.push_back(open->onClick().Subscribe([this] {
                Manager()->Open<SheetWindow>(
                    std::make_shared<ModalWindowTransition>(VaneTransitionType::Forward, ModalOpenType::New),
                    true);
            }));
        }
        if (Button* push = view->PushWindow.Get()) {
            _subscriptions.push_back(push->onClick().Subscribe([this] {
                Manager()->Open<PushedWindow>(std::make_shared<VaneTransitionWithFading>(
                    VaneTransitionType::Forward, VaneTransitionDirection::FromRightToLeft));
            }));
        }
        if (Button* header = view->Header.Get()) {
            // The header doubles as the way to bring the toast back after its cross has hidden it.
            _subscriptions.push_back(header->onClick().Subscribe([this] { ShowToast(); }));
        }
        for (auto* booster : view->gameObject()->GetComponentsInChildren<VaneBoosterButton>(true)) {
            // The handler keeps a handle instead of the raw pointer, so that it can test whether
            // the button still exists when the click comes.
            Handle<VaneBoosterButton> alive(booster);
            _subscriptions.push_back(booster->onClick().Subscribe([alive] {
                VaneBoosterButton* live = alive.Get();
                // A booster without data has no amount to count from, so its click is ignored.
                if (!live || !live->GetData())
                    return;
                const int amount = live->GetData()->Amount;
                // Counts 3, 2, 1, 0 and then starts again at 3. The second argument below is true
                // only when the amount rises: 0 to 3 gives true, 3 to 2 gives false.
                const int next = amount > 0 ? amount - 1 : 3;
                live->UpdateAmount(next, next > amount);
            }));
        }
        for (auto* toggle : view->gameObject()->GetComponentsInChildren<VaneToggleButton>(true)) {
            Handle<VaneToggleButton> alive(toggle);
            _subscriptions.push_back(toggle->OnClickEvent().Subscribe([alive] {
                // Flips the state the button itself reports, so there is no second copy of it here
                // that could drift apart from the button.
                if (VaneToggleButton* live = alive.Get())
                    live->UpdateState(!live->State(), false);
            }));
        }
        // The toast is a component inside the window and not a window of its own, so this window
        // passes its subscribe and unsubscribe on to it.
        if (ToastController* toast = view->Toast.Get())
            toast->OnSubscribe();
    }
    void OnUnsubscribe() override {
        // Clearing the vector destroys the subscriptions, and with them goes the captured `this`
        // in the handlers.
        _subscriptions.clear();
        if (ToastController* toast = View()->Toast.Get())
            toast->OnUnsubscribe();
    }

private:
    // Once the first frame has laid the window out: the controls measure
    // their parents.
    void SetUp() {
        ControlsView* view = View();
        if (SegmentedControlsV2* segments = view->Segments.Get()) {
            // The second string is the badge's text: the first two segments have none, the third
            // shows "3".
            std::vector<SegmentedControlsSetupItemV2> items = {
                {Texts().Day, ""}, {Texts().Week, ""}, {Texts().AllTime, "3"}};
            Handle<SegmentedControlsV2> alive(segments);
            segments->Init(SegmentedControlsSetupV2(
                std::move(items),
                [alive](int index) {
                    // A click arrives as an index and goes back to the same control as the new
                    // selection. Without this call the callback would do nothing with the click.
                    if (SegmentedControlsV2* live = alive.Get())
                        live->SelectControl(index, true);
                },
                0, true));
        }
        if (TabBarController* bar = view->TabBar.Get()) {
            // The buttons and the selected tab are given before Show, so the bar has its content
            // when it appears.
            bar->SetButtons(Tabs, TabBarButtonType::Main);
            // The page has no content that depends on the tab, so both callbacks are empty.
            bar->Subscribe([](TabBarButtonType) {}, [] {});
            bar->Show();
        }
        using Layout = VaneBoosterButton::ButtonLayout;
        const auto& counts = Counts().Formatter;
        // Matched to the boosters by position, in the order the search finds them: the first gets
        // an amount of 3, the second 0, and the third the advert layout with a 3 to add.
        const VaneBoosterButton::Data data[] = {{Layout::Normal, true, 3, 0, counts},
                                                {Layout::Normal, true, 0, 0, counts},
                                                {Layout::AdBackground, false, 0, 3, counts}};
        std::size_t next = 0;
        // Enabling a kit button already initialised it without data, so
        // the data comes through SetData and the state through UpdateState.
        for (auto* booster : view->gameObject()->GetComponentsInChildren<VaneBoosterButton>(true)) {
            // A booster beyond the third gets no data, and its click handler then stops at the
            // GetData test. `next` moves on once per button filled.
            if (next < std::size(data))
                booster->SetData(data[next++]);
        }
        // Alternates from one toggle to the next, so the first starts on and the second off; a
        // third would start on again.
        bool on = true;
        for (auto* toggle : view->gameObject()->GetComponentsInChildren<VaneToggleButton>(true)) {
            toggle->Initialize(on);
            toggle->UpdateState(on, true);
            on = !on;
        }
        if (ToastController* toast = view->Toast.Get()) {
            // The texts and the hide callback go in before the first PlayShow. The callback leads
            // to HideToast, so hiding takes the same path whoever asks for it.
            toast->OnInit(ToastControllerSettings(
                Texts().ToastTitle, Texts().ToastText, [this] { HideToast(); }, true));
            toast->PlayShow({}, true);
        }
    }

    // Runs on each tap of the header and does not check whether the toast is already up; a
    // repeated tap simply calls PlayShow again.
    void ShowToast() {
        if (ToastController* toast = View()->Toast.Get())
            toast->PlayShow({}, true);
    }
    void HideToast() {
        if (ToastController* toast = View()->Toast.Get())
            toast->PlayHide({}, true);
    }

    // One entry per click handler: the two text buttons, the header, three boosters and two
    // toggles make 8 for the tree built below.
    std::vector<Base::Subscription> _subscriptions;
};

// A segmented control of three equal segments 36 high across the row.
SegmentedControlsV2* BuildSegments(Transform* parent) {
    // The offsets are taken from the parent's top corners: the row lies from 174 to 210 below the
    // top, 16 in from either side. The boosters start at 226, which leaves 16 between.
    RectTransform* rect = Box("Segments", parent, {0, 1}, {1, 1}, {16, -210}, {-16, -174});
    auto* control = rect->gameObject()->AddComponent<SegmentedControlsV2>();
    RectTransform* panel = Stretched("Panel", rect);
    Fill(panel, KitColor(Key::segmented_controls_bg), true);
    control->_root = panel->gameObject();
    // Starts with no width at the panel's left edge and over its full height. The left pivot makes
    // its position that of its left edge.
    RectTransform* marker = Box("Marker", panel, {0, 0}, {0, 1}, {0, 0}, {0, 0});
    marker->SetPivot({0, 0.5f});
    // The line is 3 high, 2 above the bottom, and stretches with the marker less 12 on either
    // side: under a marker 100 wide it is 76 wide.
    Fill(Box("Line", marker, {0, 0}, {1, 0}, {12, 2}, {-12, 5}), KitColor(Key::main_color), true);
    RectTransform* items = Stretched("Items", panel);
    RectTransform* separators = Stretched("Separators", panel);
    control->_selection = marker;
    control->_itemParent = items;
    control->_separatorParent = separators;

    GameObject* templates = GameObject::Create("Templates", rect);
    // Being inactive, this object keeps the item, the badge and the separator off the screen; the
    // control holds them only as templates.
    templates->SetActive(false);
    RectTransform* item = Box("Item", templates->transform(), {0, 0}, {0, 1}, {0, 0}, {100, 0});
    item->SetPivot({0, 0.5f});
    // Fully transparent: it gives the item a graphic over its whole area while the panel's colour
    // stays visible.
    Fill(item, Color(1, 1, 1, 0));
    auto* itemComponent = item->gameObject()->AddComponent<SegmentedControlsV2Item>();
    itemComponent->_button = item->gameObject()->AddComponent<Button>();
    itemComponent->_button->SetTransition(Selectable::Transition::None);
    // Two labels fill the same space, one for the selected look and one for the other. Both start
    // empty, as the words come with the items passed to Init.
    itemComponent->_selectedText = Label(Stretched("On", item), "", 15, Color::white());
    itemComponent->_deselectedText = Label(Stretched("Off", item), "", 15, Color::white());
    // Kept beside the item and not inside it, so an item without a badge text carries none from
    // the template. Anchored to its parent's right middle, the badge has its centre 14 inside that
    // edge and covers the strip from 4 to 24.
    RectTransform* badge =
        Placed("Badge", templates->transform(), {1, 0.5f}, {0.5f, 0.5f}, {-14, 0}, {20, 20});
    auto* badgeComponent = badge->gameObject()->AddComponent<SegmentedControlsV2Badge>();
    badgeComponent->_background = Fill(badge, Color::white(), true);
    badgeComponent->_text = Label(Stretched("Count", badge), "", 12, Color::white());
    itemComponent->_badgeTemplate = badgeComponent;
    itemComponent->_badgeParent = item;
    control->_itemTemplate = itemComponent;
    RectTransform* separator =
        Placed("Separator", templates->transform(), {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 20});
    control->_separatorTemplate = Fill(separator, Color::white());
    return control;
}

// The kit's booster button, 84 x 84, its pivot `x` from the row's centre.
void BuildBooster(Transform* parent, float x, float y, const std::string& caption) {
    RectTransform* root = Placed("Booster", parent, {0.5f, 1}, {0.5f, 1}, {x, y}, {84, 84});
    auto* button = root->gameObject()->AddComponent<VaneBoosterButton>();
    // The looks per state are listed in ColorsDescriptions below, so Selectable's own transition
    // is turned off.
    button->SetTransition(Selectable::Transition::None);
    button->Root = root;
    // All but the badge hangs under Body, which is the AnimationRect. The badge is a child of the
    // root, so a movement of Body does not carry it along.
    RectTransform* body = Stretched("Body", root);
    button->AnimationRect = body;
    // White is a starting value for this and the fills below; the theme keys for each state are in
    // ColorsDescriptions.
    button->Background = Fill(Stretched("Background", body), Color::white(), true);
    // Inset by 3 on each side: 78 x 78 inside the button's 84 x 84.
    button->BackgroundAd =
        Fill(Box("BackgroundAd", body, {0, 0}, {1, 1}, {3, 3}, {-3, -3}), Color::white(), true);
    // The caption sits on the icon, a pill in the accent colour.
    button->Icon = Fill(Placed("Icon", body, {0.5f, 0}, {0.5f, 0}, {0, 10}, {68, 28}), Color::white(), true);
    button->IconAd = Fill(Placed("IconAd", body, {0, 1}, {0, 1}, {10, -10}, {22, 16}), Color::white(), true);
    button->Text =
        Label(Placed("Caption", body, {0.5f, 0}, {0.5f, 0}, {0, 14}, {64, 20}), caption, 14, Color::white());
    RectTransform* badge = Placed("Badge", root, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {22, 22});
    button->BadgeRect = badge;
    button->BadgeBackground = Fill(badge, Color::white(), true);
    button->BadgeText =
        Label(Placed("Count", badge, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {16, 18}), "", 13, Color::white());
    // Has the same place and size as the count above, so that one number can give way to another
    // inside the badge.
    button->BadgeTextAnimation = Label(
        Placed("Incoming", badge, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {16, 18}), "", 13, Color::white());
    using State = VaneBoosterButton::ButtonState;
    // Each row goes by position: state, accent, background, text, badge text. The four colours
    // have one type, so two swapped keys still compile.
    button->ColorsDescriptions = {
        {State::Normal, Key::booster_button_accent_color, Key::booster_button_background_color,
         Key::booster_button_text, Key::booster_button_text_badge},
        {State::Pressed, Key::booster_button_pressed_accent_color,
         Key::booster_button_pressed_background_color, Key::booster_button_pressed_text,
         Key::booster_button_pressed_text_badge},
        {State::Disabled, Key::booster_button_disabled_accent_color,
         Key::booster_button_disabled_background_color, Key::booster_button_disabled_text,
         Key::booster_button_disabled_text_badge},
    };
}

// Built like the booster, with an animated Body and the badge on the root, but it has an outline
// and two fixed badge texts instead of a count.
void BuildToggle(Transform* parent, float x, float y, const std::string& caption) {
    RectTransform* root = Placed("Toggle", parent, {0.5f, 1}, {0.5f, 1}, {x, y}, {84, 84});
    auto* button = root->gameObject()->AddComponent<VaneToggleButton>();
    button->SetTransition(Selectable::Transition::None);
    button->Root = root;
    RectTransform* body = Stretched("Body", root);
    button->AnimationRect = body;
    // Reaches 3 beyond the button on each side, 90 x 90, so that a ring of it is left around the
    // 84 x 84 background made after it.
    button->BackgroundOutline =
        Fill(Box("Outline", body, {0, 0}, {1, 1}, {-3, -3}, {3, 3}), Color::white(), true);
    button->Background = Fill(Stretched("Background", body), Color::white(), true);
    // The caption sits on the background: dark while off, in the accent while on.
    button->Icon = Fill(Placed("Icon", body, {0.5f, 1}, {0.5f, 1}, {0, -14}, {30, 30}), Color::white(), true);
    button->Text =
        Label(Placed("Caption", body, {0.5f, 0}, {0.5f, 0}, {0, 12}, {64, 20}), caption, 14, Color::white());
    RectTransform* badge = Placed("Badge", root, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {22, 22});
    button->BadgeRect = badge;
    button->BadgeBackground = Fill(badge, Color::white(), true);
    // Both words are laid in the same spot of the badge, and which of them shows is up to the
    // button's state.
    button->BadgeTextOn = Label(Placed("On", badge, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {16, 18}), Texts().On,
                                12, Color::white());
    button->BadgeTextOff = Label(Placed("Off", badge, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {16, 18}),
                                 Texts().Off, 12, Color::white());
    using LayoutLook = VaneToggleButton::ButtonLayout;
    // Rows have one colour more than the booster's, and that last one is the same key in all
    // three. The text key is shared by Normal and Pressed, so pressing changes the other colours
    // but not that one.
    button->ColorsDescriptions = {
        {LayoutLook::Normal, Key::booster_button_accent_color, Key::booster_button_background_color,
         Key::segmented_controls_deselect_text, Key::booster_button_text_badge,
         Key::booster_button_disabled_accent_color},
        {LayoutLook::Pressed, Key::booster_button_pressed_accent_color,
         Key::booster_button_pressed_background_color, Key::segmented_controls_deselect_text,
         Key::booster_button_pressed_text_badge, Key::booster_button_disabled_accent_color},
        {LayoutLook::Disabled, Key::booster_button_disabled_accent_color,
         Key::booster_button_disabled_background_color, Key::booster_button_disabled_text,
         Key::booster_button_disabled_text_badge, Key::booster_button_disabled_accent_color},
    };
}

GameObject* BuildControls(Transform* parent, const ToastCardTemplate::Sprites& toastSprites) {
    auto* view = ViewRoot<ControlsView>("Controls", parent);
    RectTransform* content = Stretched("Content", view->transform());
    Fill(content, CommonColor("Background"));
    RectTransform* header = Box("Header", content, {0, 1}, {1, 1}, {0, -56}, {0, 0});
    Fill(header, CommonColor("MainColor"));
    Label(Stretched("Title", header), Texts().Title, 22, Color::white());
    view->Header = header->gameObject()->AddComponent<Button>();
    view->Header->SetTransition(Selectable::Transition::None);
    view->Segments = BuildSegments(content);
    // Centres 100 apart with buttons 84 wide leave gaps of 16. The boosters end at 226 + 84 = 310
    // and the toggles start at 326, again 16 apart, and end at 410, above the first text button at
    // 430.
    BuildBooster(content, -100, -226, Texts().Hint);
    BuildBooster(content, 0, -226, Texts().Undo);
    BuildBooster(content, 100, -226, Texts().Shuffle);
    BuildToggle(content, -50, -326, Texts().Sound);
    BuildToggle(content, 50, -326, Texts().Music);
    view->OpenSheet = TextButton(content, Texts().OpenSheet, -430, CommonColor("VaneGreen"));
    view->PushWindow = TextButton(content, Texts().PushWindow, -484, CommonColor("VaneIndigo"));
    view->TabBar = BuildTabBar(content, {{TabBarButtonType::Main, Texts().Main, {}},
                                         {TabBarButtonType::DailyChallenge, Texts().Daily, {}},
                                         {TabBarButtonType::Statistic, Texts().Statistic, {}},
                                         {TabBarButtonType::Me, Texts().Me, {}}});
    // The kit's card, resting under the header.
    view->Toast = ToastCardTemplate::Build(content, toastSprites);
    view->Toast->gameObject()->rectTransform()->SetAnchoredPosition({0, -64});
    // Darkened while another window slides over it.
    auto* behaviour = view->gameObject()->AddComponent<TransitionWindowBehaviour>();
    behaviour->_contentRect = content;
    // A child of the view and not of the content, so it does not move along when the content rect
    // is moved.
    behaviour->_contentBlackout = Fill(Stretched("Blackout", view->transform()), Color(0, 0, 0, 0.35f));
    // Left active, it would darken the page from the start.
    behaviour->_contentBlackout->gameObject()->SetActive(false);
    return view->gameObject();
}

GameObject* BuildSheet(Transform* parent) {
    auto* view = ViewRoot<SheetView>("Sheet", parent);
    auto* sheet = view->gameObject()->AddComponent<ModalWindowBehaviour>();
    // The dim layer is the card's sibling, so it stays in place while the card moves.
    sheet->_background = Fill(Stretched("Dim", view->transform()), Color(0, 0, 0, 0.45f));
    RectTransform* card = Box("Card", view->transform(), {0, 0}, {1, 0}, {0, 0}, {0, 300});
    // With the pivot at the bottom centre, the card's position is that of its lower edge, the edge
    // that rests on the bottom of the screen.
    card->SetPivot({0.5f, 0});
    Fill(card, CommonColor("Background2"), true);
    sheet->_contentRect = card;
    Label(Box("Title", card, {0, 1}, {1, 1}, {0, -70}, {0, -20}), Texts().SheetTitle, 22,
          CommonColor("Label"));
    view->Close = TextButton(card, Texts().Close, -150, CommonColor("VaneRed"));
    RectTransform* full = Stretched("FullBlackout", card);
    sheet->_fullBlackout = full->gameObject()->AddComponent<CanvasGroup>();
    Fill(full, KitColor(Key::modal_blackout_full));
    RectTransform* dim = Stretched("ContentBlackout", card);
    sheet->_contentBlackout = dim->gameObject()->AddComponent<CanvasGroup>();
    Fill(dim, KitColor(Key::modal_blackout_content));
    // Both layers cover the whole card, its close button included. At alpha 0 they can't be seen,
    // and with raycasts off they let taps through to the button beneath.
    for (CanvasGroup* group : {sheet->_fullBlackout.Get(), sheet->_contentBlackout.Get()}) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
    return view->gameObject();
}

GameObject* BuildPushed(Transform* parent) {
    auto* view = ViewRoot<CloseView>("Pushed", parent);
    RectTransform* content = Stretched("Content", view->transform());
    Fill(content, CommonColor("Background2"));
    RectTransform* header = Box("Header", content, {0, 1}, {1, 1}, {0, -56}, {0, 0});
    Fill(header, CommonColor("VaneOrange"));
    Label(Stretched("Title", header), Texts().PushedTitle, 22, Color::white());
    view->Close = TextButton(content, Texts().Back, -200, CommonColor("MainColor"));
    auto* behaviour = view->gameObject()->AddComponent<TransitionWindowBehaviour>();
    behaviour->_contentRect = content;
    // As on the Controls view, the blackout lies beside the content and starts inactive.
    behaviour->_contentBlackout = Fill(Stretched("Blackout", view->transform()), Color(0, 0, 0, 0.35f));
    behaviour->_contentBlackout->gameObject()->SetActive(false);
    return view->gameObject();
}

} // namespace

ControlsPage BuildControlsPage(const Localization::LocalizationControllerBase& localization,
                               const std::filesystem::path& assets) {
    const auto text = [&](const char* key) { return PageText(localization, key); };
    // The order is that of the fields in PageTexts, 23 in all. A key left out at the end would
    // leave the last fields empty without a compile error.
    Texts() = {text("gallery_controls_title"),
               text("gallery_segment_day"),
               text("gallery_segment_week"),
               text("gallery_segment_all"),
               text("gallery_booster_hint"),
               text("gallery_booster_undo"),
               text("gallery_booster_shuffle"),
               text("gallery_toggle_sound"),
               text("gallery_toggle_music"),
               text("gallery_toggle_on"),
               text("gallery_toggle_off"),
               text("gallery_open_sheet"),
               text("gallery_push_window"),
               text("gallery_toast_title"),
               text("gallery_toast_text"),
               text("gallery_sheet_title"),
               text("gallery_close"),
               text("gallery_pushed_title"),
               text("gallery_back"),
               text("gallery_tab_main"),
               text("gallery_tab_daily"),
               text("gallery_tab_statistic"),
               text("gallery_tab_me")};
    // shared_from_this needs the controller to be owned by a shared_ptr already; otherwise it
    // throws std::bad_weak_ptr.
    Counts().Formatter = std::make_shared<AmountFormatter>(localization.shared_from_this());
    // The sprites are loaded once, here in the capture, and not each time the template is built.
    // The builder keeps them, so it does not need `assets` later.
    TemplateRegistry::Register<ControlsView>(
        "gallery.controls.Controls", [toastSprites = ToastCardTemplate::LoadSprites(assets)](
                                         Transform* parent) { return BuildControls(parent, toastSprites); });
    TemplateRegistry::Register<SheetView>("gallery.controls.Sheet", BuildSheet);
    TemplateRegistry::Register<CloseView>("gallery.controls.Pushed", BuildPushed);
    // These names have to match the three registered above, letter for letter.
    WindowsManager* manager = StartWindowsManager(
        "ControlsPage", {"gallery.controls.Controls", "gallery.controls.Sheet", "gallery.controls.Pushed"});
    // The window has to be open before the searches below, since the controls they look for are
    // part of its tree.
    manager->Open<ControlsWindow>();
    GameObject* root = manager->gameObject();

    // Plain pointers into the manager's tree: the page owns none of them, and they are of use only
    // as long as that tree exists.
    ControlsPage page;
    page.Root = root;
    page.Manager = manager;
    page.Segments = root->GetComponentInChildren<SegmentedControlsV2>();
    page.TabBar = root->GetComponentInChildren<TabBarController>();
    page.Toast = root->GetComponentInChildren<ToastController>(true);
    // The boosters and toggles are collected here, but their data and states come only when SetUp
    // runs after the first layout.
    for (auto* booster : root->GetComponentsInChildren<VaneBoosterButton>())
        page.Boosters.push_back(booster);
    for (auto* toggle : root->GetComponentsInChildren<VaneToggleButton>())
        page.Toggles.push_back(toggle);
    return page;
}

} // namespace Corvane::Gallery
