// The finish popup's win middle over its real template: a spinner while the
// award's picture is asked for, then the picture or the no-connection look;
// a content gone before the answer touches nothing and owes nothing.
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersFinishPopupContent.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

// Awards that answer when the test says so.
class LateAwards final : public Core::IEventAwardsService {
public:
    // One picture asked for and not yet answered. A test plays the service's part by calling one
    // of the two callbacks.
    struct Request {
        std::uint32_t Id;
        std::function<void(const std::shared_ptr<Engine::Sprite>&)> OnSprite;
        std::function<void()> OnFailed;
    };
    void ClaimAward(const Awards::ClaimAwardModel&) override {}
    void CacheSprite(std::uint32_t, Awards::AwardResourceType) override {}
    // Only stores the callbacks and returns, which leaves the content waiting so that the spinner
    // can be checked before the answer.
    void ProvideSprite(std::uint32_t awardId, Awards::AwardResourceType,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)> onSprite,
                       std::function<void()> onFailed) override {
        Requests.push_back({awardId, std::move(onSprite), std::move(onFailed)});
    }
    // Keeps each sprite handed back, in order, so a test sees both which picture was returned and
    // how many times.
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite) override { Released.push_back(sprite); }

    std::vector<Request> Requests;
    std::vector<std::shared_ptr<Engine::Sprite>> Released;
};

// Each call makes a new sprite, so the tests can tell the spinner, the no-connection picture and
// the award apart by pointer alone.
std::shared_ptr<Engine::Sprite> MakeSprite() {
    auto texture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false);
    return Engine::Sprite::Create(texture, {0, 0, 4, 4});
}

// Fixture that stands in for the event: the contents get their award through the function
// registered here, and their picture requests pass through the real awards controller into the
// late service.
class SnlFinishContent : public ::testing::Test {
protected:
    SnlFinishContent() {
        awards->Initialize(service);
        RegisterFinishPopupContents(
            [this](std::uint32_t eventId) -> std::optional<SnakesAndLaddersFinishAward> {
                // Recorded before the event is looked up, so a question about an event that is
                // gone is counted too.
                asked.push_back(eventId);
                if (!hasEvent) {
                    return std::nullopt;
                }
                // Award 901, the player on cell 37 of 100. The awards pointer is read at the time
                // of the question, so a test that resets it makes later answers carry an empty
                // one.
                return SnakesAndLaddersFinishAward{901, awards, 37, 100};
            });
    }
    // Builds the win content from its registered template and shows it for event 7. The id is set
    // before showing because showing is what asks for the award.
    SnakesAndLaddersFinishPopupContentWin* Show() {
        auto* canvas = Engine::GameObject::Create("Canvas");
        auto* content = Engine::TemplateRegistry::Get(SnakesAndLaddersFinishPopupContentWin::TemplateWin)
                            ->VariantFor({})
                            .Build(canvas->transform())
                            ->GetComponent<SnakesAndLaddersFinishPopupContentWin>();
        // The template's own pictures are replaced before showing, so the tests can compare the
        // displayed sprite with known pointers.
        content->_spinnerSprite = spinner;
        content->_noWifiSprite = noWifi;
        content->SetEventId(7);
        // Checked here, so each test that shows the content also proves that the height stays 156,
        // whether or not there is an event or an award.
        EXPECT_EQ(content->ShowAndGetHeight(), 156);
        return content;
    }
    static Engine::Image* Picture(SnakesAndLaddersFinishPopupContentWin* c) { return c->_awardImage.Get(); }

    // Declared first, so it is constructed before the sprites below and destroyed after them.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 700, 160)};
    std::shared_ptr<LateAwards> service = std::make_shared<LateAwards>();
    std::shared_ptr<Core::SubControllerAwards> awards = std::make_shared<Core::SubControllerAwards>();
    std::shared_ptr<Engine::Sprite> spinner = MakeSprite(), noWifi = MakeSprite(), award = MakeSprite();
    std::vector<std::uint32_t> asked;
    bool hasEvent = true;
};

TEST_F(SnlFinishContent, TheSpinnerGivesWayToTheAwardOrToTheNoConnectionLook) {
    struct Case {
        const char* Name;
        bool Succeeds;
        Engine::Vector2 Size;
        bool Award, Placeholder;
    };
    // Each way the request can end, with the picture's size afterwards. Both sizes differ from the
    // spinner's 48, so a size left unchanged would be noticed.
    const Case cases[] = {
        {"picture", true, {120, 120}, true, false},
        {"failure", false, {64, 64}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The service is shared by both cases; clearing it makes index 0 the request of the
        // content shown next.
        service->Requests.clear();
        SnakesAndLaddersFinishPopupContentWin* content = Show();
        ASSERT_EQ(service->Requests.size(), 1u);
        EXPECT_EQ(service->Requests[0].Id, 901u);
        // Everything up to the answer is the waiting state: the spinner's picture at its own size,
        // with the spinner component running.
        EXPECT_TRUE(content->IsShowSkeleton());
        EXPECT_EQ(Picture(content)->sprite(), spinner.get());
        EXPECT_EQ(Picture(content)->rectTransform()->sizeDelta(), (Engine::Vector2{48, 48}));
        EXPECT_TRUE(content->_spinner->isActiveAndEnabled());

        if (c.Succeeds) {
            service->Requests[0].OnSprite(award);
        } else {
            service->Requests[0].OnFailed();
        }
        EXPECT_FALSE(content->IsShowSkeleton());
        EXPECT_EQ(content->IsShowAward(), c.Award);
        EXPECT_EQ(content->IsShowPlaceholder(), c.Placeholder);
        EXPECT_EQ(Picture(content)->sprite(), (c.Succeeds ? award : noWifi).get());
        EXPECT_EQ(Picture(content)->rectTransform()->sizeDelta(), c.Size);
        // Without the theme's key the no-connection picture is not tinted
        // white as the award is.
        EXPECT_EQ(Picture(content)->color() == Engine::Color::white(), c.Succeeds);
        EXPECT_FALSE(content->_spinner->isActiveAndEnabled());
    }
}

// The template brings its own no-connection picture: the signal's dot low in
// the middle and the stroke from the top left, the other corners clear
// (rows bottom to top).
TEST_F(SnlFinishContent, TheTemplatesNoConnectionPictureIsDrawnStruckThrough) {
    // Built without Show, which would put the test's blank sprite in place of the picture under
    // test.
    auto* canvas = Engine::GameObject::Create("Canvas");
    auto* content = Engine::TemplateRegistry::Get(SnakesAndLaddersFinishPopupContentWin::TemplateWin)
                        ->VariantFor({})
                        .Build(canvas->transform())
                        ->GetComponent<SnakesAndLaddersFinishPopupContentWin>();
    ASSERT_NE(content->_noWifiSprite, nullptr);
    const Engine::Texture2D* texture = content->_noWifiSprite->texture();
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->width(), 64);
    struct Pixel {
        const char* Name;
        int X, Y;
        bool Opaque;
    };
    // The clear points matter as much as the opaque ones: a picture filled from edge to edge would
    // pass the first three. The dot is opaque at row 12 and clear at row 3, which bounds it from
    // below.
    for (const Pixel& p : {Pixel{"dot", 32, 12, true}, Pixel{"stroke's top", 11, 57, true},
                           Pixel{"middle arc's top", 40, 39, true}, Pixel{"bottom left", 2, 2, false},
                           Pixel{"top right", 61, 61, false}, Pixel{"beside the dot", 32, 3, false}}) {
        // The high threshold means that a half-transparent edge pixel does not count as drawn.
        EXPECT_EQ(texture->GetPixel(p.X, p.Y).a > 0.9f, p.Opaque) << p.Name;
    }
}

TEST_F(SnlFinishContent, TheAwardShownGoesBackOnceWhenTheContentIsDestroyed) {
    SnakesAndLaddersFinishPopupContentWin* content = Show();
    service->Requests[0].OnSprite(award);
    // While the content shows the picture it still holds it, so nothing may have been handed back
    // yet.
    EXPECT_TRUE(service->Released.empty());
    // Destroys at once rather than at the end of a frame, so the release can be checked on the
    // next line.
    Engine::Object::DestroyImmediate(content->gameObject());
    ASSERT_EQ(service->Released.size(), 1u);
    EXPECT_EQ(service->Released[0], award);
}

TEST_F(SnlFinishContent, AnAnswerAfterTheCloseTouchesNothingAndItsPictureGoesBack) {
    SnakesAndLaddersFinishPopupContentWin* content = Show();
    Engine::Object::DestroyImmediate(content->gameObject());
    // The stored callback outlives the content it was made for. It must not reach into the
    // destroyed object, yet the sprite it receives still has to be returned, as nobody will show
    // it.
    service->Requests[0].OnSprite(award);
    ASSERT_EQ(service->Released.size(), 1u);
    EXPECT_EQ(service->Released[0], award);

    SnakesAndLaddersFinishPopupContentWin* second = Show();
    Engine::Object::DestroyImmediate(second->gameObject());
    // The requests were not cleared, so the second content's is at index 1. A failure brings no
    // sprite, so the count of returned ones stays at 1.
    service->Requests[1].OnFailed();
    EXPECT_EQ(service->Released.size(), 1u);
}

TEST_F(SnlFinishContent, AnEventGoneOrAwardsGoneAskForNothingAndKeepTheHeight) {
    hasEvent = false;
    SnakesAndLaddersFinishPopupContentWin* content = Show();
    // The event was asked for once and answered with nothing, which ends the matter: no request is
    // made and no skeleton is left spinning.
    EXPECT_EQ(asked, (std::vector<std::uint32_t>{7}));
    EXPECT_TRUE(service->Requests.empty());
    EXPECT_FALSE(content->IsShowSkeleton());

    hasEvent = true;
    // The event answers again, but with an empty awards pointer. The service itself lives on in
    // the fixture, so its empty list shows that no request was made.
    awards.reset();
    Show();
    EXPECT_TRUE(service->Requests.empty());
}

// The time-up popup's middle reads where its event's player stopped, on the
// cell beside the last one; without its event both read empty.
TEST_F(SnlFinishContent, TheTimeUpMiddleShowsTheCellThePlayerStoppedOnBesideTheLastCell) {
    struct Case {
        const char* Name;
        bool HasEvent;
        const char* Cell;
        const char* Finish;
    };
    // The first case reads the 37 and 100 given by the fixture's award; the second gets no award
    // and must clear both texts.
    for (const Case& c : {Case{"event", true, "37", "100"}, Case{"gone", false, "", ""}}) {
        SCOPED_TRACE(c.Name);
        hasEvent = c.HasEvent;
        auto* canvas = Engine::GameObject::Create("Canvas");
        auto* content = Engine::TemplateRegistry::Get(SnakesAndLaddersFinishPopupContentLose::TemplateLose)
                            ->VariantFor({})
                            .Build(canvas->transform())
                            ->GetComponent<SnakesAndLaddersFinishPopupContentLose>();
        ASSERT_NE(content, nullptr);
        content->SetEventId(7);
        EXPECT_EQ(content->ShowAndGetHeight(), 156);
        EXPECT_EQ(content->_cell->text(), c.Cell);
        EXPECT_EQ(content->_finish->text(), c.Finish);
        Engine::Transform* cell = content->transform()->Find("Cell");
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(cell->Find("Piece"), nullptr) << "the player's piece on it";
    }
    // One question for each case, the one without an event included.
    EXPECT_EQ(asked, (std::vector<std::uint32_t>{7, 7}));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
