// The postcard's smaller views over a running event "two_cards": the
// banner's gradient in the banner theme, the won finish popup's award views
// on an awards door that answers when the test says, and the tutorial's hand.
#include "PostcardModuleFixture.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/json/LibraryJsonProvider.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "events/postcard/ui/PostcardAwardView.h"
#include "events/postcard/ui/PostcardBannerGradients.h"
#include "events/postcard/ui/PostcardPopupContents.h"
#include "events/postcard/ui/PostcardRewardPages.h"
#include "events/postcard/ui/PostcardTutorialStep1.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "events/postcard/ui/screen/PostcardEventScreenDebug.h"
#include "l10n/themes/ThemeManager.h"
#include "l10n/themes/ThemeSettings.h"
#include "ui/elements/UIGradient.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

using Engine::Color;

// The banner theme's colours and states, as its package ships them.
std::shared_ptr<Core::IEventThemesProvider> BannerTheme(const nlohmann::json& colours,
                                                        const nlohmann::json& states) {
    const nlohmann::json themes = {
        {"Themes",
         {{{"Key", "Light"},
           {"IsDefault", true},
           {"Setting", {{"Setting", "postcard_banner"}, {"Colors", colours}, {"States", states}}}}}}};
    return Core::EventThemesJson::ReadSimple({}, themes.dump(), "banner themes");
}

struct GradientCase {
    const char* Name;
    nlohmann::json Colours;
    nlohmann::json States;
    Color Top;
    Color Bottom;
};

class PostcardBannerGradientTable : public testing::TestWithParam<GradientCase> {
protected:
    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
};
// The same host for the views that need nothing else.
class PostcardDeveloperPanel : public testing::Test {
protected:
    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
};

TEST_P(PostcardBannerGradientTable, TakesTheBannerThemesColours) {
    const GradientCase& c = GetParam();
    Core::SubControllerThemes themes;
    themes.Initialize();
    Core::CommonEventThemesController front{107};
    front.Initialize(themes);
    front.AddThemesProvider(8001, 0, BannerTheme(c.Colours, c.States));
    Engine::GameObject* card = Engine::GameObject::Create("Banner");
    card->AddComponent<Engine::Image>();
    auto* gradient = card->AddComponent<UiElements::UIGradient>();
    gradient->SetColors(Color::white(), Color::white());
    auto* gradients = card->AddComponent<PostcardBannerGradients>();
    gradients->_gradient = gradient;
    gradients->_themes = [&front] { return &front; };

    gradients->Initialize(8001);
    EXPECT_EQ(gradient->m_color1, c.Top);
    EXPECT_EQ(gradient->m_color2, c.Bottom);
    Engine::Object::DestroyImmediate(card);
}

const Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1}, Green{0, 1, 0, 1};
INSTANTIATE_TEST_SUITE_P(Cases, PostcardBannerGradientTable,
                         testing::Values(GradientCase{"TwoKeys",
                                                      {{"um_ev_postcard_banner_gradient_top", "#FF0000"},
                                                       {"um_ev_postcard_banner_gradient_bottom", "#0000FF"}},
                                                      nlohmann::json::object(),
                                                      Red,
                                                      Blue},
                                         GradientCase{"SolidStateTakesItsOneColour",
                                                      {{"um_ev_postcard_banner_gradient_top", "#FF0000"},
                                                       {"um_ev_postcard_banner_gradient_bottom", "#0000FF"},
                                                       {"um_ev_postcard_banner_color_solid", "#00FF00"}},
                                                      {{"um_ev_postcard_banner_solid", true}},
                                                      Green,
                                                      Green},
                                         GradientCase{"SolidStateOffKeepsTheTwoKeys",
                                                      {{"um_ev_postcard_banner_gradient_top", "#FF0000"},
                                                       {"um_ev_postcard_banner_gradient_bottom", "#0000FF"},
                                                       {"um_ev_postcard_banner_color_solid", "#00FF00"}},
                                                      {{"um_ev_postcard_banner_solid", false}},
                                                      Red,
                                                      Blue},
                                         GradientCase{"AMissingKeyIsTransparentBlack",
                                                      {{"um_ev_postcard_banner_gradient_top", "#FF0000"}},
                                                      nlohmann::json::object(),
                                                      Red,
                                                      Color::clear()},
                                         GradientCase{"ASolidStateWithoutItsColourIsTransparentBlack",
                                                      {{"um_ev_postcard_banner_gradient_top", "#FF0000"}},
                                                      {{"um_ev_postcard_banner_solid", true}},
                                                      Color::clear(),
                                                      Color::clear()}),
                         [](const testing::TestParamInfo<GradientCase>& param) {
                             return std::string(param.param.Name);
                         });

// Thumbnails held until the test answers; each picture handed back is noted.
class HeldPictures final : public Core::IEventAwardsService {
public:
    struct Ask {
        std::uint32_t AwardId;
        std::function<void(const std::shared_ptr<Engine::Sprite>&)> OnSprite;
        std::function<void()> OnFailed;
    };
    std::vector<Ask> Asked;
    std::vector<std::shared_ptr<Engine::Sprite>> Released;

    void ClaimAward(const Awards::ClaimAwardModel&) override {}
    void CacheSprite(std::uint32_t, Awards::AwardResourceType) override {}
    void ProvideSprite(std::uint32_t awardId, Awards::AwardResourceType,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)> onSprite,
                       std::function<void()> onFailed) override {
        Asked.push_back({awardId, std::move(onSprite), std::move(onFailed)});
    }
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite) override { Released.push_back(sprite); }
};

std::shared_ptr<Engine::Sprite> Picture() {
    auto texture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false);
    return Engine::Sprite::Create(texture, {0, 0, 4, 4});
}

// The app theme with the award views' spinner and placeholder tints.
const Color Loader{0.2f, 0.4f, 0.9f, 1}, NoWifi{0.3f, 0.3f, 0.35f, 1};
std::shared_ptr<Localization::ThemeManager> StartAppTheme(const std::filesystem::path& folder) {
    auto theme = std::make_shared<Localization::ThemeSettings>();
    theme->ThemeName = "Light";
    theme->CommonColors = {{"um_ev_core_popup_loader", Loader}, {"um_ev_core_popup_no_wifi", NoWifi}};
    auto catalog = std::make_shared<Localization::ThemesCatalog>();
    catalog->Themes = {theme};
    auto manager = std::make_shared<Localization::ThemeManager>();
    manager->Init(std::make_shared<DataManagement::PreferencesDataProvider>(
                      std::make_shared<Json::LibraryJsonProvider>(),
                      std::make_shared<DataManagement::PreferencesStore>(folder / "prefs.json")),
                  catalog);
    return manager;
}

class PostcardFinishAwards : public PostcardModule {
protected:
    PostcardFinishAwards() {
        appTheme = StartAppTheme(folder.Folder.Path());
        held->Initialize(std::shared_ptr<Core::IEventAwardsService>(pictures));
        configure = [this](PostcardControllerInitializationData&, Core::EventInitializationData& core) {
            core.AwardsHandle = held;
        };
        Start();
        RegisterPopupContents([this] { return controller.get(); });
        root = Engine::GameObject::Create("Popup");
        Engine::GameObject* made =
            Engine::Instantiate(SubControllerUi::FinishWinContentTemplateName, root->transform(), {});
        content = made->GetComponent<PostcardFinishPopupContentWin>();
    }
    ~PostcardFinishAwards() override {
        if (root) {
            Engine::Object::DestroyImmediate(root);
        }
    }
    PostcardAwardView* View(std::size_t index) const { return content->_awardViews.at(index).Get(); }
    Engine::Vector2 ImageSize(std::size_t index) const {
        return View(index)->_awardImage->rectTransform()->sizeDelta();
    }
    bool BackgroundShown(std::size_t index) const { return View(index)->_loadFailedBackground->activeSelf(); }

    std::shared_ptr<Localization::ThemeManager> appTheme;
    std::shared_ptr<HeldPictures> pictures = std::make_shared<HeldPictures>();
    std::shared_ptr<Core::SubControllerAwards> held = std::make_shared<Core::SubControllerAwards>();
    Engine::GameObject* root = nullptr;
    PostcardFinishPopupContentWin* content = nullptr;
};

TEST_F(PostcardFinishAwards, EachPostcardsAwardLoadsBehindASpinnerAndTheWonPicturesGoBackWithThePopup) {
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->_awardViews.size(), 2u);
    content->SetEventId(8001);
    EXPECT_EQ(content->ShowAndGetHeight(), 156);
    ASSERT_EQ(pictures->Asked.size(), 2u);
    EXPECT_EQ(pictures->Asked[0].AwardId, 901u) << "postcard 0's award";
    EXPECT_EQ(pictures->Asked[1].AwardId, 902u);
    for (std::size_t view = 0; view < 2; ++view) {
        EXPECT_TRUE(View(view)->_isShowSkeleton);
        EXPECT_TRUE(View(view)->_spinner->enabled()) << "the spinner turns while it loads";
        EXPECT_TRUE(BackgroundShown(view));
        EXPECT_EQ(ImageSize(view), View(view)->_spinnerSize);
        EXPECT_EQ(View(view)->_awardImage->color(), Loader) << "tinted with the app theme's loader colour";
    }

    const auto award = Picture();
    pictures->Asked[0].OnSprite(award);
    EXPECT_TRUE(View(0)->_isShowAward);
    EXPECT_FALSE(View(0)->_isShowSkeleton);
    EXPECT_FALSE(View(0)->_spinner->enabled());
    EXPECT_FALSE(BackgroundShown(0));
    EXPECT_EQ(ImageSize(0), View(0)->_awardSize);
    EXPECT_EQ(View(0)->_awardImage->sprite(), award.get());
    EXPECT_EQ(View(0)->_awardImage->color(), Color::white());

    pictures->Asked[1].OnFailed();
    EXPECT_TRUE(View(1)->_isShowPlaceholder) << "a failed fetch shows the no-connection placeholder";
    EXPECT_FALSE(View(1)->_isShowSkeleton);
    EXPECT_TRUE(BackgroundShown(1));
    EXPECT_EQ(ImageSize(1), View(1)->_noWifiSize);
    EXPECT_EQ(View(1)->_awardImage->sprite(), View(1)->_noWifiSprite.get());
    EXPECT_EQ(View(1)->_awardImage->color(), NoWifi) << "tinted with the app theme's no-connection colour";

    EXPECT_TRUE(pictures->Released.empty());
    Engine::Object::DestroyImmediate(root);
    root = nullptr;
    EXPECT_EQ(pictures->Released, (std::vector<std::shared_ptr<Engine::Sprite>>{award}))
        << "the shown award only";
}

TEST_F(PostcardFinishAwards, APictureArrivingAfterThePopupIsGoneIsHandedBackUnseen) {
    content->SetEventId(8001);
    content->ShowAndGetHeight();
    ASSERT_EQ(pictures->Asked.size(), 2u);
    Engine::Object::DestroyImmediate(root);
    root = nullptr;
    const auto late = Picture();
    pictures->Asked[0].OnSprite(late);
    pictures->Asked[1].OnFailed();
    EXPECT_EQ(pictures->Released, (std::vector<std::shared_ptr<Engine::Sprite>>{late}));
}

TEST_F(PostcardFinishAwards, WithoutTheEventOrTheAwardsTheViewsStayAsBuiltOrShowThePlaceholder) {
    content->SetEventId(9999);
    content->ShowAndGetHeight();
    EXPECT_TRUE(pictures->Asked.empty()) << "an event the module does not know asks for nothing";
    EXPECT_FALSE(View(0)->_isShowSkeleton);

    held.reset();
    content->SetEventId(8001);
    content->ShowAndGetHeight();
    EXPECT_TRUE(View(0)->_isShowPlaceholder) << "no awards door: nothing can load";
    EXPECT_TRUE(View(1)->_isShowPlaceholder);
}

// The tutorial's first page from its registered template, in a language
// that reads left to right or right to left.
class PostcardTutorialHand : public PostcardModule {
protected:
    PostcardTutorialStep1* MakeHand(bool arabic, bool fix = true) {
        PostcardRewardPages::Register({}, [arabic] { return arabic; });
        root = Engine::Instantiate(SubControllerUi::TutorialPagesTemplateName, nullptr, {});
        Engine::GameObject* page = root->transform()->Find("Page0")->gameObject();
        auto* step = page->GetComponent<PostcardTutorialStep1>();
        if (!fix) {
            // The switch is read when the page is enabled.
            step->_fixHandOnArabic = false;
            page->SetActive(false);
            page->SetActive(true);
        }
        now = 0;
        return step;
    }
    ~PostcardTutorialHand() override {
        if (root) {
            Engine::Object::DestroyImmediate(root);
        }
    }
    // Steps the clock on to `seconds` since the page was enabled.
    void At(float seconds) {
        const int frames = static_cast<int>((seconds - now) / Frame + 0.5f);
        engine.StepFrames(frames, Frame);
        now += static_cast<float>(frames) * Frame;
    }
    static constexpr float Frame = 0.01f;
    float now = 0;
    Engine::GameObject* root = nullptr;
};

TEST_F(PostcardTutorialHand, TheHandFadesInMovesPressesTheCellAndFadesOutEvery2Point7Seconds) {
    PostcardTutorialStep1* hand = MakeHand(false);
    ASSERT_NE(hand, nullptr);
    Engine::RectTransform* rt = hand->_hand->rectTransform();
    struct Moment {
        float Time;
        Engine::Vector2 Position;
        float HandAlpha;
        float ScaleX;
        float CellAlpha;
    };
    const Moment moments[] = {
        {0.3f, hand->_handPos0, 1, 1, 0}, // faded in where it starts
        {0.8f, hand->_handPos1, 1, 1, 0}, // each move 0.5 s
        {1.8f, hand->_handPos3, 1, 1, 0},
        {2.1f, hand->_handPos3, 1, 0.825f, 1}, // pressed, the cell lit
        {2.4f, hand->_handPos3, 1, 1, 0},      // let go, the cell faded
        {2.7f - Frame, hand->_handPos3, 0, 1, 0},
        {3.0f, hand->_handPos0, 1, 1, 0}, // the next loop from the start
    };
    for (const Moment& m : moments) {
        At(m.Time);
        SCOPED_TRACE(testing::Message() << "at " << m.Time << " s");
        EXPECT_NEAR(rt->anchoredPosition().x, m.Position.x, 0.5f);
        EXPECT_NEAR(rt->anchoredPosition().y, m.Position.y, 0.5f);
        EXPECT_NEAR(hand->_hand->color().a, m.HandAlpha, 0.05f);
        EXPECT_NEAR(rt->localScale().x, m.ScaleX, 0.01f);
        EXPECT_NEAR(hand->_cell->color().a, m.CellAlpha, 0.05f);
    }
    root->SetActive(false);
    EXPECT_FALSE(hand->Animation().IsActive()) << "a page switched off stops its hand";
}

TEST_F(PostcardTutorialHand, InArabicTheHandIsMirroredAtRestAndPressedUnlessTheFixIsOff) {
    for (const auto& [fix, sign] : {std::pair{true, -1.0f}, std::pair{false, 1.0f}}) {
        SCOPED_TRACE(fix ? "fixed" : "not fixed");
        PostcardTutorialStep1* hand = MakeHand(true, fix);
        Engine::RectTransform* rt = hand->_hand->rectTransform();
        At(0.1f);
        EXPECT_NEAR(rt->localScale().x, sign, 0.01f);
        At(2.1f);
        EXPECT_NEAR(rt->localScale().x, sign * 0.825f, 0.01f);
        EXPECT_NEAR(rt->localScale().y, 0.825f, 0.01f);
        Engine::Object::DestroyImmediate(root);
        root = nullptr;
    }
}

TEST_F(PostcardDeveloperPanel, ReplacesItsRootsChildrenActsWhileSubscribedAndDims) {
    Engine::GameObject* root = Engine::GameObject::Create("Debug");
    Engine::GameObject::Create("Old", root->transform());
    std::vector<std::string> said;
    PostcardEventScreenDebug panel(
        root->rectTransform(), 8001, [&] { said.push_back("+1"); }, [&] { said.push_back("-1"); },
        [&] { said.push_back("+all-1"); });
    EXPECT_EQ(root->transform()->Find("Old"), nullptr) << "the root's children make way";
    ASSERT_EQ(panel.Buttons().size(), 4u);
    for (const char* name : {"eventID", "+1", "-1", "+all-1", "X"}) {
        EXPECT_NE(root->transform()->Find(name), nullptr) << name;
    }
    const auto press = [&](std::size_t button) { panel.Buttons()[button]->onClick().Invoke(); };
    press(0);
    EXPECT_TRUE(said.empty()) << "nothing before Subscribe";
    panel.Subscribe();
    for (std::size_t button = 0; button < 3; ++button) {
        press(button);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"+1", "-1", "+all-1"}));
    press(3);
    EXPECT_FLOAT_EQ(panel.Group()->alpha(), 0.3f);
    press(3);
    EXPECT_FLOAT_EQ(panel.Group()->alpha(), 1.0f);
    panel.Group()->SetAlpha(0.5f);
    press(3);
    EXPECT_FLOAT_EQ(panel.Group()->alpha(), 1.0f) << "anything but exactly 1 becomes 1";
    panel.Unsubscribe();
    press(0);
    EXPECT_EQ(said.size(), 3u);
    Engine::Object::DestroyImmediate(root);

    PostcardEventScreenDebug none(nullptr, 8001, {}, {}, {});
    EXPECT_TRUE(none.Buttons().empty()) << "no root: nothing is made";
    none.Subscribe();
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
