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
#include "events/framework/controller/EventsController.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "events/postcard/ui/PostcardAwardView.h"
#include "events/postcard/ui/PostcardBannerGradients.h"
#include "events/postcard/ui/PostcardPopupContents.h"
#include "events/postcard/ui/PostcardRewardPages.h"
#include "events/postcard/ui/PostcardTutorialStep1.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "events/postcard/ui/anim/PostcardMultiGraphicButton.h"
#include "events/postcard/ui/anim/PostcardThemedColorList.h"
#include "events/postcard/ui/screen/PostcardEventScreenDebug.h"
#include "events/postcard/ui/screen/PostcardEventScreenFader.h"
#include "l10n/themes/ThemeManager.h"
#include "l10n/themes/ThemeSettings.h"
#include "ui/elements/UIGradient.h"

#include <any>
#include <array>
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
    // The document holds one theme, marked as the default, and the caller's colours and states go
    // in as given. ReadSimple takes text, hence the dump.
    const nlohmann::json themes = {
        {"Themes",
         {{{"Key", "Light"},
           {"IsDefault", true},
           {"Setting", {{"Setting", "postcard_banner"}, {"Colors", colours}, {"States", states}}}}}}};
    return Core::EventThemesJson::ReadSimple({}, themes.dump(), "banner themes");
}

struct GradientCase {
    // Becomes part of the generated test's name, so it must be unique and made only of letters,
    // digits and underscores, as gtest requires.
    const char* Name;
    nlohmann::json Colours;
    nlohmann::json States;
    // Top is compared with the gradient's m_color1 and Bottom with its m_color2.
    Color Top;
    Color Bottom;
};

class PostcardBannerGradientTable : public testing::TestWithParam<GradientCase> {
protected:
    // As a fixture member the host is built before the test body and destroyed after it, so
    // objects made in a test have to be destroyed within the body.
    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
};
// The same host for the views that need nothing else.
class PostcardDeveloperPanel : public testing::Test {
protected:
    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
};

TEST_P(PostcardBannerGradientTable, TakesTheBannerThemesColours) {
    const GradientCase& c = GetParam();
    // The theme store is initialized before the front controller is attached to it, and the
    // provider is in place before the component reads its colours in Initialize.
    Core::SubControllerThemes themes;
    themes.Initialize();
    Core::CommonEventThemesController front{107};
    front.Initialize(themes);
    front.AddThemesProvider(8001, 0, BannerTheme(c.Colours, c.States));
    Engine::GameObject* card = Engine::GameObject::Create("Banner");
    card->AddComponent<Engine::Image>();
    auto* gradient = card->AddComponent<UiElements::UIGradient>();
    // White is in none of the expected results, so a component that left the gradient alone would
    // fail every case.
    gradient->SetColors(Color::white(), Color::white());
    auto* gradients = card->AddComponent<PostcardBannerGradients>();
    gradients->_gradient = gradient;
    // The component gets its themes through a function, which lets the test put its own controller
    // there. The lambda holds a reference to a local, so the card is destroyed at the end of the
    // body, while front still exists.
    gradients->_themes = [&front] { return &front; };

    gradients->Initialize(8001);
    EXPECT_EQ(gradient->m_color1, c.Top);
    EXPECT_EQ(gradient->m_color2, c.Bottom);
    Engine::Object::DestroyImmediate(card);
}

// These match the hex strings of the cases: #FF0000 is Red, #0000FF is Blue and #00FF00 is Green.
const Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1}, Green{0, 1, 0, 1};
// The state picks the source of the colours. When it is true the solid colour fills both ends,
// even with both gradient keys present; when it is false or absent the two keys are used. A key
// that cannot be found gives clear for its own end only, so a lone top key yields Red over clear.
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

// The finish and promo popups' middles take the event's colours only with
// every key they need (a promo also its frame's); otherwise they keep the
// template's look.
TEST_F(PostcardDeveloperPanel, APopupContentTakesItsThemeOnlyWithEveryKeyItNeeds) {
    // These are the colours the templates are drawn with, and so what must still be there after a
    // theme has been turned down.
    const Color drawnTop = Color::FromBytes(0xF2, 0x9C, 0xB8),
                drawnBottom = Color::FromBytes(0xC2, 0x45, 0x6E);
    const Color drawnFrame = Color::FromBytes(0x8E, 0x2A, 0x4E);
    // Both popups' gradient keys sit in one set, so a case differs only by the template it makes
    // and by whether the frame key is supplied.
    const nlohmann::json both = {{"um_ev_postcard_finish_lose_gradient_top", "#FF0000"},
                                 {"um_ev_postcard_finish_lose_gradient_bottom", "#0000FF"},
                                 {"um_ev_postcard_promopopup_gradient_top", "#FF0000"},
                                 {"um_ev_postcard_promopopup_gradient_bottom", "#0000FF"}};
    const nlohmann::json topOnly = {{"um_ev_postcard_finish_lose_gradient_top", "#FF0000"}};
    const nlohmann::json frame = {{"um_ev_postcard_promopopup_frame", "#00FF00"}};
    struct Case {
        const char* Name;
        bool Promo;
        nlohmann::json PartColours;  // part 0's
        nlohmann::json EventColours; // without a part
        bool Coloured;
    };
    // A half-themed popup is never accepted. The finish content with only its top key must not
    // show a red top over the drawn bottom, and the promo content with both gradient keys but no
    // frame keeps all three drawn colours.
    const Case cases[] = {
        {"a finish content with both keys", false, both, nlohmann::json::object(), true},
        {"a finish content missing its bottom key", false, topOnly, nlohmann::json::object(), false},
        {"a promo content with its frame", true, both, frame, true},
        {"a promo content without its frame", true, both, nlohmann::json::object(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Core::SubControllerThemes themes;
        themes.Initialize();
        Core::CommonEventThemesController front{107};
        front.Initialize(themes);
        // The overload with a third argument files the colours under part 0, the other files them
        // for the event as a whole. The coloured promo needs both: its gradient comes from the
        // part and its frame from the event.
        front.AddThemesProvider(8001, 0, BannerTheme(c.PartColours, nlohmann::json::object()));
        front.AddThemesProvider(8001, BannerTheme(c.EventColours, nlohmann::json::object()));
        const char* name = c.Promo ? SubControllerUi::PromoContentTemplateName
                                   : SubControllerUi::FinishLoseContentTemplateName;
        // The content templates are registered before Instantiate looks one up by name. The empty
        // argument means no controller is supplied, as the colours come from the themes set below.
        RegisterPopupContents({});
        Engine::GameObject* made = Engine::Instantiate(name, nullptr, {});
        ASSERT_NE(made, nullptr);
        auto* content = made->GetComponent<Core::CommonPopupContentBase>();
        auto* gradient = made->GetComponentInChildren<UiElements::UIGradient>();
        auto* frameImage = made->transform()->Find("Frame")->gameObject()->GetComponent<Engine::Image>();
        // The two contents share a base class without sharing the themes member, so the cast finds
        // out which one was made and sets the source on that type.
        if (auto* finish = dynamic_cast<PostcardFinishContent*>(content)) {
            finish->_themes = [&front] { return &front; };
        } else if (auto* promo = dynamic_cast<PostcardPromoContent*>(content)) {
            promo->_themes = [&front] { return &front; };
        }
        // The event id picks whose theme is read, so it is set before the content is shown. The
        // height of 156 is the same whether or not the theme was taken.
        content->SetEventId(8001);
        EXPECT_EQ(content->ShowAndGetHeight(), 156);
        EXPECT_EQ(gradient->m_color1, c.Coloured ? Red : drawnTop);
        EXPECT_EQ(gradient->m_color2, c.Coloured ? Blue : drawnBottom);
        // Only a promo paints its frame. A finish content that took its gradient still has the
        // drawn frame, so being coloured is not enough here.
        EXPECT_EQ(frameImage->color(), c.Coloured && c.Promo ? Green : drawnFrame);
        Engine::Object::DestroyImmediate(made);
    }
}

// The list colours from the bound event's own theme: no part, no app
// theme; unbound, or for a colour the event lacks, the graphic stays.
TEST_F(PostcardDeveloperPanel, AThemedListColoursOnlyFromItsBoundEventsOwnColours) {
    Core::EventsController framework;
    framework.Themes().Initialize();
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502. This provider belongs
    // to the whole event; the next one belongs to part 0, and the list must not read it.
    framework.Themes().AddThemesProvider(
        107, 8001, BannerTheme({{"um_ev_postcard_cell", "#FF000080"}}, nlohmann::json::object()));
    framework.Themes().AddThemesProvider(
        107, 8001, 0, BannerTheme({{"um_ev_postcard_part_only", "#00FF00"}}, nlohmann::json::object()));
    // The alpha of 0.25 differs from the theme's 0.502, so the result shows which of the two was
    // used.
    const Color drawn{0.5f, 0.5f, 0.5f, 0.25f};
    struct Case {
        const char* Name;
        std::uint32_t EventId;
        const char* Key;
        bool UseAlpha;
        Color Shown;
    };
    // Whenever a colour is not the event's own, the whole drawn colour stays, alpha included. With
    // UseAlpha off, the event's red replaces the colour but the graphic's 0.25 survives, giving
    // {1, 0, 0, 0.25}.
    const Case cases[] = {
        {"unbound", 0, "um_ev_postcard_cell", true, drawn},
        {"the event's colour", 8001, "um_ev_postcard_cell", true, Color{1, 0, 0, 128.0f / 255.0f}},
        {"the event's colour keeping the graphic's alpha", 8001, "um_ev_postcard_cell", false,
         Color{1, 0, 0, 0.25f}},
        {"a colour of a part only", 8001, "um_ev_postcard_part_only", true, drawn},
        {"a colour the event lacks", 8001, "um_ev_postcard_missing", true, drawn},
        {"another event", 8002, "um_ev_postcard_cell", true, drawn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::GameObject* object = Engine::GameObject::Create("Cell");
        auto* image = object->AddComponent<Engine::Image>();
        // The image has its drawn colour before the list is bound, because that colour is what an
        // unbound list or an unknown key must leave behind.
        image->SetColor(drawn);
        auto* list = object->AddComponent<PostcardThemedColorList>();
        auto element = std::make_shared<Localization::ThemedColorData>();
        element->Graphic = image;
        element->UseAlpha = c.UseAlpha;
        element->Key = c.Key;
        list->Add(element);
        // The element is already in the list when Bind names the themes and the event, and the
        // image is read straight afterwards: the colour has to arrive without stepping a frame.
        // Event id 0 stands for unbound.
        list->Bind(framework.ThemesHandle(), c.EventId);
        const Color shown = image->color();
        EXPECT_NEAR(shown.r, c.Shown.r, 1e-3);
        EXPECT_NEAR(shown.g, c.Shown.g, 1e-3);
        EXPECT_NEAR(shown.a, c.Shown.a, 1e-3);
        Engine::Object::DestroyImmediate(object);
    }
}

TEST_F(PostcardDeveloperPanel, GraphicsAddedToAButtonWithNoneAreItsListItself) {
    Engine::GameObject* object = Engine::GameObject::Create("Button");
    auto* button = object->AddComponent<PostcardMultiGraphicButton>();
    auto* first = Engine::GameObject::Create("First", object->transform())->AddComponent<Engine::Image>();
    auto* second = Engine::GameObject::Create("Second", object->transform())->AddComponent<Engine::Image>();
    PostcardMultiGraphicButton::GraphicList given{Engine::Handle<Engine::Graphic>(first)};
    // The address is taken before the list is moved away. Finding the same address in the button
    // afterwards proves that the button took over the storage instead of copying the elements.
    const auto* storage = given.data();
    button->AddGraphics(std::move(given));
    EXPECT_EQ(button->Graphics().data(), storage) << "the given list, not a copy";
    // An empty list must not replace what is there: taking over the given list applies only while
    // the button has no graphics of its own.
    button->AddGraphics({});
    EXPECT_EQ(button->Graphics().size(), 1U) << "nothing added keeps the list";
    button->AddGraphics({Engine::Handle<Engine::Graphic>(second)});
    ASSERT_EQ(button->Graphics().size(), 2U);
    EXPECT_EQ(button->Graphics()[1].Get(), second) << "appended after the first";
    // The same graphic may stand in both lists, since adding to the inverse list neither checks
    // nor changes the normal one.
    button->AddInverseGraphics({Engine::Handle<Engine::Graphic>(second)});
    ASSERT_EQ(button->FlippedAlphaGraphics().size(), 1U) << "the inverse list is its own";
    EXPECT_EQ(button->FlippedAlphaGraphics()[0].Get(), second);
    Engine::Object::DestroyImmediate(object);
}

// The cubic-bezier timing function through (x1, y1) and (x2, y2): its
// value at time t, found by halving on x.
float TimingFunction(float x1, float y1, float x2, float y2, float t) {
    // One coordinate of a cubic Bezier curve whose ends are fixed at 0 and 1: the start's term
    // vanishes and the end's leaves s cubed. At s = 0.5 this is 0.375a + 0.375b + 0.125.
    const auto at = [](float a, float b, float s) {
        return 3 * (1 - s) * (1 - s) * s * a + 3 * (1 - s) * s * s * b + s * s * s;
    };
    float lo = 0, hi = 1;
    // The curve parameter is not the time, so the parameter whose x equals t has to be searched
    // for. Halving works because x never falls while x1 and x2 lie within 0 and 1; a control point
    // outside that range could give several answers. Sixty halvings go beyond what a float can
    // resolve.
    for (int i = 0; i < 60; ++i) {
        const float mid = (lo + hi) / 2;
        (at(x1, x2, mid) < t ? lo : hi) = mid;
    }
    // The parameter found on x is put into the y coordinates to give the eased value.
    return at(y1, y2, (lo + hi) / 2);
}

// The fader's cover follows the curve of its ease: a control point on the
// start makes a flat start (that key unweighted: its handle a third along,
// level), one on the end a flat end, and the screen's own ease weighs both
// ends, following its timing function.
TEST_F(PostcardDeveloperPanel, TheFaderFollowsTheCurveOfItsEase) {
    struct Case {
        const char* Name;
        std::array<float, 4> Ease;
        std::array<float, 4> Follows; // the timing function the cover follows
    };
    // The first two cases follow a different curve from the ease they are given. A control point
    // at (0, 0) is replaced by (1/3, 0), and one at (1, 1) by its mirror image, (2/3, 1). In the
    // third case neither point lies on an end, so the ease is followed as it is.
    const Case cases[] = {
        {"a flat start", {0, 0, 0.58f, 1}, {1.0f / 3, 0, 0.58f, 1}},
        {"a flat end", {0.42f, 0, 1, 1}, {0.42f, 0, 2.0f / 3, 1}},
        {"both ends weighted", {0.25f, 0.1f, 0.25f, 1}, {0.25f, 0.1f, 0.25f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::GameObject* object = Engine::GameObject::Create("Fader");
        auto* fader = object->AddComponent<PostcardEventScreenFader>();
        Engine::GameObject* cover = Engine::GameObject::Create("Cover", object->transform());
        fader->_fade = cover;
        fader->_graphic = cover->AddComponent<Engine::Image>();
        // With a duration of one second, elapsed time and the curve's t are the same number, so
        // the timing function can be asked for t directly.
        fader->_showFadeDuration = 1;
        fader->_showFadeEase = c.Ease;
        bool done = false;
        fader->LaunchShow([&done] { done = true; });
        // Ten steps of 0.1 s cover the whole fade, so the final step checks the end value and also
        // has to bring the completion callback.
        for (int tenth = 1; tenth <= 10; ++tenth) {
            engine.StepFrames(1, 0.1f);
            const float t = 0.1f * static_cast<float>(tenth);
            // The tolerance leaves room for the fader and the halving search reaching the same
            // curve by different arithmetic, yet is small enough to tell the curves of the table
            // apart.
            EXPECT_NEAR(fader->_graphic->color().a,
                        TimingFunction(c.Follows[0], c.Follows[1], c.Follows[2], c.Follows[3], t), 0.02)
                << "at " << t;
        }
        EXPECT_TRUE(done);
        // The completion callback holds a reference to the local done, so the fader is destroyed
        // before the round ends.
        Engine::Object::DestroyImmediate(object);
    }
}

// Thumbnails held until the test answers; each picture handed back is noted.
class HeldPictures final : public Core::IEventAwardsService {
public:
    // One pending request. A test plays the server by calling one of the two callbacks at the
    // moment it chooses, even after the view that asked is gone.
    struct Ask {
        std::uint32_t AwardId;
        std::function<void(const std::shared_ptr<Engine::Sprite>&)> OnSprite;
        std::function<void()> OnFailed;
    };
    // Requests stay in the order they were made and are not removed once answered, so a test
    // addresses them by index and the size counts every request so far.
    std::vector<Ask> Asked;
    std::vector<std::shared_ptr<Engine::Sprite>> Released;

    void ClaimAward(const Awards::ClaimAwardModel&) override {}
    void CacheSprite(std::uint32_t, Awards::AwardResourceType) override {}
    void ProvideSprite(std::uint32_t awardId, Awards::AwardResourceType,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)> onSprite,
                       std::function<void()> onFailed) override {
        // Nothing is called back from here, so a view stays in its loading state until the test
        // answers.
        Asked.push_back({awardId, std::move(onSprite), std::move(onFailed)});
    }
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>& sprite) override { Released.push_back(sprite); }
};

std::shared_ptr<Engine::Sprite> Picture() {
    // Each call makes a new sprite, which lets the tests tell pictures apart by pointer; the
    // pixels do not matter.
    auto texture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false);
    return Engine::Sprite::Create(texture, {0, 0, 4, 4});
}

// The promo and time-up middles show in their frame the postcard their
// event is on, the game's drawn postcard where its package names none, and
// no picture where neither is there.
TEST_F(PostcardDeveloperPanel, APopupContentShowsItsEventsPostcardOrTheDrawnOne) {
    const auto own = Picture();
    const auto drawn = Picture();
    struct Case {
        const char* Name;
        const char* Template;
        std::shared_ptr<Engine::Sprite> OfEvent, Drawn, Shown;
    };
    // The event's own picture wins even when a drawn one exists. The drawn one steps in only when
    // the source gives null, and when both are null nothing is shown.
    const Case cases[] = {
        {"a promo of an event with its picture", SubControllerUi::PromoContentTemplateName, own, drawn, own},
        {"a promo of an event without one", SubControllerUi::PromoContentTemplateName, nullptr, drawn, drawn},
        {"a time-up content without one", SubControllerUi::FinishLoseContentTemplateName, nullptr, drawn,
         drawn},
        {"a time-up content with neither", SubControllerUi::FinishLoseContentTemplateName, nullptr, nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The drawn picture is handed over at registration, so the templates are registered again
        // for each case before one is instantiated.
        RegisterPopupContents({}, {}, c.Drawn);
        Engine::GameObject* made = Engine::Instantiate(c.Template, nullptr, {});
        ASSERT_NE(made, nullptr);
        auto* content = made->GetComponent<Core::CommonPopupContentBase>();
        std::uint32_t asked = 0;
        // Noting the id shows that the content asks for the event it was given; asked starts at 0,
        // so a content that never asks fails the check below.
        const PostcardPictureSource pictures = [&](std::uint32_t eventId) {
            asked = eventId;
            return c.OfEvent;
        };
        if (auto* finish = dynamic_cast<PostcardFinishContent*>(content)) {
            finish->_pictures = pictures;
        } else if (auto* promo = dynamic_cast<PostcardPromoContent*>(content)) {
            promo->_pictures = pictures;
        }
        content->SetEventId(8001);
        content->ShowAndGetHeight();
        EXPECT_EQ(asked, 8001u) << "the shown event's picture";
        // Each step of the path Frame, Card, Picture is guarded, so a changed template ends in the
        // assertion below and not in a null dereference.
        Engine::Transform* frame = made->transform()->Find("Frame");
        Engine::Transform* card = frame ? frame->Find("Card") : nullptr;
        Engine::Transform* picture = card ? card->Find("Picture") : nullptr;
        ASSERT_NE(picture, nullptr);
        // Without a picture the object itself is switched off, and its sprite must be null as
        // well; otherwise an Image with no sprite could still draw as a plain block.
        EXPECT_EQ(picture->gameObject()->activeSelf(), c.Shown != nullptr);
        EXPECT_EQ(picture->gameObject()->GetComponent<Engine::Image>()->sprite(), c.Shown.get());
        Engine::Object::DestroyImmediate(made);
    }
}

// The app theme with the award views' spinner and placeholder tints.
const Color Loader{0.2f, 0.4f, 0.9f, 1}, NoWifi{0.3f, 0.3f, 0.35f, 1};
std::shared_ptr<Localization::ThemeManager> StartAppTheme(const std::filesystem::path& folder) {
    // The theme holds just the two tints the award views look up, with values unlike each other
    // and unlike white, so the three looks of a view cannot be confused.
    auto theme = std::make_shared<Localization::ThemeSettings>();
    theme->ThemeName = "Light";
    theme->CommonColors = {{"um_ev_core_popup_loader", Loader}, {"um_ev_core_popup_no_wifi", NoWifi}};
    auto catalog = std::make_shared<Localization::ThemesCatalog>();
    catalog->Themes = {theme};
    auto manager = std::make_shared<Localization::ThemeManager>();
    // The manager's preferences are kept in a file under the given folder, so a test works with
    // its own preferences and not with a shared file.
    manager->Init(std::make_shared<DataManagement::PreferencesDataProvider>(
                      std::make_shared<Json::LibraryJsonProvider>(),
                      std::make_shared<DataManagement::PreferencesStore>(folder / "prefs.json")),
                  catalog);
    return manager;
}

// A started module with a won finish popup built but not yet shown. Award requests end up in
// pictures, so a test shows the content, finds its requests there and answers them by hand.
class PostcardFinishAwards : public PostcardModule {
protected:
    PostcardFinishAwards() {
        appTheme = StartAppTheme(folder.Folder.Path());
        held->Initialize(std::shared_ptr<Core::IEventAwardsService>(pictures));
        // Set before Start, so that the module is started with the held awards door in its
        // initialization data.
        configure = [this](PostcardControllerInitializationData&, Core::EventInitializationData& core) {
            core.AwardsHandle = held;
        };
        Start();
        // The controller is fetched through a function when the popup needs it, so the
        // registration does not hold on to a particular instance.
        RegisterPopupContents([this] { return controller.get(); });
        // The popup hangs under a root of its own; destroying the root takes the content and its
        // views with it, after which content and View must not be used.
        root = Engine::GameObject::Create("Popup");
        Engine::GameObject* made =
            Engine::Instantiate(SubControllerUi::FinishWinContentTemplateName, root->transform(), {});
        content = made->GetComponent<PostcardFinishPopupContentWin>();
    }
    ~PostcardFinishAwards() override {
        // A test that has destroyed the popup itself sets root to null, which keeps it from being
        // destroyed twice. This runs before the base class's destructor, so the popup goes while
        // the module's own members still exist.
        if (root) {
            Engine::Object::DestroyImmediate(root);
        }
    }
    // An index without a view throws from at, so a wrong view count does not read past the list.
    PostcardAwardView* View(std::size_t index) const { return content->_awardViews.at(index).Get(); }
    Engine::Vector2 ImageSize(std::size_t index) const {
        return View(index)->_awardImage->rectTransform()->sizeDelta();
    }
    bool BackgroundShown(std::size_t index) const { return View(index)->_loadFailedBackground->activeSelf(); }

    // Held by the fixture so that the app theme lasts as long as the views that take their tints
    // from it.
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
    // Showing the popup asks for both awards at once, in postcard order; the second does not wait
    // for the first to arrive.
    ASSERT_EQ(pictures->Asked.size(), 2u);
    EXPECT_EQ(pictures->Asked[0].AwardId, 901u) << "postcard 0's award";
    EXPECT_EQ(pictures->Asked[1].AwardId, 902u);
    // The loading look reuses the award's own image at the spinner's size. The background behind
    // it is the one a failed load shows, so its visibility alone does not tell loading from
    // failed.
    for (std::size_t view = 0; view < 2; ++view) {
        EXPECT_TRUE(View(view)->_isShowSkeleton);
        EXPECT_TRUE(View(view)->_spinner->enabled()) << "the spinner turns while it loads";
        EXPECT_TRUE(BackgroundShown(view));
        EXPECT_EQ(ImageSize(view), View(view)->_spinnerSize);
        EXPECT_EQ(View(view)->_awardImage->color(), Loader) << "tinted with the app theme's loader colour";
    }

    const auto award = Picture();
    // The two requests get different answers: the first succeeds while the second is still
    // pending, and each view has to change on its own. A real picture is drawn in white, as the
    // loader's tint would discolour it.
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

    // A picture on show is still in use, so nothing may be handed back before the popup is
    // destroyed. View 1 ends with a placeholder that did not come from the awards service, so only
    // one sprite is returned.
    EXPECT_TRUE(pictures->Released.empty());
    Engine::Object::DestroyImmediate(root);
    root = nullptr;
    EXPECT_EQ(pictures->Released, (std::vector<std::shared_ptr<Engine::Sprite>>{award}))
        << "the shown award only";
}

// The game's drawings reach both award views: its spinner while they load,
// the award kit's drawn award once a fetch failed (never a no-connection
// sign), so neither look is a bare tinted square.
TEST_F(PostcardFinishAwards, TheAwardsLoadBehindTheGamesSpinnerAndFailToTheDrawnAward) {
    const Core::AwardLookSprites looks = Core::LoadAwardLookSprites(TALLYRUN_SOURCE_DIR "/assets");
    // Both drawings must have loaded and must differ, or the comparisons below could not tell a
    // loading view from a failed one.
    ASSERT_NE(looks.Spinner, nullptr);
    ASSERT_NE(looks.Unavailable, nullptr);
    ASSERT_NE(looks.Spinner, looks.Unavailable);
    EXPECT_EQ(looks.Unavailable->name(), "awards/trophy_placeholder.png");
    // The fixture's popup was made from templates registered without drawings, so they are
    // registered again and a second popup is made. The first was never shown and has asked for
    // nothing, which is why exactly two requests are expected.
    RegisterPopupContents([this] { return controller.get(); }, looks);
    Engine::GameObject* made =
        Engine::Instantiate(SubControllerUi::FinishWinContentTemplateName, root->transform(), {});
    // Pointing content at the new popup makes View and ImageSize read its views.
    content = made->GetComponent<PostcardFinishPopupContentWin>();
    ASSERT_NE(content, nullptr);
    content->SetEventId(8001);
    content->ShowAndGetHeight();
    ASSERT_EQ(pictures->Asked.size(), 2u);
    for (std::size_t view = 0; view < 2; ++view) {
        EXPECT_EQ(View(view)->_awardImage->sprite(), looks.Spinner.get()) << "award " << view << " loading";
    }
    pictures->Asked[0].OnFailed();
    pictures->Asked[1].OnFailed();
    for (std::size_t view = 0; view < 2; ++view) {
        EXPECT_EQ(View(view)->_awardImage->sprite(), looks.Unavailable.get())
            << "award " << view << " failed";
        // The drawn award takes the size of the no-connection placeholder, not that of a loaded
        // award.
        EXPECT_EQ(ImageSize(view), View(view)->_noWifiSize);
    }

    // The reward popup's award page, from the same drawings.
    PostcardRewardPages::Register([this] { return std::weak_ptr(held); }, {}, looks);
    Engine::GameObject* pages =
        Engine::Instantiate(SubControllerUi::RewardPagesTemplateName, root->transform(), {});
    ASSERT_NE(pages, nullptr);
    auto* page = pages->transform()
                     ->Find("AwardSolo")
                     ->gameObject()
                     ->GetComponent<Core::CommonRewardSliderPageAward>();
    ASSERT_NE(page, nullptr);
    // The award id travels in a std::any, which gives a value back only as the exact type stored.
    // A plain 901 would be stored as an int, hence the explicit std::uint32_t.
    page->ShowAndGetHeight(std::any(std::uint32_t{901}));
    // The page's request joins the two from the popup, so it is the third and is answered at index
    // 2.
    ASSERT_EQ(pictures->Asked.size(), 3u);
    EXPECT_EQ(page->_awardImage->sprite(), looks.Spinner.get()) << "the reward page loading";
    pictures->Asked[2].OnFailed();
    EXPECT_EQ(page->_awardImage->sprite(), looks.Unavailable.get()) << "the reward page failed";
}

TEST_F(PostcardFinishAwards, APictureArrivingAfterThePopupIsGoneIsHandedBackUnseen) {
    content->SetEventId(8001);
    content->ShowAndGetHeight();
    ASSERT_EQ(pictures->Asked.size(), 2u);
    // The popup goes while both requests are open, so the callbacks outlive the views they were
    // made for and must not touch them.
    Engine::Object::DestroyImmediate(root);
    root = nullptr;
    const auto late = Picture();
    // The late picture has no view to show it, yet it was fetched and still has to be returned
    // once. The failure that follows brings no picture, so it adds nothing to Released.
    pictures->Asked[0].OnSprite(late);
    pictures->Asked[1].OnFailed();
    EXPECT_EQ(pictures->Released, (std::vector<std::shared_ptr<Engine::Sprite>>{late}));
}

TEST_F(PostcardFinishAwards, WithoutTheEventOrTheAwardsTheViewsStayAsBuiltOrShowThePlaceholder) {
    content->SetEventId(9999);
    content->ShowAndGetHeight();
    EXPECT_TRUE(pictures->Asked.empty()) << "an event the module does not know asks for nothing";
    // Without a known event there are no award ids to load, so the views do not even start a
    // spinner.
    EXPECT_FALSE(View(0)->_isShowSkeleton);

    // Giving up the fixture's reference is meant to close the awards door. That works only if
    // nobody else keeps it alive, so the module and the views must not own it.
    held.reset();
    // The same content is shown a second time under a valid id; the earlier unknown event must not
    // stop it from looking its awards up again.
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
        // The language is asked through a function that captures the flag by value, since the
        // registered function outlives this call.
        PostcardRewardPages::Register({}, [arabic] { return arabic; });
        root = Engine::Instantiate(SubControllerUi::TutorialPagesTemplateName, nullptr, {});
        Engine::GameObject* page = root->transform()->Find("Page0")->gameObject();
        auto* step = page->GetComponent<PostcardTutorialStep1>();
        if (!fix) {
            // The switch is read when the page is enabled.
            step->_fixHandOnArabic = false;
            // Clearing the flag on a page already enabled changes nothing, so the page is switched
            // off and on to be enabled again with the new value.
            page->SetActive(false);
            page->SetActive(true);
        }
        // The page has just been enabled, so its hand starts from the beginning and the clock of
        // At has to start with it.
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
        // Adding 0.5 rounds to the nearest frame, since a float quotient may fall just under a
        // whole number: going from 0.3 to 0.8 takes 50 frames, not 49. Times must be given in
        // ascending order, as the clock cannot be turned back.
        const int frames = static_cast<int>((seconds - now) / Frame + 0.5f);
        engine.StepFrames(frames, Frame);
        // The clock moves by the frames really stepped and not to the requested time, so the
        // rounding of one call is made up by the next.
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
    // The loop adds up to 2.7 s: 0.3 fading in, three moves of 0.5 to reach 1.8, then 0.3 each for
    // pressing, letting go and fading out. The end is looked at one frame early, because at 2.7
    // the next loop begins; 3.0 is then the same moment as 0.3.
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
        // The position may be off by half a unit and the alphas by 0.05, which allows for a frame
        // or so of difference between the clock and the animation.
        EXPECT_NEAR(rt->anchoredPosition().x, m.Position.x, 0.5f);
        EXPECT_NEAR(rt->anchoredPosition().y, m.Position.y, 0.5f);
        EXPECT_NEAR(hand->_hand->color().a, m.HandAlpha, 0.05f);
        EXPECT_NEAR(rt->localScale().x, m.ScaleX, 0.01f);
        EXPECT_NEAR(hand->_cell->color().a, m.CellAlpha, 0.05f);
    }
    // The root is switched off, not the page itself, so the hand has to stop when a parent goes
    // inactive as well.
    root->SetActive(false);
    EXPECT_FALSE(hand->Animation().IsActive()) << "a page switched off stops its hand";
}

TEST_F(PostcardTutorialHand, InArabicTheHandIsMirroredAtRestAndPressedUnlessTheFixIsOff) {
    // The sign is that of the horizontal scale: -1 mirrors the hand, and 1 leaves it as drawn even
    // in Arabic.
    for (const auto& [fix, sign] : {std::pair{true, -1.0f}, std::pair{false, 1.0f}}) {
        SCOPED_TRACE(fix ? "fixed" : "not fixed");
        PostcardTutorialStep1* hand = MakeHand(true, fix);
        Engine::RectTransform* rt = hand->_hand->rectTransform();
        At(0.1f);
        EXPECT_NEAR(rt->localScale().x, sign, 0.01f);
        // By 2.1 s the hand is fully pressed. The press must multiply the mirrored scale and not
        // replace it, giving -0.825 across; the height is never mirrored and stays at 0.825.
        At(2.1f);
        EXPECT_NEAR(rt->localScale().x, sign * 0.825f, 0.01f);
        EXPECT_NEAR(rt->localScale().y, 0.825f, 0.01f);
        // MakeHand overwrites root, so each round destroys its page first; the null keeps the
        // fixture's destructor from destroying the last one again.
        Engine::Object::DestroyImmediate(root);
        root = nullptr;
    }
}

TEST_F(PostcardDeveloperPanel, ReplacesItsRootsChildrenActsWhileSubscribedAndDims) {
    Engine::GameObject* root = Engine::GameObject::Create("Debug");
    // A child that is already there when the panel is built. It must be gone as soon as the
    // constructor returns, without a frame in between.
    Engine::GameObject::Create("Old", root->transform());
    std::vector<std::string> said;
    // Each action only notes its label, so the list shows which actions ran, in what order and how
    // often.
    PostcardEventScreenDebug panel(
        root->rectTransform(), 8001, [&] { said.push_back("+1"); }, [&] { said.push_back("-1"); },
        [&] { said.push_back("+all-1"); });
    EXPECT_EQ(root->transform()->Find("Old"), nullptr) << "the root's children make way";
    // Five children are made but only four are buttons: eventID is not among them, so the indices
    // run +1, -1, +all-1 and X.
    ASSERT_EQ(panel.Buttons().size(), 4u);
    for (const char* name : {"eventID", "+1", "-1", "+all-1", "X"}) {
        EXPECT_NE(root->transform()->Find(name), nullptr) << name;
    }
    const auto press = [&](std::size_t button) { panel.Buttons()[button]->onClick().Invoke(); };
    press(0);
    EXPECT_TRUE(said.empty()) << "nothing before Subscribe";
    panel.Subscribe();
    // Only the first three buttons carry the caller's actions; the fourth, X, is the panel's own
    // and adds nothing to the list.
    for (std::size_t button = 0; button < 3; ++button) {
        press(button);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"+1", "-1", "+all-1"}));
    // The X button switches between two levels: from 1 it dims to 0.3, and from there it returns
    // to 1.
    press(3);
    EXPECT_FLOAT_EQ(panel.Group()->alpha(), 0.3f);
    press(3);
    EXPECT_FLOAT_EQ(panel.Group()->alpha(), 1.0f);
    // An alpha set from elsewhere shows that the button goes by the current value and not by a
    // remembered state: 0.5 is not 1, so the next press gives 1 and not 0.3.
    panel.Group()->SetAlpha(0.5f);
    press(3);
    EXPECT_FLOAT_EQ(panel.Group()->alpha(), 1.0f) << "anything but exactly 1 becomes 1";
    panel.Unsubscribe();
    // The buttons are still there after Unsubscribe, but a press no longer reaches the actions, so
    // the list stays at three.
    press(0);
    EXPECT_EQ(said.size(), 3u);
    // The panel is a local and outlives its root here, so its destructor runs when the buttons are
    // already gone.
    Engine::Object::DestroyImmediate(root);

    PostcardEventScreenDebug none(nullptr, 8001, {}, {}, {});
    EXPECT_TRUE(none.Buttons().empty()) << "no root: nothing is made";
    // Subscribing with no buttons and empty actions has to do nothing, so a screen without a debug
    // root needs no check of its own.
    none.Subscribe();
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
