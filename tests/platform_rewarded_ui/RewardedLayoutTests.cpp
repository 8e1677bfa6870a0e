/*
 * Checks the size, place and timing of the rewarded popup at two levels. The width and height
 * tests put a bare configurator over hand-made rects and read the panel back at once. The others
 * open a real popup through the manager, drain the pending work and then look inside the window.
 * The animation tests advance the harness by exact times, so the order and length of their steps
 * are part of what they expect. The last test builds the wrapper itself and follows its callbacks
 * through an early close, a full view and a missing key.
 */
#include "RewardedPopupFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"
#include "platform/ui/rewarded/RewardedMask.h"
#include "platform/ui/rewarded/RewardedPopupAnimation.h"
#include "platform/ui/rewarded/RewardedPopupContents.h"
#include "platform/ui/rewarded/RewardedUiConfigurator.h"
#include "platform/ui/rewarded/RewardedWrapper.h"
#include "session/api/l10n/IPlaybackController.h"

#include <gtest/gtest.h>

namespace Corvane::Platform::Testing {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Strings = std::vector<std::string>;

// A content of a fixed height, for the configurator alone.
class FixedContent final : public RewardedPopupContentBase {
public:
    // Empty, so in these tests the panel's height depends on the content only through Height.
    void ConfigureUi() override {}
    float GetHeight() const override { return Height; }
    float Height = 100;
};

// The configurator over a root of the given width, with three button slots.
struct Sheet {
    // These pointers own nothing and the struct has no destructor. A test destroys root when it is
    // done, and the panel, the slots and any content under it go too.
    GameObject* root;
    RewardedUiConfigurator* configurator;
    RectTransform* panel;

    explicit Sheet(Engine::Transform* parent, float width) {
        root = GameObject::Create("Root", parent);
        // With both anchors in one point the size delta is the size itself, so the root is exactly
        // `width` wide whatever canvas it sits on.
        root->rectTransform()->SetAnchorMin({0.5f, 0.5f});
        root->rectTransform()->SetAnchorMax({0.5f, 0.5f});
        root->rectTransform()->SetSizeDelta({width, 600});
        GameObject* panelObject = GameObject::Create("Panel", root->transform());
        panel = panelObject->rectTransform();
        configurator = root->AddComponent<RewardedUiConfigurator>();
        configurator->_rootRectTransform = root->rectTransform();
        configurator->_contentRectTransform = panel;
        // The order matters: slot 0 is the special button's, and without a special button the
        // first one in use is slot 1.
        for (int i = 0; i < 3; ++i) {
            configurator->_buttonsRectTransforms.emplace_back(
                GameObject::Create("Slot", panelObject->transform())->rectTransform());
        }
    }
};

TEST_F(RewardedPopupTest, ThePanelWidthFollowsTheRootUpTo327) {
    // The panel is 32 narrower than the root: 340 gives 308. At 359 it reaches 327 exactly, and
    // 400 stays there instead of giving 368.
    for (const auto& [root, panel] :
         std::vector<std::pair<float, float>>{{340, 308}, {359, 327}, {400, 327}}) {
        Sheet sheet(windows->transform(), root);
        sheet.configurator->ConfigureWidth(false);
        EXPECT_FLOAT_EQ(sheet.panel->rect().width, panel) << root;
        Engine::Object::DestroyImmediate(sheet.root);
    }
}

struct HeightCase {
    const char* name;
    bool special;
    bool titleEnabled;
    bool bottom;
    // Written as a sum in the cases so that each part can be seen. The first is 16 at the edge, 60
    // for the title (its least height 28 plus 32), 100 of content, two slots of 50 and one gap of
    // 10, in all 286. The bottom sheet has 30 in place of 16 and a single slot, so 240.
    float height;
};

TEST_F(RewardedPopupTest, ThePanelHeightCountsTitleContentAndButtons) {
    // Content 100, a title whose text wants 20 (the least is 28).
    const HeightCase cases[] = {
        {"centred, no special: two slots", false, true, false, 16 + (32 + 28) + 100 + 2 * 50 + 10},
        {"centred with special: three", true, true, false, 16 + (32 + 28) + 100 + 3 * 50 + 2 * 10},
        {"bottom sheet: one fewer", false, true, true, 30 + (32 + 28) + 100 + 1 * 50},
        {"a disabled title takes nothing", false, false, false, 16 + 100 + 2 * 50 + 10},
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet sheet(windows->transform(), 375);
        auto* content = GameObject::Create("Content", sheet.panel)->AddComponent<FixedContent>();
        sheet.configurator->ConfigureHeight(content, c.special, 20, c.titleEnabled, c.bottom);
        EXPECT_FLOAT_EQ(sheet.panel->rect().height, c.height);
        // Positions go down from the panel's top as negative y: the content starts right below the
        // title's 60, or at the top when there is no title.
        EXPECT_FLOAT_EQ(content->Rt()->anchoredPosition().y, c.titleEnabled ? -60.f : 0.f);
        const float firstSlot =
            sheet.configurator->_buttonsRectTransforms[c.special ? 0 : 1].Get()->anchoredPosition().y;
        // The first used slot follows the content without a gap, at -160 with a title and -100
        // without.
        EXPECT_FLOAT_EQ(firstSlot, -((c.titleEnabled ? 60.f : 0.f) + 100));
        Engine::Object::DestroyImmediate(sheet.root);
    }
}

TEST_F(RewardedPopupTest, TheNoAdvertContentIs134HighAndAOnePartCompositeUsesThatPartsOffsets) {
    Start({PopupItem(false)});
    Request();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FLOAT_EQ(Popup()->Content()->GetHeight(), 134);
    PressCancel();
    // Gives the closed popup time to go, so that Popup() below means the one opened by the second
    // request.
    Seconds(0.5f);

    RewardedItem textOnly = PopupItem(true);
    textOnly.IsGraphicPopup = false;
    // The new settings go to the running manager, so the second item is shown without another
    // Start.
    manager->SetSettings(RewardedManagerSettings(7, {textOnly}));
    Request();
    auto* composite = dynamic_cast<RewardedPopupContentComposite*>(Popup()->Content());
    ASSERT_NE(composite, nullptr);
    auto* part = Popup()->gameObject()->GetComponentInChildren<RewardedPopupContentPartText>();
    ASSERT_NE(part, nullptr);
    EXPECT_FLOAT_EQ(composite->GetHeight(), 24 + part->GetHeight() + 32) << "its own top and bottom, no gap";
    EXPECT_FLOAT_EQ(part->Rt()->anchoredPosition().y, -24);
}

TEST_F(RewardedPopupTest, ABottomSheetWithoutTargetShowsTheHalvesAndRisesIntoPlace) {
    RewardedItem item = PopupItem(true);
    item.IsBottomPopup = true;
    Start({item});
    manager->GetReward("k", Recorder());
    Drain();
    auto* mask = Popup()->_mask.Get();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->_maskImagePart.Get()->gameObject()->activeSelf()) << "enabled for a bottom sheet";
    // One half begins at mid-height and the other ends there, so together they meet in the middle
    // and leave no hole for a target.
    EXPECT_EQ(mask->_topPart.Get()->anchorMin(), (Engine::Vector2{0, 0.5f}));
    EXPECT_EQ(mask->_bottomPart.Get()->anchorMax(), (Engine::Vector2{1, 0.5f}));
    RectTransform* panel = Popup()->_animation.Get()->_contentRt.Get();
    // A frame of a millisecond shows the starting pose, with the panel's y at minus half its
    // height. The tolerance of 2 covers what it has already risen.
    harness.Step(1, 0.001f);
    EXPECT_NEAR(panel->anchoredPosition().y, -panel->rect().height / 2, 2);
    Seconds(0.5f);
    const float safeBottom =
        Utils::ScreenUtils::ScaledSafeArea(*Popup()->gameObject()->rectTransform()).yMin();
    EXPECT_NEAR(panel->anchoredPosition().y, safeBottom + 4, 0.01) << "the safe area's bottom + 4";
    EXPECT_TRUE(Popup()->CancelButton() == Popup()->_cancelButtonBottom.Get()) << "the window's own cross";
}

TEST_F(RewardedPopupTest, TheCentredShowFadesAndGrowsAndTheHideTakesThePopupAway) {
    Start({PopupItem(true)});
    manager->GetReward("k", Recorder());
    Drain();
    RewardedPopupAnimation* animation = Popup()->_animation.Get();
    Engine::CanvasGroup* background = animation->_background.Get();
    Engine::CanvasGroup* content = animation->_content.Get();
    RectTransform* panel = animation->_contentRt.Get();
    // This millisecond also pushes the later sums just past the limits: 0.301 s when the
    // background must be full and 0.401 s when the panel must be. Steps of 0.1 alone could end
    // slightly short through rounding.
    harness.Step(1, 0.001f);
    EXPECT_NEAR(panel->localScale().x, 0.785f, 0.01f);
    EXPECT_NEAR(background->alpha(), 0, 0.02f);
    harness.Step(3, 0.1f);
    EXPECT_NEAR(background->alpha(), 1, 0.001f) << "the background in 0.3 s";
    harness.Step(1, 0.1f);
    EXPECT_NEAR(panel->localScale().x, 1, 0.001f) << "the panel in 0.4 s";
    // The handle turns false when its object is destroyed, while the plain pointer would be left
    // dangling, so the checks near the end of the hide go through the handle.
    const Engine::Handle<Engine::CanvasGroup> contentHandle(content);
    // Invoked directly on the button, so no frame passes before the steps that measure the hide:
    // 0.1, 0.15 and 0.2 s.
    Popup()->CancelButton()->_button.Get()->onClick().Invoke();
    harness.Step(1, 0.1f);
    EXPECT_LT(content->alpha(), 1);
    EXPECT_LT(panel->localScale().x, 1);
    harness.Step(1, 0.05f);
    ASSERT_TRUE(contentHandle) << "still hiding at 0.15 s";
    EXPECT_LT(contentHandle.Get()->alpha(), 1);
    harness.Step(1, 0.05f);
    // The closed popup is not kept: it goes with the hide's end, so the
    // panel is never seen in its hidden pose again.
    EXPECT_FALSE(contentHandle) << "gone after the 0.2 s hide";
}

TEST_F(RewardedPopupTest, TheSpinnerPassesMinus180AtHalfItsCycle) {
    GameObject* spinner = GameObject::Create("Spinner", windows->transform());
    // Inactive while the component is added, so its cycle time is set before it first runs.
    spinner->SetActive(false);
    spinner->AddComponent<RotationObject>()->_cycleTime = 1;
    spinner->SetActive(true);
    harness.Step(5, 0.1f);
    // Half a turn either way reads as 180 here, so -180 is checked as 180.
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 180, 0.5f);
    harness.Step(5, 0.1f);
    EXPECT_NEAR(std::fmod(spinner->transform()->localEulerAngles().z + 360, 360), 0, 0.5f);
}

// Records the sounds the wrapper plays.
class RecordingSounds final : public Tallyrun::Sound::IPlaybackController {
public:
    // Stores its own string, because a string_view may not outlive the call.
    void PlaySound(std::string_view id, float) override { Played.emplace_back(id); }
    Strings Played;
};

TEST_F(RewardedPopupTest, TheWrappersDefaultCallbackAndClickSound) {
    ready = true;
    fill = true;
    auto wrapper = std::make_shared<RewardedWrapper>(
        std::shared_ptr<IAdsManager>(ads), RewardedManagerSettings(7, {PopupItem(true)}), nullptr, nullptr);
    wrapper->InitializeRewardedManager(nullptr);
    wrapper->UiAdapter().SetWindows([this]() -> VaneUI::IWindowsManager* { return windows; });
    auto sounds = std::make_shared<RecordingSounds>();
    wrapper->SetSounds(sounds);
    // Start is not called in this test, so the fixture's manager is taken from the wrapper, after
    // the wrapper has initialised it.
    manager = wrapper->Manager();
    Strings done;
    const auto ask = [&] {
        wrapper->GetReward(
            "k", [&](bool granted) { done.push_back(granted ? "done true" : "done false"); },
            [&] { done.push_back("completed"); }, [&] { done.push_back("error"); });
        Drain();
        Seconds(0.5f);
    };
    // First round: the advert closes without a "completed" state, the popup stays until it is
    // cancelled, and the callback gets false. The two presses, advert and cancel, make the two
    // sounds.
    ask();
    PressAdvert();
    State("shown");
    State("closed");
    PressCancel();
    Seconds(0.5f);
    EXPECT_EQ(done, Strings{"done false"}) << "closed early";
    EXPECT_EQ(sounds->Played, (Strings{"UIMainButtonsPressed", "UIMainButtonsPressed"})) << "one per press";
    done.clear();
    ask();
    PressAdvert();
    State("shown");
    // Reported before "closed", this is what turns the result into true, and no cancel is needed.
    State("completed");
    State("closed");
    Seconds(0.5f);
    EXPECT_EQ(done, (Strings{"completed", "done true"}));
    done.clear();
    wrapper->GetReward(
        "nope", [&](bool) { done.push_back("done"); }, {}, [&] { done.push_back("error"); });
    // Checked with no Drain in between, so the error has to arrive before GetReward returns.
    EXPECT_EQ(done, Strings{"error"}) << "a missing key runs onError and never onDone";
}

} // namespace
} // namespace Corvane::Platform::Testing
