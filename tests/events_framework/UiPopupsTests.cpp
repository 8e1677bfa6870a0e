/*
 * Exercises the pieces the event popups share: the show and hide animation, the choice between
 * animated and instant showing, the width rule, the background painter and the table of popup ids.
 * The tests build small object trees by hand, fill the components' fields directly and read the
 * results back from colours, rects and scales. In the animation test time moves by StepFrames, a
 * frame count times a step length, so each check sits at a known sum of steps. The id table at the
 * end needs no engine host and runs without the fixture.
 */
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/tween/Ease.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/ui/popups/CommonEventCorePopupVcBase.h"
#include "events/framework/ui/popups/CommonEventsPopupBackgroundController.h"
#include "events/framework/ui/popups/CommonPopupScaler.h"
#include "events/framework/ui/themes/IFastThemesAccess.h"
#include "events/framework/ui/windows/EventsUiWindows.h"
#include "fakes/FakeSupportDesk.h"
#include "ui/elements/UIGradient.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Engine::GameObject;

class EventPopupsTest : public ::testing::Test {
protected:
    // A member, so the host exists before a test body creates its first GameObject and lasts until
    // the body has ended.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 700, 160)};
};

// Builds the smallest popup the animation can drive: a backdrop image and a body with a canvas
// group. It holds plain pointers to components that live on with the root, so a temporary Animated
// will do when just its animation is wanted.
struct Animated {
    explicit Animated(GameObject* root) {
        animation = root->AddComponent<CommonEventCorePopupVcAnimation>();
        back = GameObject::Create("Back", root->transform())->AddComponent<Engine::Image>();
        // An alpha other than 1 lets the tests tell a restored backdrop from one merely set to
        // full opacity.
        back->SetColor({0, 0, 0, 0.6f});
        content = GameObject::Create("Body", root->transform())->AddComponent<Engine::CanvasGroup>();
        animation->_back = back;
        animation->_content = content;
    }
    CommonEventCorePopupVcAnimation* animation;
    Engine::Image* back;
    Engine::CanvasGroup* content;
};

TEST_F(EventPopupsTest, TheShowFadesAndGrowsTheHideShrinksAndPutsTheLookBackFirst) {
    Animated popup(GameObject::Create("Popup"));
    std::vector<std::string> log;
    popup.animation->PlayShow(
        [&] {
            log.push_back("show logic");
            // The starting look must be in place before the show logic runs, or the popup could
            // appear at full size before it starts to grow.
            EXPECT_FLOAT_EQ(popup.back->color().a, 0);
            EXPECT_FLOAT_EQ(popup.content->alpha(), 0);
            EXPECT_FLOAT_EQ(popup.content->transform()->localScale().x, 0.785f);
        },
        [&] { log.push_back("shown"); });
    // No frame has been stepped yet, so this proves that PlayShow calls the show logic itself,
    // before it returns.
    EXPECT_EQ(log, std::vector<std::string>{"show logic"});
    // A frame of zero length adds nothing to the elapsed time, so the sums below count from 0.
    host.StepFrames(1, 0.0f);
    host.StepFrames(15, 0.01f); // 0.15 s
    // 0.15 s is half of the backdrop's 0.3 s. InOutCirc gives 0.5 at its midpoint, so the alpha
    // should be near 0.6 * 0.5 = 0.3.
    EXPECT_NEAR(popup.back->color().a, 0.6f * Engine::Eases::Evaluate(Engine::Ease::InOutCirc, 0.5f), 0.02f);
    host.StepFrames(15, 0.01f); // 0.3 s: the backdrop is back
    EXPECT_NEAR(popup.back->color().a, 0.6f, 0.001f);
    EXPECT_TRUE(log.size() == 1) << "the body takes 0.4 s";
    // One step more than the 10 still due: 41 steps make 0.41 s, so rounding in the added steps
    // can't leave the 0.4 s tween just short of its end.
    host.StepFrames(11, 0.01f);
    EXPECT_EQ(log.back(), "shown");
    EXPECT_FLOAT_EQ(popup.content->alpha(), 1);
    EXPECT_FLOAT_EQ(popup.content->transform()->localScale().x, 1);

    popup.animation->PlayHide(
        [&] {
            log.push_back("hide logic");
            EXPECT_FLOAT_EQ(popup.back->color().a, 0.6f) << "restored before the hide logic";
            EXPECT_FLOAT_EQ(popup.content->alpha(), 1);
            EXPECT_FLOAT_EQ(popup.content->transform()->localScale().x, 1);
        },
        [&] { log.push_back("hidden"); });
    host.StepFrames(1, 0.0f);
    host.StepFrames(10, 0.01f);
    // After 0.1 s the scale must lie between the full 1 and the small 0.785, which shows a shrink
    // under way rather than a jump.
    EXPECT_LT(popup.content->transform()->localScale().x, 0.95f);
    EXPECT_GT(popup.content->transform()->localScale().x, 0.785f);
    host.StepFrames(11, 0.01f);
    // Comparing the whole log checks the order and also that none of the four callbacks ran twice.
    EXPECT_EQ(log, (std::vector<std::string>{"show logic", "shown", "hide logic", "hidden"}));
}

// Shows the popup base's choice of animations.
class SamplePopup final : public CommonEventCorePopupVcBase {
public:
    std::string ScreenId() const override { return "sample"; }
    using CommonEventCorePopupVcBase::InitShowHideAnimations;
    // Both animations have to be set; a popup with just one of them counts as not animating.
    bool Animates() const { return _showAnimation != nullptr && _hideAnimation != nullptr; }
    int Closed = 0;
    int Hidden = 0;

protected:
    // Counted apart from OnRealClose, because a popup covered by another one is hidden without
    // being closed.
    void OnHidden() override { ++Hidden; }
    void OnRealClose() override { ++Closed; }
};

TEST_F(EventPopupsTest, ACoveredPopupIsNotClosedAClosedOneOnce) {
    auto* popup = GameObject::Create("Popup")->AddComponent<SamplePopup>();
    popup->Show(false);
    popup->Hide(true, false); // another popup over it
    // Showing it again after the covered hide must not count as a close: one hide, no close, and
    // IsRealHide still false.
    popup->Show(false);
    EXPECT_EQ(popup->Hidden, 1);
    EXPECT_EQ(popup->Closed, 0);
    EXPECT_FALSE(popup->IsRealHide);
    // With false as the first argument the hide is a real one: the close hook runs once,
    // IsRealHide turns true and the object goes inactive.
    popup->Hide(false, false);
    EXPECT_EQ(popup->Closed, 1);
    EXPECT_TRUE(popup->IsRealHide);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(EventPopupsTest, APopupOpenedWithTheFlagOffShowsAtOnceAndTheNextAnimates) {
    EventsController controller;
    EventsUiWindows windows;
    auto* object = GameObject::Create("Popup");
    auto* popup = object->AddComponent<SamplePopup>();
    // The popup does have an animation, so if it doesn't animate below, the flag is the cause and
    // not a missing component.
    popup->_animation = Animated(object).animation;
    struct NoAdapter final : IEventsAdapterUi {
        // Throws so that the test fails if setting up the animations ever asks for the windows
        // manager.
        VaneUI::IWindowsManager& GetWindowsManager() override { throw std::logic_error("unused"); }
        void OpenStartScreen() override {}
        void ReturnToWinScreen() override {}
    } adapter;
    Fakes::FakeSupportDesk desk;
    controller.Ui().Initialize(nullptr, nullptr, adapter, desk, &windows);
    controller.Ui().SetOffIsAnimatedOnce();
    // The popup reaches the flag through this Ui, so it has to be set before
    // InitShowHideAnimations is called.
    popup->SetUi(&controller.Ui());
    // The first call uses the flag up, which is why the same call two lines on finds animation
    // switched on again.
    popup->InitShowHideAnimations();
    EXPECT_FALSE(popup->Animates());
    popup->InitShowHideAnimations();
    EXPECT_TRUE(popup->Animates());
}

TEST_F(EventPopupsTest, TheWidthRuleKeepsTwoIndentsUpTo327) {
    struct Case {
        std::optional<float> parent;
        float width;
        float body;
    };
    // A parent of 300 leaves 300 - 2 * 16 = 268. A parent of 400 would leave 368 and is capped at
    // 327. With no parent Width() still answers 327, but the body keeps its own 100.
    for (const Case& c : {Case{300, 268, 268}, Case{400, 327, 327}, Case{std::nullopt, 327, 100}}) {
        auto* parent = GameObject::Create("Parent");
        parent->rectTransform()->SetSizeDelta({c.parent.value_or(0), 600});
        auto* body = GameObject::Create("Body", parent->transform());
        body->rectTransform()->SetSizeDelta({100, 50});
        auto* scaler = body->AddComponent<CommonPopupScaler>();
        scaler->_popupRt = body->rectTransform();
        scaler->ConfigureWidth(c.parent ? parent->rectTransform() : nullptr);
        EXPECT_FLOAT_EQ(scaler->Width(), c.width);
        EXPECT_FLOAT_EQ(body->rectTransform()->rect().width, c.body);
        EXPECT_FLOAT_EQ(body->rectTransform()->rect().height, 50);
    }
}

// Answers the keys "c0" to "c3"; "missing" is not there.
class FourColours final : public IFastThemesAccess {
public:
    std::optional<Engine::Color> GetColor(std::string_view key) const override {
        // The digit becomes the red part in quarters: "c1" gives 0.25 and "c2" gives 0.5, so a
        // colour read back tells which key it came from.
        if (key.size() == 2 && key[0] == 'c')
            return Engine::Color{static_cast<float>(key[1] - '0') / 4, 0, 0, 1};
        return std::nullopt;
    }
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view) const override {
        return std::nullopt;
    }
    std::optional<Localization::ThemeSprite> GetSpriteExtended(std::string_view) const override {
        return std::nullopt;
    }
    std::optional<bool> GetState(std::string_view) const override { return std::nullopt; }
};

TEST_F(EventPopupsTest, BackgroundsPaintByTheirNumberOfPoints) {
    const FourColours themes;
    // Paints a fresh root for each list of points, so no child or gradient is left from the case
    // before. The settings are returned too, as the checks compare sprite pointers with theirs.
    const auto paint = [&](std::vector<GradientPoint> points) {
        auto* root = GameObject::Create("Background");
        auto* painter = root->AddComponent<CommonEventsPopupBackgroundController>();
        painter->RootRt = root->rectTransform();
        auto settings = std::make_shared<CommonBackgroundSettings>();
        const auto texture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false);
        // The three sprites share one texture but are separate objects, so a pointer comparison
        // shows which one the painter took.
        settings->FullCircle = Engine::Sprite::Create(texture, {0, 0, 4, 4});
        settings->HalfCircle = Engine::Sprite::Create(texture, {0, 0, 4, 4});
        settings->PixelSprite = Engine::Sprite::Create(texture, {0, 0, 4, 4});
        settings->Points = std::move(points);
        painter->Initialize(settings, &themes);
        return std::pair{root, settings};
    };
    {
        auto [root, s] = paint({{"c1", 0}});
        EXPECT_EQ(root->GetComponent<Engine::Image>()->color(), (Engine::Color{0.25f, 0, 0, 1}));
        EXPECT_EQ(root->GetComponent<UiElements::UIGradient>(), nullptr);
        auto [kept, s2] = paint({{"missing", 0}});
        EXPECT_EQ(kept->GetComponent<Engine::Image>()->color(), Engine::Color::white())
            << "a missing colour keeps the image's own";
    }
    {
        // Two points need no child objects: the gradient sits on the root itself, with the first
        // point's colour in m_color1 and the last one's in m_color2.
        auto [root, s] = paint({{"c1", 0}, {"c2", 1}});
        auto* gradient = root->GetComponent<UiElements::UIGradient>();
        ASSERT_NE(gradient, nullptr);
        EXPECT_EQ(gradient->m_color1, (Engine::Color{0.25f, 0, 0, 1}));
        EXPECT_EQ(gradient->m_color2, (Engine::Color{0.5f, 0, 0, 1}));
    }
    {
        auto [root, s] = paint({{"c0", 0}, {"c1", 0.4f}, {"c2", 1}});
        // Three points split the background at the middle one, here 0.4, into two half circles
        // that are children of the root.
        ASSERT_EQ(root->transform()->childCount(), 2);
        const auto* lower = root->transform()->GetChild(0)->gameObject();
        const auto* upper = root->transform()->GetChild(1)->gameObject();
        EXPECT_EQ(lower->GetComponent<Engine::Image>()->sprite(), s->HalfCircle.get());
        EXPECT_EQ(upper->GetComponent<Engine::Image>()->sprite(), s->HalfCircle.get());
        EXPECT_EQ(lower->transform()->localScale(), (Engine::Vector3{1, -1, 1})) << "the lower half mirrored";
        EXPECT_EQ(upper->transform()->localScale(), (Engine::Vector3{1, 1, 1}));
        EXPECT_FLOAT_EQ(lower->rectTransform()->anchorMax().y, 0.4f);
        // The lower half is flipped, so its first colour is the start point's, c0 with red 0. The
        // upper half isn't flipped and begins with c2, red 0.5.
        EXPECT_EQ(lower->GetComponent<UiElements::UIGradient>()->m_color1, (Engine::Color{0, 0, 0, 1}));
        EXPECT_EQ(upper->GetComponent<UiElements::UIGradient>()->m_color1, (Engine::Color{0.5f, 0, 0, 1}))
            << "unmirrored: the end colour first";
    }
    {
        auto [root, s] = paint({{"c0", 0}, {"c1", 0.3f}, {"c2", 0.7f}, {"c3", 1}});
        // A fourth point adds a plain strip between the two halves, reaching from the second
        // point, 0.3, to the third, 0.7.
        ASSERT_EQ(root->transform()->childCount(), 3);
        const auto* middle = root->transform()->GetChild(1)->gameObject()->rectTransform();
        EXPECT_EQ(middle->GetComponent<Engine::Image>()->sprite(), s->PixelSprite.get());
        EXPECT_FLOAT_EQ(middle->anchorMin().y, 0.3f);
        EXPECT_FLOAT_EQ(middle->anchorMax().y, 0.7f);
    }
}

TEST(EventPopupsFamily, WindowIdsScreensAndBackKeys) {
    namespace F = CommonPopupFamily;
    using Back = CommonPopupBackKey;
    struct Case {
        CommonPopupIdentity popup;
        const char* windowId;
        const char* screen;
        Back backKey;
    };
    // A window id alone doesn't settle the screen: Finish and FinishTimeOver share
    // "events_finish_common" but report different screens, so both columns are needed.
    const Case cases[] = {
        {F::Promo, "events_promo_common", "g_promo_popup", Back::CloseButton},
        {F::PromoWithGradient, "events_promo_common", "g_promo_popup", Back::CloseButton},
        {F::Tutorial, "events_tutorial_common", "events_tutorial_common", Back::PreviousPage},
        {F::Reward, "events_reward_common", "events_reward_common", Back::PreviousPage},
        {F::Finish, "events_finish_common", "g_event_win", Back::Button},
        {F::FinishTimeOver, "events_finish_common", "g_event_time_over", Back::Button},
        {F::GradualLaunchLocked, "g_locked_popup", "g_locked_popup", Back::OkButton},
        {F::AvatarPromotion, "events_avatar_promo", "lo_avatar_prom", Back::Button},
        {F::AvatarReward, "events_avatar_reward", "lo_avatar_reward", Back::LaterButton},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(F::WindowId(c.popup, std::nullopt), c.windowId);
        EXPECT_EQ(F::AnalyticsScreen(c.popup, std::nullopt), c.screen);
        // No ScreenId and an empty one are different cases: nullopt gives the default window id,
        // while an empty string is taken as it is. For the analytics screen both fall back to the
        // default.
        EXPECT_EQ(F::WindowId(c.popup, std::string()), "") << "an empty ScreenId is the window id";
        EXPECT_EQ(F::AnalyticsScreen(c.popup, std::string()), c.screen) << "and the default screen";
        EXPECT_EQ(F::AnalyticsScreen(c.popup, std::string("own")), "own");
        EXPECT_EQ(c.popup.BackKey, c.backKey) << c.windowId;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
