// The finish popup over its real template: the column with and without the
// time-over line, the line's centring and minimum height, the analytics
// screens, and its one button (the back key runs it too).
#include "core/log/Logging.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/CommonFinishPopupTemplates.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/RecordingAnalytics.h"
#include "ui/windows/UiSceneSettings.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

// A fixed height of 100 lets the layout tests write the expected positions as plain sums.
class SampleFinishContent final : public CommonFinishPopupContent {
public:
    static void DescribeCopy(Engine::CopyDescription<SampleFinishContent>& d) {
        d.Base<CommonFinishPopupContent>();
    }
    float ShowAndGetHeight() override { return 100; }
};

// host is the first member, so it exists before the constructor body creates any object and is
// destroyed after the other members.
class FinishPopupTest : public ::testing::Test {
protected:
    FinishPopupTest() {
        manager = GameObject::Create("Windows")->AddComponent<Fakes::FakeWindowsManager>();
        VaneUI::UiSceneSettings settings;
        CommonFinishPopupTemplates::AddTo(settings, nullptr);
        auto* canvas = GameObject::Create("Canvas");
        canvas->rectTransform()->SetSizeDelta({400, 700});
        popup = Engine::TemplateRegistry::Get(CommonFinishPopupTemplates::Finish)
                    ->VariantFor({})
                    .Build(canvas->transform())
                    ->GetComponent<CommonFinishPopupVc>();
        popup->Init(manager, nullptr, nullptr);
        content = GameObject::Create("Content")->AddComponent<SampleFinishContent>();
    }
    // The timer text is filled in for both values of timeOver, so the won case shows that
    // AddTimerElapsed decides whether the line appears, not an empty text. The callbacks write
    // into log, which lets a test check their order as well as their number.
    CommonFinishPopupSettings Settings(bool timeOver) {
        CommonFinishPopupSettings s;
        s.AnalyticsEventMeta = meta;
        s.LocalizedTitle = "Over";
        s.LocalizedText = "Thanks";
        s.AddTimerElapsed = timeOver;
        s.LocalizedTimer = "Time is over";
        s.PopupContentTemplate = content;
        s.OnButtonPressed = [this] { log.push_back("pressed"); };
        s.SoundClick = [this] { log.push_back("click"); };
        s.OnClosed = [this] { log.push_back("closed"); };
        return s;
    }
    void OpenAndShow(const CommonFinishPopupSettings& s) {
        popup->Open(s);
        popup->Show(false);
        popup->Subscribe();
    }
    void Close() {
        popup->Unsubscribe();
        popup->Hide(false, false);
    }
    // Positions run downwards as negative y, so the sign is turned to give a distance from the
    // top: y -56 reads as 56.
    static float Top(RectTransform* rt) { return -rt->anchoredPosition().y; }

    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 700, 160)};
    Fakes::FakeWindowsManager* manager;
    Fakes::ScopedRecordingAnalytics analytics;
    Analytics::AnalyticsEventMeta meta{"ev_42", 42, "sample", "1.0.0"};
    CommonFinishPopupVc* popup;
    SampleFinishContent* content;
    std::vector<std::string> log;
};

TEST_F(FinishPopupTest, TheTextFollowsTheContentOrTheTimeOverLine) {
    for (bool timeOver : {false, true}) {
        SCOPED_TRACE(timeOver ? "time over" : "won");
        OpenAndShow(Settings(timeOver));
        auto* s = popup->_scaler.Get();
        const float title = s->_titleRt->rect().height;
        const float contentTop = Top(s->_contentRt.Get());
        EXPECT_FLOAT_EQ(contentTop, 32 + title + 24);
        const float contentBottom = contentTop + 100;
        const float text = s->_textRt->rect().height;
        if (timeOver) {
            const float line = s->_timerRt->rect().height;
            EXPECT_GE(line, 24);
            EXPECT_FLOAT_EQ(Top(s->_timerRt.Get()), contentBottom + 20);
            EXPECT_FLOAT_EQ(Top(s->_textRt.Get()), contentBottom + 20 + 20 + line);
            EXPECT_FLOAT_EQ(s->_popupRt->rect().height, contentBottom + 20 + 20 + line + 106 + text);
        } else {
            EXPECT_FALSE(s->_timerRt->gameObject()->activeSelf());
            EXPECT_FLOAT_EQ(Top(s->_textRt.Get()), contentBottom + 24);
            EXPECT_FLOAT_EQ(s->_popupRt->rect().height, contentBottom + 24 + 106 + text);
        }
        Close();
    }
}

// The two cases pair time over with the button and a win with the back key, so each fallback
// screen name and each way of pressing is covered once, not all four combinations.
TEST_F(FinishPopupTest, AnEmptyScreenIdReportsTimeOverOrWinAndTheButtonAndBackKeySendOk) {
    struct Case {
        bool timeOver;
        bool backKey;
        const char* screen;
    };
    for (const Case& c : {Case{true, false, "g_event_time_over"}, Case{false, true, "g_event_win"}}) {
        SCOPED_TRACE(c.screen);
        analytics->Clear();
        log.clear();
        manager->Calls.clear();
        auto s = Settings(c.timeOver);
        s.ScreenId = "";
        OpenAndShow(s);
        EXPECT_EQ(popup->ScreenId(), "");
        EXPECT_EQ(analytics->EventsNamed("lo_screen").at(0).Param("type"), c.screen);
        // OnEscape returns the handler now registered with the manager, and the second pair of
        // brackets runs it.
        if (c.backKey)
            manager->OnEscape()();
        else
            popup->_button->onClick().Invoke();
        const auto sent = analytics->EventsNamed("lo_screen_action");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Param("action"), "ok");
        EXPECT_EQ(sent[0].Param("type"), c.screen);
        // The press alone does not close the popup here: the fake manager notes the Back call, and
        // closed is logged once Close() runs below.
        EXPECT_EQ(log, (std::vector<std::string>{"click", "pressed"}));
        EXPECT_EQ(manager->Calls, std::vector<std::string>{"Back"});
        Close();
        EXPECT_EQ(log.back(), "closed");
    }
}

TEST_F(FinishPopupTest, AMissingContentIsEmptyAndLogged) {
    std::vector<std::string> lines;
    // The returned subscription is held in a local so that listening lasts until the end of the
    // test. Lines of other levels are ignored, and exactly one warning is expected.
    const auto listening =
        Log::LineWritten().Subscribe([&](Log::LogType level, const std::string& text, const std::string&) {
            if (level == Log::LogType::Warning)
                lines.push_back(text);
        });
    auto s = Settings(false);
    s.PopupContentTemplate = nullptr;
    OpenAndShow(s);
    EXPECT_FLOAT_EQ(popup->_scaler->_contentRt->rect().height, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("events_finish_common"), std::string::npos);
}

TEST_F(FinishPopupTest, OpenedAgainItShowsOneContent) {
    for (int opening = 0; opening < 2; ++opening) {
        OpenAndShow(Settings(false));
        Close();
    }
    // A frame of zero length passes before the count, so a removal put off to the end of a frame
    // has been carried out.
    host.StepFrames(1, 0);
    EXPECT_EQ(popup->_contentHolder->childCount(), 1);
}

class FinishTimerLineTest : public ::testing::Test {
protected:
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 700, 160)};
};

TEST_F(FinishTimerLineTest, IconAndTextCentreAsOneAndTheLineKeepsItsMinimumHeight) {
    auto* line = GameObject::Create("Line")->AddComponent<CommonFinishPopupTimer>();
    auto* icon = GameObject::Create("Icon", line->transform())->rectTransform();
    icon->SetSizeDelta({20, 20});
    auto* text = GameObject::Create("Text", line->transform())->AddComponent<Engine::TextComponent>();
    text->SetFont(Engine::DefaultFonts::Sans());
    text->SetFontSize(16);
    line->_icon = icon;
    line->_title.Text = text;
    line->_space = 8;
    line->_minHeight = 40;
    EXPECT_FLOAT_EQ(line->SetText("Time is over"), 40) << "shorter than its minimum";
    const float w = text->preferredWidth();
    ASSERT_GT(w, 40);
    // With w = 100 the group is 128 wide and starts at -64: the icon's centre is at -54, its right
    // edge at -44, and after the gap of 8 the text runs from -36 to 64 with its centre at 14.
    const float total = w + 20 + 8;
    EXPECT_FLOAT_EQ(icon->anchoredPosition().x, -total / 2 + 10);
    EXPECT_FLOAT_EQ(text->rectTransform()->anchoredPosition().x, -total / 2 + 28 + w / 2);
    EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, w);
    // With no minimum the line is as tall as its text; the icon's 20 does not enter the expected
    // height.
    line->_minHeight = 0;
    EXPECT_FLOAT_EQ(line->SetText("Time is over"), text->preferredHeight());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
