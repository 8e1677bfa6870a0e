/*
 * Checks the parts a banner is built from: its id, the view with its button, the holder around the
 * view, and the themed background. The fixture puts a counting view and a button on one object,
 * and tests call them directly or send pointer events to the button. Much of what is checked is
 * that a repeated or late call has no second effect. The holder tests destroy view and holder in
 * either order, since each must cope with the other going first.
 */
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "l10n_themes/ThemeFixtures.h"
#include "ui/elements/UIGradient.h"
#include "ui/windows/widgets/banners/BannerBackgrounds.h"
#include "ui/windows/widgets/banners/VaneBannerButton.h"
#include "ui/windows/widgets/banners/VaneBannerHolder.h"
#include "ui/windows/widgets/banners/VaneBannerView.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Corvane::VaneUI::Banners {
namespace {

TEST(VaneBannerIdTests, ReadsAndComparesItsNumbers) {
    const VaneBannerId id{1, 2, 3};
    EXPECT_EQ(id.ToString(), "System: 1, Subsystem: 2, Item: 3");
    EXPECT_EQ(id, (VaneBannerId{1, 2, 3}));
    // Equal ids must hash alike, or a hash map keyed by id would miss its entries.
    EXPECT_EQ(std::hash<VaneBannerId>{}(id), std::hash<VaneBannerId>{}(VaneBannerId{1, 2, 3}));
    EXPECT_NE(id, (VaneBannerId{1, 2, 4}));
}

// A view that counts its hooks.
class CountingView final : public VaneBannerView {
public:
    static void DescribeCopy(Engine::CopyDescription<CountingView>& d) { d.Base<VaneBannerView>(); }
    int Initialized = 0, Shown = 0, FocusChanges = 0;

protected:
    // Counts first and then runs the base hook, so the view still behaves as a plain banner view.
    void OnInitialize(const std::shared_ptr<BannerData>& data) override {
        ++Initialized;
        VaneBannerView::OnInitialize(data);
    }
    void OnShow() override {
        ++Shown;
        VaneBannerView::OnShow();
    }
    // The base hook is not called here; a focus change is counted and nothing more.
    void OnFocusChanged(bool) override { ++FocusChanges; }
};

class BannerKit : public ::testing::Test {
protected:
    BannerKit() {
        _scene = Engine::GameObject::Create("Scene");
        auto* viewObject = Engine::GameObject::Create("Banner", _scene->transform());
        view = viewObject->AddComponent<CountingView>();
        button = viewObject->AddComponent<VaneBannerButton>();
        // View and button are joined by hand, since no prefab does it here. Without this the view
        // would have no button to listen to.
        view->BannerButton = button;
    }
    // Objects that tests create under the scene go with it, so they need no clean-up of their own.
    ~BannerKit() override { Engine::Object::DestroyImmediate(_scene); }
    static std::shared_ptr<BannerData> Data(bool shownBefore = false) {
        return std::make_shared<BannerData>(1, shownBefore, VaneBannerId{1, 2, 3}, 0);
    }
    // Calls the button's handler directly, so no frame, raycast or screen position is involved.
    void Press() {
        Engine::PointerEventData e;
        button->OnPointerDown(e);
    }
    void Release() {
        Engine::PointerEventData e;
        button->OnPointerUp(e);
    }

    Engine::HeadlessHarness harness;
    CountingView* view = nullptr;
    VaneBannerButton* button = nullptr;
    Engine::GameObject* _scene = nullptr;
};

TEST_F(BannerKit, SecondInitializeKeepsTheFirstDataAndActions) {
    int firstDowns = 0, secondDowns = 0;
    // The first data says it was shown before and the second does not. IsFirstShow therefore tells
    // which of the two the view kept.
    const auto first = Data(true);
    view->Initialize(first, [&](std::function<void()>) { ++firstDowns; }, {});
    view->Initialize(Data(false), [&](std::function<void()>) { ++secondDowns; }, {});
    // Compares shared pointers, so it must be the same object and not merely equal data.
    EXPECT_EQ(view->Data(), first);
    EXPECT_EQ(view->Initialized, 1);
    EXPECT_FALSE(view->IsFirstShow());
    view->Subscribe();
    Press();
    EXPECT_EQ(firstDowns, 1);
    EXPECT_EQ(secondDowns, 0);
}

TEST_F(BannerKit, APressAnimatesOnceUntilReleased) {
    int downs = 0, ups = 0;
    std::function<void()> complete;
    view->Initialize(
        Data(),
        [&](std::function<void()> done) {
            ++downs;
            complete = std::move(done);
        },
        [&](std::function<void()> done) {
            ++ups;
            // The release action is handed an empty completion, so an action must test it before
            // calling it.
            EXPECT_FALSE(done);
        });
    // Released before the view listens at all. The release after subscribing has no press before
    // it, and neither may run the release action.
    Release();
    view->Subscribe();
    view->Subscribe();
    Release();
    EXPECT_EQ(ups, 0) << "a release without a press animation does nothing";
    Press();
    // The second press falls into the running animation and must not start another.
    Press();
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(view->IsAnimated());
    Release();
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(view->IsAnimated());
    ASSERT_TRUE(complete);
    // The press animation reports its end after the finger has gone, and that must not count as a
    // click.
    complete();
    EXPECT_FALSE(view->Clicked());
    view->Unsubscribe();
    Press();
    EXPECT_EQ(downs, 1) << "unsubscribed";
}

TEST_F(BannerKit, RepeatedCallsThatChangeNothingAreIgnored) {
    // Empty actions are accepted for a view that does not animate presses.
    view->Initialize(Data(), {}, {});
    view->SetIsFocus(true);
    view->SetIsFocus(true);
    EXPECT_EQ(view->FocusChanges, 1);
    view->Show();
    view->Show();
    EXPECT_EQ(view->Shown, 1);
    // Hiding is a real change, so the next Show runs the hook again and the count goes from 1 to
    // 2.
    view->Hide();
    view->Show();
    EXPECT_EQ(view->Shown, 2);
}

TEST_F(BannerKit, DestroyingTheViewDestroysItsHolder) {
    auto* holderObject = Engine::GameObject::Create("Holder", _scene->transform());
    auto* holder = holderObject->AddComponent<VaneBannerHolder>();
    // The holder's own rect is set by hand before Initialize, as a prefab would have it set.
    holder->_selfRt = holderObject->rectTransform();
    // The view becomes a child of the holder. Destroying a child does not by itself remove its
    // parent, so the holder has to react to the view's end.
    view->transform()->SetParent(holderObject->transform());
    holder->Initialize(view);
    EXPECT_TRUE(holder->IsViewCreated());
    int reported = 0;
    auto subscription = holder->OnBeforeDestroy().Subscribe([&](IBannerHolder&) { ++reported; });
    // A handle reads as null once its object is destroyed, where the raw pointer would dangle.
    const Engine::Handle<VaneBannerHolder> handle(holder);
    Engine::Object::Destroy(view->gameObject());
    // Destroy takes effect with the frame, unlike DestroyImmediate, so one step is needed before
    // checking.
    harness.Step();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(reported, 1);
}

TEST_F(BannerKit, AHolderDestroyedFirstLetsGoOfItsView) {
    auto* holderObject = Engine::GameObject::Create("Holder", _scene->transform());
    auto* holder = holderObject->AddComponent<VaneBannerHolder>();
    holder->_selfRt = holderObject->rectTransform();
    // Taken as a base value, since the view may have listeners of its own. The holder must add one
    // and take that one away again.
    const std::size_t before = view->OnBeforeDestroy().Count();
    holder->Initialize(view);
    EXPECT_EQ(view->OnBeforeDestroy().Count(), before + 1);
    const auto animations = holder->Animations();
    // The view was left under the scene rather than the holder, so it survives this and can show
    // whether the holder's listener is gone.
    Engine::Object::DestroyImmediate(holderObject);
    EXPECT_EQ(view->OnBeforeDestroy().Count(), before);
    ASSERT_NE(animations, nullptr);
    // The view goes later without reaching the holder.
    Engine::Object::DestroyImmediate(view->gameObject());
}

// Theme 0 defines both colours and theme 1 just the top one, so a switch to theme 1 tests a direct
// hit and a fallback together.
TEST(BannerBackgrounds, ThemeChangeRecoloursThemedAndGradientBackgrounds) {
    Engine::HeadlessHarness harness;
    auto catalog = Localization::Testing::TwoThemes();
    catalog->Themes[0]->CommonColors.push_back({"BannerTop", Localization::Testing::Red});
    catalog->Themes[0]->CommonColors.push_back({"BannerDown", Localization::Testing::Blue});
    catalog->Themes[1]->CommonColors.push_back({"BannerTop", Localization::Testing::Green});
    Localization::Testing::SavedPreferences preferences;
    const auto manager = Localization::Testing::StartManager(preferences.Provider, catalog);

    auto* object = Engine::GameObject::Create("Background");
    object->AddComponent<Engine::Image>();
    auto* gradient = object->AddComponent<UiElements::UIGradient>();
    auto* background = object->AddComponent<GradientBannerBackground>();
    background->_gradient = gradient;
    background->_topColorKey = "BannerTop";
    background->_downColorKey = "BannerDown";
    background->Init();
    // The one explicit call. The later colour changes must come from the theme switch alone.
    background->ApplyBackground();
    EXPECT_EQ(gradient->m_color1, Localization::Testing::Red);
    EXPECT_EQ(gradient->m_color2, Localization::Testing::Blue);
    // Dark has its own top colour and the light one's bottom (the default theme's).
    Localization::ThemeManager::SetThemeStatic(1);
    EXPECT_EQ(gradient->m_color1, Localization::Testing::Green);
    EXPECT_EQ(gradient->m_color2, Localization::Testing::Blue);
    // A key the themes lack leaves both colours.
    background->_downColorKey = "Missing";
    Localization::ThemeManager::SetThemeStatic(0);
    // Theme 0 has a red top, so a top that is still green shows that one missing key holds back
    // both colours.
    EXPECT_EQ(gradient->m_color1, Localization::Testing::Green);
    Engine::Object::DestroyImmediate(object);
}

} // namespace
} // namespace Corvane::VaneUI::Banners
