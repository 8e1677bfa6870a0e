// The reward popup over its real template: its body with and without dots,
// and its award and counted pages against scripted awards.
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonSliderPageTemplates.h"
#include "events/framework/ui/popups/CommonSliderPopupTemplates.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "events/framework/ui/widgets/CommonPaginator.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/RecordingAnalytics.h"
#include "ui/windows/UiSceneSettings.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Engine::GameObject;

// Awards whose answers the test gives, in the order they were asked.
class ScriptedAwards final : public IEventAwardsService {
public:
    // Keeps both callbacks of one request after ProvideSprite returns, so a test decides when the
    // answer comes, which one it is, and may answer again later.
    struct Request {
        std::uint32_t Id;
        std::function<void(const std::shared_ptr<Engine::Sprite>&)> OnSprite;
        std::function<void()> OnFailed;
    };
    void ClaimAward(const Awards::ClaimAwardModel&) override {}
    void CacheSprite(std::uint32_t, Awards::AwardResourceType) override {}
    void ProvideSprite(std::uint32_t awardId, Awards::AwardResourceType type,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)> onSprite,
                       std::function<void()> onFailed) override {
        // Pages are expected to ask for the thumbnail; a request for another resource type fails
        // the test here but is still recorded.
        EXPECT_EQ(type, Awards::AwardResourceType::Thumbnail);
        Requests.push_back({awardId, std::move(onSprite), std::move(onFailed)});
    }
    // Only records the sprite. An empty Released list means nothing was handed back, and comparing
    // it with a one-element list also catches a sprite handed back twice.
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite) override { Released.push_back(sprite); }

    std::vector<Request> Requests;
    std::vector<std::shared_ptr<Engine::Sprite>> Released;
};

std::shared_ptr<Engine::Sprite> MakeSprite() {
    auto texture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false);
    return Engine::Sprite::Create(texture, {0, 0, 4, 4});
}

class RewardPagesTest : public ::testing::Test {
protected:
    // The members are built in declaration order before this body runs, so the host already exists
    // when the sprites are made. The two sprites are separate objects, which lets the tests tell
    // the looks apart by pointer.
    RewardPagesTest() {
        awards->Initialize(service);
        noWifi = MakeSprite();
        spinnerSprite = MakeSprite();
    }
    // Wires by hand the fields the tests rely on. The spinner sits on the same object as the award
    // image, because one Image shows the spinner, the picture and the placeholder in turn. The
    // awards are set last, and a test may replace them before it shows the page.
    CommonRewardSliderPageAward* AwardPage() {
        auto* page = GameObject::Create("AwardPage")->AddComponent<CommonRewardSliderPageAward>();
        auto* image = GameObject::Create("Award", page->transform())->AddComponent<Engine::Image>();
        page->_awardImage = image;
        page->_spinner = image->gameObject()->AddComponent<CommonEventsSpinner>();
        page->_noWifiSprite = noWifi;
        page->_spinnerSprite = spinnerSprite;
        page->_additionalHeight = 150;
        page->SetAwards(awards);
        return page;
    }
    Engine::Image* Image(CommonRewardSliderPageAward* page) const { return page->_awardImage.Get(); }
    Engine::Vector2 Size(CommonRewardSliderPageAward* page) const {
        return Image(page)->rectTransform()->sizeDelta();
    }

    // The awards bridge outlives the host: pages left in the scene give their
    // pictures back to it when the host destroys them.
    std::shared_ptr<ScriptedAwards> service = std::make_shared<ScriptedAwards>();
    std::shared_ptr<SubControllerAwards> awards = std::make_shared<SubControllerAwards>();
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 700, 160)};
    std::shared_ptr<Engine::Sprite> noWifi, spinnerSprite;
};

TEST_F(RewardPagesTest, AnAwardPageSpinsUntilItsPictureComesAndHandsItBackWhenDestroyed) {
    auto* page = AwardPage();
    // The id must be a std::uint32_t inside the std::any, since std::any matches on the exact
    // type; a plain 7 would be an int and ask for nothing. The height of 150 is the additional
    // height alone and is returned before any picture has come.
    EXPECT_FLOAT_EQ(page->ShowAndGetHeight(std::any(std::uint32_t{7})), 150);
    ASSERT_EQ(service->Requests.size(), 1u);
    EXPECT_EQ(service->Requests[0].Id, 7u);
    EXPECT_TRUE(page->_isShowSkeleton);
    EXPECT_EQ(Image(page)->sharedSprite(), spinnerSprite);
    EXPECT_EQ(Size(page), page->_spinnerSize);
    EXPECT_TRUE(page->_spinner->enabled());
    const auto cup = MakeSprite();
    // Answers the request directly, so the change from spinner to picture is complete when the
    // call returns and no frame has to be stepped.
    service->Requests[0].OnSprite(cup);
    EXPECT_TRUE(page->_isShowAward);
    EXPECT_FALSE(page->_isShowSkeleton);
    EXPECT_FALSE(page->_spinner->enabled());
    EXPECT_EQ(Image(page)->sharedSprite(), cup);
    EXPECT_EQ(Size(page), page->_awardSize);
    EXPECT_EQ(Image(page)->color(), Engine::Color::white());
    // The page keeps the picture for as long as it shows it; only its destruction below gives it
    // back, and exactly once.
    EXPECT_TRUE(service->Released.empty());
    // DestroyImmediate runs the page's clean-up inside this call, so the release can be checked on
    // the next line.
    Engine::Object::DestroyImmediate(page->gameObject());
    EXPECT_EQ(service->Released, std::vector<std::shared_ptr<Engine::Sprite>>{cup});
}

TEST_F(RewardPagesTest, APageThatOutlivesItsAwardsDoorHandsNothingBackWhenDestroyed) {
    auto* page = AwardPage();
    page->ShowAndGetHeight(std::any(std::uint32_t{7}));
    // The page must really be showing a picture before the awards go, otherwise an empty Released
    // list at the end would prove nothing.
    service->Requests[0].OnSprite(MakeSprite());
    ASSERT_TRUE(page->_isShowAward);
    // The framework ends first, as a host torn down after its services.
    awards.reset();
    // The fixture has dropped its pointer, but the service itself is still alive and would record
    // a release. An empty list therefore also shows that the page does not keep the bridge alive
    // on its own.
    Engine::Object::DestroyImmediate(page->gameObject());
    EXPECT_TRUE(service->Released.empty());
}

TEST_F(RewardPagesTest, AFailedLoadShowsNoConnectionAndALaterPictureReplacesIt) {
    auto* page = AwardPage();
    page->ShowAndGetHeight(std::any(std::uint32_t{999}));
    // A failure ends the spinner but not the request: the same request's OnSprite is called
    // further down and must still be accepted.
    service->Requests[0].OnFailed();
    EXPECT_TRUE(page->_isShowPlaceholder);
    EXPECT_FALSE(page->_isShowSkeleton);
    EXPECT_EQ(Image(page)->sharedSprite(), noWifi);
    EXPECT_EQ(Size(page), page->_noWifiSize);
    const auto cup = MakeSprite();
    // The picture has to clear the placeholder state as well as swap the sprite, or the page would
    // count as showing both.
    service->Requests[0].OnSprite(cup);
    EXPECT_FALSE(page->_isShowPlaceholder);
    EXPECT_EQ(Image(page)->sharedSprite(), cup);
}

TEST_F(RewardPagesTest, WithoutAnAwardsDoorAnAwardPageShowsTheDrawnAwardRatherThanNothing) {
    auto* page = AwardPage();
    // Replaces the awards set by AwardPage with none. No callback can ever come then, so
    // ShowAndGetHeight has to settle on the placeholder itself instead of leaving the spinner
    // running.
    page->SetAwards({});
    page->ShowAndGetHeight(std::any(std::uint32_t{901}));
    EXPECT_TRUE(service->Requests.empty());
    EXPECT_TRUE(page->_isShowPlaceholder);
    EXPECT_FALSE(page->_isShowSkeleton);
    EXPECT_EQ(Image(page)->sharedSprite(), noWifi) << "the page's cannot-come look";
}

// The shipped drawings: an award that cannot come is the award kit's drawn
// award, and each prize the game knows is drawn with the game's own icon on
// its counted page, over a pale tile of the page's colour rather than a
// flat square.
TEST_F(RewardPagesTest, TheShippedLooksDrawTheAwardAndEachPrizeWithTheGamesOwnIcons) {
    const AwardLookSprites looks = LoadAwardLookSprites(TALLYRUN_SHIPPED_ASSETS);
    ASSERT_NE(looks.Unavailable, nullptr);
    EXPECT_EQ(looks.Unavailable->name(), "awards/trophy_placeholder.png") << "not a no-connection sign";
    // Name serves both as the trace label and as the name of the page object that is looked up
    // again below; File is the name the loaded sprite must carry.
    const struct {
        const char* Name;
        std::shared_ptr<Engine::Sprite> Icon;
        const char* File;
    } prizes[] = {
        {"Coins", looks.Prizes.Coins, "coin.png"},
        {"Hints", looks.Prizes.Hints, "booster_hint.png"},
        {"Hammers", looks.Prizes.Hammers, "booster_hammer.png"},
        {"Adds", looks.Prizes.Adds, "booster_add.png"},
        {"Dice", looks.Prizes.Dice, "prize_dice.png"},
        {"Moves", looks.Prizes.Moves, "prize_moves.png"},
    };
    const Engine::Color gold = Engine::Color::FromBytes(0xFF, 0xB3, 0x2E);
    for (const auto& prize : prizes) {
        SCOPED_TRACE(prize.Name);
        ASSERT_NE(prize.Icon, nullptr);
        EXPECT_EQ(prize.Icon->name(), prize.File);
        // A new parent for each prize, so the lookup by name can only meet the page built in this
        // round.
        GameObject* parent = GameObject::Create("Pages");
        CommonSliderPageTemplates::CountedPage(prize.Name, parent->transform(), "key", 120, gold, prize.Icon);
        // The icon is searched for by object name, page then "Art" then "Icon", so renaming any of
        // these objects in the template breaks this lookup.
        Engine::Transform* art = parent->transform()->Find(prize.Name)->Find("Art");
        ASSERT_NE(art, nullptr);
        const Engine::Transform* icon = art->Find("Icon");
        ASSERT_NE(icon, nullptr);
        const auto* image = icon->gameObject()->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sharedSprite(), prize.Icon);
        EXPECT_EQ(image->color(), gold) << "the icon in the page's colour";
        const auto* tile = art->gameObject()->GetComponent<Engine::Image>();
        ASSERT_NE(tile, nullptr);
        // The tile is the Image on "Art" itself and the icon is the one on its child. Only the
        // tile is faded: the icon is checked above to have the full gold.
        EXPECT_LT(tile->color().a, 0.5f) << "a pale tile, not a flat square";
    }
    GameObject* parent = GameObject::Create("Pages");
    CommonSliderPageTemplates::CountedPage("Plain", parent->transform(), "key", 120, gold);
    // The icon is an optional last argument; without it the page still has its "Art" object but no
    // "Icon" child under it.
    EXPECT_EQ(parent->transform()->Find("Plain")->Find("Art")->Find("Icon"), nullptr) << "no icon given";
}

TEST_F(RewardPagesTest, APictureArrivingAfterThePageIsGoneIsHandedBackUnseen) {
    auto* page = AwardPage();
    page->ShowAndGetHeight(std::any(std::uint32_t{7}));
    // The page goes while its request is still open. It holds no picture yet, so its destruction
    // must not release anything.
    Engine::Object::DestroyImmediate(page->gameObject());
    EXPECT_TRUE(service->Released.empty()) << "nothing was shown";
    const auto late = MakeSprite();
    // The callback now runs with no page behind it. It must notice that without touching the
    // destroyed page and pass the sprite on to ReleaseSprite, since nobody else is left to give it
    // back.
    service->Requests[0].OnSprite(late);
    EXPECT_EQ(service->Released, std::vector<std::shared_ptr<Engine::Sprite>>{late});
    // A late failure has nothing to hand back; returning without a crash is all that is checked
    // here.
    service->Requests[0].OnFailed();
}

TEST_F(RewardPagesTest, OtherDataThanAnAwardIdAsksForNothing) {
    // A string, an int and an empty std::any all lack the exact std::uint32_t type. Each still
    // gets the page's height of 150, but no request and no spinner, which would otherwise wait for
    // an answer that never comes.
    for (const std::any& data : {std::any(std::string("7")), std::any(7), std::any()}) {
        auto* page = AwardPage();
        EXPECT_FLOAT_EQ(page->ShowAndGetHeight(data), 150);
        EXPECT_FALSE(page->_isShowSkeleton);
    }
    EXPECT_TRUE(service->Requests.empty());
}

TEST_F(RewardPagesTest, ACountedPagesCounterIsAsWideAsItsTextPlusItsOffsetsAtLeast38) {
    auto* page = GameObject::Create("CountedPage")->AddComponent<CommonRewardSliderPageCounted>();
    auto* root = GameObject::Create("Counter", page->transform())->rectTransform();
    page->_counterRoot = root;
    auto* text = GameObject::Create("Text", root)->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(16);
    page->_counterText = text;
    page->ShowAndGetHeight(std::any(std::string("1")));
    // Guards the case rather than the page: "1" must be narrow enough for the minimum to apply. If
    // the font or its size made text plus 16 reach 38, the next check would no longer test the
    // lower limit.
    ASSERT_LT(text->preferredWidth() + 16, 38);
    EXPECT_FLOAT_EQ(root->rect().width, 38);
    // Shows the same page a second time, so the counter must be measured anew and grow from 38 to
    // the text's width plus 16.
    page->ShowAndGetHeight(std::any(std::string("1 000 000")));
    ASSERT_GT(text->preferredWidth() + 16, 38);
    EXPECT_FLOAT_EQ(root->rect().width, text->preferredWidth() + 16);
    EXPECT_EQ(text->text(), "1 000 000");
}

// A reward page as tall as it is told.
class SizedRewardPage final : public CommonRewardSliderPage {
public:
    // Passes on the copy rules of the base only, as this class has no fields of its own to carry
    // over to a copied page.
    static void DescribeCopy(Engine::CopyDescription<SizedRewardPage>& d) {
        d.Base<CommonRewardSliderPage>();
    }
    using CommonRewardSliderPage::ShowAndGetHeight;
    // Overriding this overload hides the base's ones of the same name, which the using line above
    // brings back. The fixed 200 replaces a measured text height, so the popup heights below can
    // be stated exactly.
    float ShowAndGetHeight() override { return 200; }
};

TEST_F(RewardPagesTest, TheBodysFixedPartAndViewerBottomFollowTheDots) {
    Fakes::ScopedRecordingAnalytics analytics;
    auto* manager = GameObject::Create("Windows")->AddComponent<Fakes::FakeWindowsManager>();
    VaneUI::UiSceneSettings settings;
    // Has to come before the Get below, which looks up the reward template by its name.
    CommonSliderPopupTemplates::AddTo(settings, nullptr);
    auto* canvas = GameObject::Create("Canvas");
    canvas->rectTransform()->SetSizeDelta({400, 700});
    auto* popup = Engine::TemplateRegistry::Get(CommonSliderPopupTemplates::Reward)
                      ->VariantFor({})
                      .Build(canvas->transform())
                      ->GetComponent<CommonRewardPopupVc>();
    popup->Init(manager, nullptr, nullptr);
    auto* pageTemplate = GameObject::Create("Page")->AddComponent<SizedRewardPage>();
    struct Case {
        int pages;
        float fixed, bottom;
    };
    // The dots account for 36 in both numbers: 198 - 162 and 134 - 98. With a title 28 high, two
    // pages give a body of 198 + 28 + 200 = 426 and one page gives 390. The same popup is used for
    // both, two pages first, so the second round also checks that the dots and their space go away
    // again.
    for (const Case& c : {Case{2, 198, 134}, Case{1, 162, 98}}) {
        SCOPED_TRACE(c.pages);
        CommonRewardPopupSettings s;
        s.LocalizedTitle = "Rewards";
        // The same template stands for each page, so the tallest page is 200 in both cases and
        // only the page count changes.
        s.PagesTemplates.assign(static_cast<std::size_t>(c.pages), pageTemplate);
        popup->Open(s);
        popup->Show(false);
        auto* scaler = popup->_scaler.Get();
        // Read after Show, since the expected values use the title height that this opening has
        // laid out.
        const float title = scaler->_titleRt->rect().height;
        EXPECT_FLOAT_EQ(scaler->_popupRt->rect().height, c.fixed + title + 200);
        EXPECT_FLOAT_EQ(scaler->_viewerRt->offsetMin().y, c.bottom);
        // offsetMax is measured from the upper anchor and is negative below it, so the sign is
        // turned to get the distance from the top.
        EXPECT_FLOAT_EQ(-scaler->_viewerRt->offsetMax().y, 32 + title);
        // The parent of the active dot holds the dots, so its active flag tells whether the dots
        // are on show as a whole.
        EXPECT_EQ(popup->_paginator->_activeDot->transform()->parent()->gameObject()->activeSelf(),
                  c.pages > 1);
        EXPECT_EQ(popup->ScreenId(), "events_reward_common");
        popup->Hide(false, false);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
