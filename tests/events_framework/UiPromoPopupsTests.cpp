/*
 * Checks how the promo popups stack their column, apply their colours, report button presses and
 * clean up between openings. The scaler tests call ConfigureHeight on a hand-built column and
 * compare the top edges with worked numbers. The popup tests take a whole window through Open and
 * Show, with Subscribe after them where the buttons or the back key matter, and undo it with
 * Unsubscribe and Hide. A fake windows manager holds the back key handler and records calls, a
 * recorder keeps the analytics events, and one shared log keeps the order of the callbacks. The
 * gradient fixture extends the plain one and moves the same column under its own window.
 */
#include "core/log/Logging.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPromoPopupGradient.h"
#include "events/framework/ui/popups/CommonPromoPopupScaler.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/RecordingAnalytics.h"
#include "ui/elements/UIGradient.h"
#include "ui/elements/gradients/VaneLinearGradientBase.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

// A body 500 high with top-anchored blocks, as the promo templates lay them out.
struct Column {
    // The body has to come first, since Block parents each new block to it.
    Column() {
        body = GameObject::Create("Body");
        body->rectTransform()->SetSizeDelta({327, 500});
        group = body->AddComponent<Engine::VerticalLayoutGroup>();
        title = Block("Title");
        content = Block("Content");
        timer = Block("Timer");
        // ConfigureHeight is given heights for the title, the content and the text but none for
        // the countdown, so the 20 set here is the height the expected offsets count with.
        timer->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 20);
        text = Block("Text");
    }
    // With anchors and pivot at the top centre, anchoredPosition.y is the distance from the body's
    // top edge to the block's, negative downwards. The starting height of 10 matches none of the
    // expected heights, so a block the scaler missed shows up.
    RectTransform* Block(const char* name) {
        auto* rt = GameObject::Create(name, body->transform())->rectTransform();
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({200, 10});
        return rt;
    }
    // Adds the scaler to the body and points it at this column's blocks. The gradient tests wire a
    // scaler of their own, which gets no countdown.
    CommonPromoPopupScaler* PlainScaler() {
        auto* scaler = body->AddComponent<CommonPromoPopupScaler>();
        scaler->_popupRt = body->rectTransform();
        scaler->_titleRt = title;
        scaler->_contentRt = content;
        scaler->_timerRt = timer;
        scaler->_textRt = text;
        scaler->_verticalLayoutGroup = group;
        return scaler;
    }
    // Turns the position into a positive distance below the body's top; this holds for blocks made
    // by Block, whose anchor and pivot are both at the top.
    float Top(RectTransform* rt) const { return -rt->anchoredPosition().y; }
    float Height(RectTransform* rt) const { return rt->rect().height; }

    GameObject* body;
    Engine::VerticalLayoutGroup* group;
    RectTransform *title, *content, *timer, *text;
};

class PromoScalerTest : public ::testing::Test {
protected:
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 700, 160)};
};

// Title 30, content 100, countdown 20, text 40 high.
TEST_F(PromoScalerTest, ThePlainPromoStacksTitleContentCountdownAndText) {
    struct Case {
        const char* name;
        bool twoButtons, cross;
        float title, content, timer, text, body;
        int inset;
    };
    // With two buttons: the title starts at 32 and ends at 62, a gap of 24 puts the content at 86,
    // and gaps of 16 put the countdown at 186 + 16 = 202 and the text at 222 + 16 = 238. It ends
    // at 278, and 158 below it makes 436. The cross moves the start down by 12 to 44, keeps the
    // gaps and leaves 106 below the text: 290 + 106 = 396.
    for (const Case& c : {Case{"two buttons", true, false, 32, 86, 202, 238, 436, 16},
                          Case{"close cross", false, true, 44, 98, 214, 250, 396, 24}}) {
        SCOPED_TRACE(c.name);
        // A new column for each case, so that no height or padding from the case before can make a
        // check pass.
        Column col;
        auto* scaler = col.PlainScaler();
        scaler->ConfigureHeight(30, 100, 40, c.twoButtons, c.cross);
        EXPECT_FLOAT_EQ(col.Top(col.title), c.title);
        EXPECT_FLOAT_EQ(col.Top(col.content), c.content);
        EXPECT_FLOAT_EQ(col.Top(col.timer), c.timer);
        EXPECT_FLOAT_EQ(col.Top(col.text), c.text);
        EXPECT_FLOAT_EQ(col.Height(col.title), 30);
        EXPECT_FLOAT_EQ(col.Height(col.content), 100);
        EXPECT_FLOAT_EQ(col.Height(col.timer), 20);
        EXPECT_FLOAT_EQ(col.Height(col.text), 40);
        EXPECT_FLOAT_EQ(col.Height(col.body->rectTransform()), c.body);
        EXPECT_EQ(col.group->padding().bottom, c.inset);
    }
}

TEST_F(PromoScalerTest, TheGradientPromoPutsTheContentFirstAndMayLackItsLayoutGroup) {
    struct Case {
        const char* name;
        bool twoButtons, cross, group;
        float content, title, text, body;
        int inset;
    };
    // With the cross: content from 34 to 134, a gap of 22, title from 156 to 186, a gap of 16,
    // text from 202 to 242, and 106 below makes 348. With two buttons the content starts at 30,
    // the gap before the title is 30 and 158 is left below: 246 + 158 = 404.
    for (const Case& c : {Case{"close cross", false, true, true, 34, 156, 202, 348, 24},
                          Case{"two buttons", true, false, true, 30, 160, 206, 404, 16},
                          Case{"no layout group", true, false, false, 30, 160, 206, 404, 0}}) {
        SCOPED_TRACE(c.name);
        Column col;
        auto* scaler = col.body->AddComponent<CommonPromoPopupWithGradientScaler>();
        scaler->_popupRt = col.body->rectTransform();
        scaler->_titleRt = col.title;
        scaler->_contentRt = col.content;
        scaler->_textRt = col.text;
        if (c.group)
            scaler->_verticalLayoutGroup = col.group;
        scaler->ConfigureHeight(30, 100, 40, c.twoButtons, c.cross);
        EXPECT_FLOAT_EQ(col.Top(col.content), c.content);
        EXPECT_FLOAT_EQ(col.Top(col.title), c.title);
        EXPECT_FLOAT_EQ(col.Top(col.text), c.text);
        EXPECT_FLOAT_EQ(col.Height(col.body->rectTransform()), c.body);
        // The group is on the body in each case. When the scaler isn't given it, the heights come
        // out the same and the padding stays at 0.
        EXPECT_EQ(col.group->padding().bottom, c.inset);
    }
}

TEST_F(PromoScalerTest, PointsGivenToAMultiPointGradientSwitchTheTwoColoursOff) {
    const Engine::Color top{1, 0, 0, 1}, bottom{0, 0, 1, 1}, shadow{0, 1, 0, 1};
    const std::vector<UiElements::VaneGradientPoint> three{{0, top}, {0.5f, shadow}, {1, bottom}};
    struct Case {
        const char* name;
        bool hasLinear;
        std::vector<UiElements::VaneGradientPoint> points;
        bool twoColoursOn;
    };
    // The multi-point effect takes over when it exists and has points. If either is missing, the
    // two-colour gradient does the painting.
    for (const Case& c : {Case{"three points", true, three, false}, Case{"no points", true, {}, true},
                          Case{"no multi-point effect", false, three, true}}) {
        SCOPED_TRACE(c.name);
        auto* body = GameObject::Create("Body");
        body->AddComponent<Engine::Image>();
        auto* twoColours = body->AddComponent<UiElements::UIGradient>();
        // Null stands for a popup without the multi-point effect; Apply has to cope with that and
        // fall back to the two colours even though points are given.
        auto* linear = c.hasLinear ? body->AddComponent<UiElements::VaneLinearGradient>() : nullptr;
        auto* buttonShadow = GameObject::Create("Shadow", body->transform())->AddComponent<Engine::Image>();
        CommonPromoPopupGradient::Apply({top, bottom, shadow, c.points, 45}, twoColours, linear,
                                        buttonShadow);
        EXPECT_EQ(twoColours->enabled(), c.twoColoursOn);
        if (c.twoColoursOn) {
            EXPECT_EQ(twoColours->m_color1, top);
            EXPECT_EQ(twoColours->m_color2, bottom);
        } else {
            // White shows that the top and bottom colours weren't written to the gradient that was
            // switched off.
            EXPECT_EQ(twoColours->m_color1, Engine::Color::white());
            EXPECT_EQ(linear->Data.Points(), three);
            EXPECT_FLOAT_EQ(linear->Data.Angle(), 45);
        }
        // Where both effects exist, exactly one is enabled; two at once would both colour the same
        // image.
        if (linear) {
            EXPECT_EQ(linear->enabled(), !c.twoColoursOn);
        }
        // Checked outside the branch, because the button's shadow gets its colour whichever
        // gradient is in use.
        EXPECT_EQ(buttonShadow->color(), shadow);
    }
}

// The module's content in the tests: a block as tall as it is told.
class SampleContent final : public CommonPromoPopupContent {
public:
    // Names Height as a field to copy, so that the instance made from the template is as tall as
    // the template was told to be. Left out, a copy could keep the default of 0.
    static void DescribeCopy(Engine::CopyDescription<SampleContent>& d) {
        d.Base<CommonPopupContentBase>().Field(&SampleContent::Height);
    }
    float Height = 0;
    // The number returned here is what the popup lays the content block out with, so a template
    // told 100 gives a content 100 high.
    float ShowAndGetHeight() override { return Height; }
};

// A promo window under a 400-wide canvas, opened with its actions logged.
class PromoPopupTest : public ::testing::Test {
protected:
    PromoPopupTest() {
        manager = managerObject->AddComponent<Fakes::FakeWindowsManager>();
        auto* canvas = GameObject::Create("Canvas");
        canvas->rectTransform()->SetSizeDelta({400, 700});
        auto* window = GameObject::Create("Promo", canvas->transform());
        popup = window->AddComponent<CommonPromoPopupVc>();
        // With false the body keeps its local position and scale under the new parent, so the
        // column's layout values stay as they were built.
        col.body->transform()->SetParent(window->transform(), false);
        auto* scaler = col.PlainScaler();
        popup->_scaler = scaler;
        popup->_contentHolder = col.content;
        // The pairs hold the addresses of the popup's own button fields, so the loop fills those
        // fields and not copies of them.
        for (auto [button, name] : {std::pair{&popup->_buttonPlay, "Play"},
                                    {&popup->_buttonOk, "Ok"},
                                    {&popup->_buttonClose, "Close"}})
            *button = GameObject::Create(name, col.body->transform())->AddComponent<Engine::Button>();
        popup->_title.Text = col.title->gameObject()->AddComponent<Engine::TextComponent>();
        contentTemplate = GameObject::Create("ContentTemplate")->AddComponent<SampleContent>();
        contentTemplate->Height = 100;
        // Comes last, when the scaler, the buttons and the title are already in place. The manager
        // passed in is the fake one, which is how the tests get at the back key handler.
        popup->Init(manager, nullptr, nullptr);
    }

    // Each callback writes its own word to the shared log, so one comparison shows both which of
    // them ran and in what order.
    CommonPromoPopupSettings Settings(bool cross) {
        CommonPromoPopupSettings s;
        s.AnalyticsEventMeta = meta;
        s.Segment = 300;
        s.NeedCloseButton = cross;
        s.LocalizedTitle = "Title";
        s.PopupContentTemplate = contentTemplate;
        s.OnPlayPressed = [this] { log.push_back("play action"); };
        s.OnOkPressed = [this] { log.push_back("ok action"); };
        s.OnClosePressed = [this] { log.push_back("close action"); };
        s.SoundClick = [this] { log.push_back("click"); };
        s.OnOpen = [this] { log.push_back("opened"); };
        s.OnClosed = [this] { log.push_back("closed"); };
        return s;
    }
    // Open hands over the settings, Show brings the window up without animation, and Subscribe
    // then registers the back key handler that the tests fetch with OnEscape().
    void OpenAndShow(const CommonPromoPopupSettings& s) {
        popup->Open(s);
        popup->Show(false);
        popup->Subscribe();
    }
    // Undoes OpenAndShow in reverse. Unsubscribe takes the back key handler away, and Hide with
    // false first is a real close, so the popup can be opened again.
    void Close() {
        popup->Unsubscribe();
        popup->Hide(false, false);
    }
    std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const auto& e : analytics->EventsNamed("lo_screen_action"))
            actions.push_back(e.Param("action").value_or("?"));
        return actions;
    }

    // Must stay the first member. Members are built in the order they are declared, and both
    // managerObject and col create GameObjects, which need the host.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 700, 160)};
    GameObject* managerObject = GameObject::Create("Windows");
    Fakes::FakeWindowsManager* manager;
    Fakes::ScopedRecordingAnalytics analytics;
    Analytics::AnalyticsEventMeta meta{"ev_42", 42, "sample", "1.0.0"};
    Column col;
    CommonPromoPopupVc* popup;
    SampleContent* contentTemplate;
    std::vector<std::string> log;
};

TEST_F(PromoPopupTest, EachButtonSendsItsActionCallsItAndGoesBack) {
    using ButtonField = Engine::Handle<Engine::Button> CommonPromoPopupVc::*;
    struct Case {
        const char* name;
        bool cross;
        // A pointer to member lets the table name a button by its field; it is applied to the
        // popup when the case runs.
        ButtonField button; // null: the back key
        const char* action;
        const char* called;
    };
    // The back key acts as the cross does, sending "close" and calling the close action, even in
    // the last case, where the cross isn't offered.
    for (const Case& c : {Case{"play", false, &CommonPromoPopupVc::_buttonPlay, "play", "play action"},
                          Case{"ok", false, &CommonPromoPopupVc::_buttonOk, "ok", "ok action"},
                          Case{"cross", true, &CommonPromoPopupVc::_buttonClose, "close", "close action"},
                          Case{"back with the cross", true, nullptr, "close", "close action"},
                          Case{"back without the cross", false, nullptr, "close", "close action"}}) {
        SCOPED_TRACE(c.name);
        // The cases share one popup and its recorders, so what the last case left is cleared
        // before the window opens again.
        analytics->Clear();
        log.clear();
        manager->Calls.clear();
        OpenAndShow(Settings(c.cross));
        // An assertion that ends the test, because the back key cases call this handler and an
        // empty one can't be called.
        ASSERT_TRUE(manager->OnEscape());
        if (c.button)
            (popup->*c.button)->onClick().Invoke();
        else
            manager->OnEscape()();
        // Comparing the whole list also catches an action sent twice by one press.
        EXPECT_EQ(Actions(), std::vector<std::string>{c.action});
        const auto sent = analytics->EventsNamed("lo_screen_action");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Param("type"), "g_promo_popup");
        EXPECT_EQ(sent[0].Param("segment_id"), "300");
        // The click sound comes before the button's action. "closed" is absent because the press
        // doesn't hide the popup.
        EXPECT_EQ(log, (std::vector<std::string>{"opened", "click", c.called}));
        // The popup asks the manager to go back, and the fake one just records it. The hiding is
        // done by Close() below, after which the handler must be gone.
        EXPECT_EQ(manager->Calls, std::vector<std::string>{"Back"});
        Close();
        EXPECT_FALSE(manager->OnEscape());
    }
}

TEST_F(PromoPopupTest, TheCrossReplacesOkAndTheColumnFollows) {
    // The same popup opens both ways, two buttons first, so the second opening also has to undo
    // the first one's buttons and padding.
    for (bool cross : {false, true}) {
        SCOPED_TRACE(cross ? "cross" : "two buttons");
        OpenAndShow(Settings(cross));
        EXPECT_EQ(popup->_buttonOk->gameObject()->activeSelf(), !cross);
        EXPECT_EQ(popup->_buttonClose->gameObject()->activeSelf(), cross);
        // The title is the first block of the column, so its top, 44 or 32 as in the scaler test,
        // doesn't depend on how high the title text is.
        EXPECT_FLOAT_EQ(col.Top(col.title), cross ? 44 : 32);
        EXPECT_FLOAT_EQ(col.Height(col.content), 100);
        EXPECT_EQ(col.group->padding().bottom, cross ? 24 : 16);
        EXPECT_FLOAT_EQ(col.body->rectTransform()->rect().width, 327);
        Close();
    }
}

TEST_F(PromoPopupTest, TheScreenIdNamesTheWindowAndTheScreenAndAMissingContentIsEmpty) {
    struct Case {
        std::optional<std::string> screenId;
        const char* window;
        const char* screen;
    };
    // An empty id is kept as the window's id, but analytics gets the default screen instead. An id
    // of its own, "my_promo", serves as both.
    for (const Case& c : {Case{std::nullopt, "events_promo_common", "g_promo_popup"},
                          Case{"my_promo", "my_promo", "my_promo"}, Case{"", "", "g_promo_popup"}}) {
        analytics->Clear();
        auto s = Settings(false);
        s.ScreenId = c.screenId;
        s.PopupContentTemplate = nullptr;
        OpenAndShow(s);
        EXPECT_EQ(popup->ScreenId(), c.window);
        const auto sent = analytics->EventsNamed("lo_screen");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Param("type"), c.screen);
        // Without a template the plain promo's content block shrinks to 0; the gradient promo
        // keeps 220 in the same case.
        EXPECT_FLOAT_EQ(col.Height(col.content), 0);
        Close();
    }
}

TEST_F(PromoPopupTest, OpenedAgainItShowsOneContent) {
    for (int opening = 0; opening < 2; ++opening) {
        OpenAndShow(Settings(false));
        Close();
    }
    EXPECT_FLOAT_EQ(col.Height(col.content), 100);
    // Content from the earlier opening may remain a child until a frame has passed, so the
    // children are counted after one more frame.
    host.StepFrames(1, 0);
    EXPECT_EQ(col.content->childCount(), 1);
}

TEST_F(PromoPopupTest, AMissingContentTemplateIsLoggedOncePerOpening) {
    std::vector<std::string> lines;
    // lines is declared before this subscription, so it outlives it, and the callback never writes
    // to a list that is gone.
    const auto listening =
        Log::LineWritten().Subscribe([&](Log::LogType level, const std::string& text, const std::string&) {
            // Other levels are left out, so ordinary log lines during an opening don't disturb the
            // count.
            if (level == Log::LogType::Warning)
                lines.push_back(text);
        });
    auto s = Settings(false);
    s.PopupContentTemplate = nullptr;
    OpenAndShow(s);
    ASSERT_EQ(lines.size(), 1u);
    // The warning has to name the window id, so that a reader of the log can tell which popup
    // lacks its content.
    EXPECT_NE(lines[0].find("events_promo_common"), std::string::npos);
    Close();
    OpenAndShow(Settings(false));
    // An opening with a template adds no warning, so the count stays at the one from the first
    // opening.
    EXPECT_EQ(lines.size(), 1u);
    Close();
}

// The gradient promo over the same column, with a background template.
class GradientPromoPopupTest : public PromoPopupTest {
protected:
    GradientPromoPopupTest() {
        // The body's parent is the plain promo's window and that window's parent is the canvas, so
        // the new window becomes a sibling. This must be read before the body is moved on the next
        // lines.
        auto* window = GameObject::Create("GradientPromo", col.body->transform()->parent()->parent());
        gradient = window->AddComponent<CommonPromoPopupWithGradientVc>();
        col.body->transform()->SetParent(window->transform(), false);
        // The plain scaler stays on the body, but these tests never open the plain popup, so just
        // this one sets the layout.
        auto* scaler = col.body->AddComponent<CommonPromoPopupWithGradientScaler>();
        scaler->_popupRt = col.body->rectTransform();
        scaler->_titleRt = col.title;
        scaler->_contentRt = col.content;
        scaler->_textRt = col.text;
        scaler->_verticalLayoutGroup = col.group;
        gradient->_scaler = scaler;
        gradient->_popup = col.body->rectTransform();
        gradient->_contentHolder = col.content;
        gradient->_buttonPlay = popup->_buttonPlay;
        gradient->_buttonClose = popup->_buttonClose;
        gradient->_gradient = col.body->AddComponent<UiElements::UIGradient>();
        backgroundTemplate = GameObject::Create("BackgroundTemplate")->AddComponent<SampleBackground>();
        // The height of 50 is far from the body's, so stretching is easy to see, while the width
        // of 300 must survive it.
        backgroundTemplate->rectTransform()->SetSizeDelta({300, 50});
        gradient->Init(manager, nullptr, nullptr);
    }
    class SampleBackground final : public CommonPromoPopupWithGradientBackground {
    public:
        static void DescribeCopy(Engine::CopyDescription<SampleBackground>& d) {
            d.Base<CommonPromoPopupWithGradientBackground>();
        }
    };
    class SampleGradientContent final : public CommonPromoPopupWithGradientContent {
    public:
        static void DescribeCopy(Engine::CopyDescription<SampleGradientContent>& d) {
            d.Base<CommonPromoPopupWithGradientContent>();
        }
        // 100 differs from the 220 used without a template, so the height alone tells whether this
        // content was shown.
        float ShowAndGetHeight() override { return 100; }
    };
    // Leaves the content template unset, so a test that wants content has to add it. OnOpen and
    // SoundClick aren't set either, which keeps "opened" and "click" out of the log.
    CommonPromoPopupWithGradientSettings GradientSettings(bool cross) {
        CommonPromoPopupWithGradientSettings s;
        s.AnalyticsEventMeta = meta;
        s.NeedCloseButton = cross;
        s.GradientColorTop = {1, 0, 0, 1};
        s.GradientColorBottom = {0, 0, 1, 1};
        s.PopupBackgroundTemplate = backgroundTemplate;
        s.OnClosePressed = [this] { log.push_back("close action"); };
        s.OnClosed = [this] { log.push_back("closed"); };
        return s;
    }
    CommonPromoPopupWithGradientVc* gradient;
    SampleBackground* backgroundTemplate;
};

TEST_F(GradientPromoPopupTest, WithoutAContentTemplateTheContentIs220HighAndTheBackgroundGoesBehind) {
    struct Case {
        const char* name;
        bool cross;
        float content, title;
    };
    // The sums use the same gaps as the gradient scaler's cases, with 220 in place of 100: 34 +
    // 220 + 22 = 276 and 30 + 220 + 30 = 280.
    for (const Case& c :
         {Case{"close cross", true, 34, 34 + 220 + 22}, Case{"two buttons", false, 30, 30 + 220 + 30}}) {
        SCOPED_TRACE(c.name);
        gradient->Open(GradientSettings(c.cross));
        gradient->Show(false);
        EXPECT_FLOAT_EQ(col.Height(col.content), 220);
        EXPECT_FLOAT_EQ(col.Top(col.content), c.content);
        EXPECT_FLOAT_EQ(col.Top(col.title), c.title);
        EXPECT_EQ(gradient->_gradient->m_color1, (Engine::Color{1, 0, 0, 1}));
        // Siblings are drawn in order, so the first child of the body lies behind the title, the
        // content and the buttons.
        auto* background = dynamic_cast<RectTransform*>(col.body->transform()->GetChild(0));
        ASSERT_TRUE(background);
        // rfind with position 0 tests for a prefix, so a copy whose name has something added after
        // the template's still matches.
        EXPECT_EQ(background->gameObject()->name().rfind("BackgroundTemplate", 0), 0u);
        // Equal x anchors keep the background centred at its own width, and y anchors of 0 and 1
        // tie its height to the body's, whatever height the scaler gives it.
        EXPECT_EQ(background->anchorMin(), (Engine::Vector2{0.5f, 0}));
        EXPECT_EQ(background->anchorMax(), (Engine::Vector2{0.5f, 1}));
        EXPECT_FLOAT_EQ(background->rect().height, col.Height(col.body->rectTransform()));
        EXPECT_FLOAT_EQ(background->rect().width, 300);
        gradient->Hide(false, false);
    }
}

TEST_F(GradientPromoPopupTest, OpenedAgainItShowsOneContentAndOneBackground) {
    auto* content = GameObject::Create("GradientContent")->AddComponent<SampleGradientContent>();
    // Counts the body's children by name prefix, adding 1 for each match. The template itself has
    // no parent here, so it isn't counted.
    auto backgrounds = [&] {
        int count = 0;
        for (int i = 0; i < col.body->transform()->childCount(); ++i)
            count +=
                col.body->transform()->GetChild(i)->gameObject()->name().rfind("BackgroundTemplate", 0) == 0;
        return count;
    };
    for (int opening = 0; opening < 2; ++opening) {
        auto s = GradientSettings(false);
        s.PopupContentTemplate = content;
        gradient->Open(s);
        gradient->Show(false);
        gradient->Hide(false, false);
    }
    EXPECT_FLOAT_EQ(col.Height(col.content), 100);
    host.StepFrames(1, 0);
    EXPECT_EQ(col.content->childCount(), 1);
    EXPECT_EQ(backgrounds(), 1);

    // The third opening has neither template. What the second one made has to go, and the content
    // height returns to 220 instead of staying at 100.
    auto bare = GradientSettings(false);
    bare.PopupBackgroundTemplate = nullptr;
    gradient->Open(bare);
    gradient->Show(false);
    EXPECT_FLOAT_EQ(col.Height(col.content), 220);
    host.StepFrames(1, 0);
    EXPECT_EQ(col.content->childCount(), 0) << "the last opening's content is not shown without a template";
    EXPECT_EQ(backgrounds(), 0);
}

TEST_F(GradientPromoPopupTest, TheBackKeySendsCloseAndTheScreenDefaultsToThePromos) {
    gradient->Open(GradientSettings(true));
    gradient->Show(false);
    gradient->Subscribe();
    ASSERT_TRUE(manager->OnEscape());
    manager->OnEscape()();
    EXPECT_EQ(Actions(), std::vector<std::string>{"close"});
    EXPECT_EQ(analytics->EventsNamed("lo_screen_action")[0].Param("type"), "g_promo_popup");
    EXPECT_EQ(gradient->ScreenId(), "events_promo_common");
    // Going back doesn't close the popup by itself; "closed" joins the log once Hide has run
    // below.
    EXPECT_EQ(log, (std::vector<std::string>{"close action"}));
    gradient->Unsubscribe();
    gradient->Hide(false, false);
    EXPECT_EQ(log, (std::vector<std::string>{"close action", "closed"}));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
