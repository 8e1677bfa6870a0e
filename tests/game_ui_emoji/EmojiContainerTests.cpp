/*
 * Runs popup requests through the real container view and checks which one plays, when its caller
 * is released and how its text is laid out. Requests arrive through the rig's signals, either from
 * the controller or from Request, and wait in the container until a frame is stepped. At most one
 * request waits while one popup plays, so the tests watch NextToShow, Shown and the Called list to
 * follow a request from arrival to release. Nothing advances without Step, so every expectation
 * depends on the number of frames before it.
 */
#include "engine/Canvas.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/text/TextInfo.h"
#include "game_ui/board/emoji/EmojiPopupContainerView.h"
#include "game_ui/board/emoji/EmojiPopupTemplate.h"
#include "game_ui/board/emoji/EmojiPopupViews.h"
#include "game_ui_emoji/EmojiRig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::EmojiTests;
using Gameplay::MatchType;
using GameUi::EmojiPopupKind;

// Twenty frames make one second of popup time.
constexpr float Frame = 0.05f;

// The real container on a window canvas, listening to the rig's signals,
// on a clock the test steps.
class EmojiContainer : public testing::Test, public ChoiceRig {
protected:
    EmojiContainer() : host(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        // The rig's recorder also hears each request. If it answered, callers would be released at
        // once and not when the container finishes a popup.
        AnswerPopups = false;
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        container = GameUi::EmojiPopupTemplate::Build(canvas->transform());
        container->Init(signals, events);
        container->Subscribe();
    }
    // The Arabic predicate is static, so it would otherwise leak into the next test.
    ~EmojiContainer() override { GameUi::EmojiPopupViewBase::SetIsArabic({}); }

    void Step(int frames = 1) { host.StepFrames(frames, Frame); }
    // Steps until nothing plays; the frames it took.
    int UntilHidden(int limit = 200) {
        // Always steps at least one frame. The default limit of 200 frames is 10 s, and running
        // out gives 0, which callers can assert against.
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (!container->Shown()) {
                return frame;
            }
        }
        return 0;
    }
    void Request(EmojiPopupKind kind, std::string name) {
        signals->SendShowEmojiPopup(
            kind, "", [this, name] { Called.push_back(name); }, 0);
    }

    // Before the host: views still playing at its end call back into it.
    std::vector<std::string> Called;
    // Destroyed before Called and before the rig base with its signals, so both are still there
    // for callbacks made while the host shuts down.
    Engine::Gamehost host;
    GameUi::EmojiPopupContainerView* container = nullptr;
};

TEST_F(EmojiContainer, AMoreUrgentRequestReplacesTheWaitingOneWhoseCallerTimesOut) {
    const auto rowClear =
        Controller().RunOnMatchEmoji(Match(MatchType::Vertical, 0, 1), GameUi::EmojiMatchScores{}, {}, false);
    ASSERT_TRUE(rowClear);
    // The popup request was already sent by RunOnMatchEmoji; calling the returned function gives
    // the task that ends when the popup does or when its wait runs out.
    const auto waiting = (*rowClear)();
    Request(EmojiPopupKind::HighScore, "high score");
    EXPECT_EQ(container->NextToShow(), EmojiPopupKind::HighScore);
    Request(EmojiPopupKind::RowClear, "row clear");
    EXPECT_EQ(container->NextToShow(), EmojiPopupKind::HighScore)
        << "a row clear is dropped behind a high score";
    Step();
    EXPECT_EQ(container->Shown(), EmojiPopupKind::HighScore);
    // With the frame above this makes 39 frames, or 1.95 s, just short of the 2 s limit. The four
    // frames that follow reach 2.15 s.
    Step(int(1.9f / Frame));
    EXPECT_FALSE(waiting.IsCompleted());
    Step(int(0.2f / Frame));
    EXPECT_TRUE(waiting.IsCompleted()) << "the dropped row clear's wait ends at 2 s";
    UntilHidden();
    // Neither row clear request was played, so the second one's callback never ran.
    EXPECT_EQ(Called, (std::vector<std::string>{"high score"}));
}

TEST_F(EmojiContainer, TheBetGoalBeatsEveryKindOnTheHighScoreView) {
    Request(EmojiPopupKind::StageClear, "stage clear");
    Request(EmojiPopupKind::ExtraChallengeComplete, "goal");
    Step();
    EXPECT_EQ(container->Shown(), EmojiPopupKind::ExtraChallengeComplete);
    // The goal has no view of its own: it plays on the high score popup.
    EXPECT_TRUE(container->_highscorePopup->gameObject()->activeSelf());
    // The rig names twelve kinds, 0 to 11, so 12 is the first value without a view.
    EXPECT_THROW(container->ViewOf(static_cast<EmojiPopupKind>(12)), Base::ArgumentOutOfRangeException);
}

TEST_F(EmojiContainer, ARequestDuringAPopupFiresTheFrameAfterItHides) {
    Request(EmojiPopupKind::RowToRow, "row to row");
    Step();
    Request(EmojiPopupKind::LongMatch, "long");
    ASSERT_GT(UntilHidden(), 0);
    EXPECT_EQ(Called, (std::vector<std::string>{"row to row"}));
    EXPECT_FALSE(container->_rowToRowMatchPopup->gameObject()->activeSelf());
    // The hidden popup has released its caller, but the waiting one needs one more frame before it
    // starts.
    EXPECT_EQ(container->NextToShow(), EmojiPopupKind::LongMatch);
    Step();
    EXPECT_EQ(container->Shown(), EmojiPopupKind::LongMatch);
}

TEST_F(EmojiContainer, DigitsSetDuringAPlayShowAfterIt) {
    auto* view = container->_digitEmojiSingle;
    // Nothing is playing yet, so the digit goes straight into the text. The 8 sent later is held
    // until the popup hides, otherwise the number would change in front of the player.
    events->SingleDigitEmojiValueSet(4);
    EXPECT_EQ(view->_digit->text(), "4");
    Request(EmojiPopupKind::DigitsCompletedSingle, "digit");
    Step();
    events->SingleDigitEmojiValueSet(8);
    EXPECT_EQ(view->_digit->text(), "4") << "kept while the popup plays";
    UntilHidden();
    EXPECT_EQ(view->_digit->text(), "8");
}

TEST_F(EmojiContainer, AViewDestroyedMidPlayLetsTheNextPopupPlay) {
    Request(EmojiPopupKind::RowClear, "row clear");
    Step(3);
    // Three frames are only 0.15 s into the play, so the view goes away before its normal end. The
    // caller must still be released, and the container must stop counting the popup as shown
    // without another frame.
    Engine::Object::DestroyImmediate(container->_rowClearPopup->gameObject());
    // Clears the container's pointer to the destroyed view.
    container->_rowClearPopup = nullptr;
    EXPECT_EQ(Called, (std::vector<std::string>{"row clear"})) << "its caller is released once";
    EXPECT_FALSE(container->Shown());
    Request(EmojiPopupKind::RowToRow, "row to row");
    Step();
    EXPECT_EQ(container->Shown(), EmojiPopupKind::RowToRow);
}

TEST_F(EmojiContainer, TheBubbleTakesItsTextsWidthUpToTheLimitWhereALongerTextWraps) {
    constexpr float Limit = 200;
    Step(); // after the container's own limit at its start
    container->SetMaxWidth(Limit);
    auto* view = container->_highscorePopup;
    struct Case {
        const char* Message;
        bool Wraps;
    };
    // The short text after the long one matters: it proves that wrapping and the full width do not
    // stick to the bubble.
    const Case cases[] = {
        {"Nice", false},
        {"A message far too long for one line of the bubble", true},
        {"Wow", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        signals->SendShowEmojiPopup(EmojiPopupKind::HighScore, c.Message, {}, 0);
        // The bubble is measured on the second frame after the request.
        Step(2);
        const float width = view->_bubble->rect().width;
        EXPECT_EQ(view->text->enableWordWrapping(), c.Wraps);
        if (c.Wraps) {
            EXPECT_FLOAT_EQ(width, Limit);
            EXPECT_GT(view->text->textInfo().lineCount, 1);
        } else {
            EXPECT_LT(width, Limit);
            EXPECT_NEAR(width, view->text->preferredWidth(), 0.5f) << "no wider than its text";
        }
        // The next request would only wait if this popup were still playing.
        ASSERT_GT(UntilHidden(), 0);
    }
}

TEST_F(EmojiContainer, AWrappedArabicMessageReadsFromTheTopAFrameLater) {
    GameUi::EmojiPopupViewBase::SetIsArabic([] { return true; });
    auto* view = container->_highscorePopup;
    view->text->SetEnableWordWrapping(true);
    // One to ten in visual order: the sentence's first word at the right end.
    const std::vector<std::string> words{
        "\u0648\u0627\u062D\u062F",       "\u0627\u062B\u0646\u0627\u0646",
        "\u062B\u0644\u0627\u062B\u0629", "\u0623\u0631\u0628\u0639\u0629",
        "\u062E\u0645\u0633\u0629",       "\u0633\u062A\u0629",
        "\u0633\u0628\u0639\u0629",       "\u062B\u0645\u0627\u0646\u064A\u0629",
        "\u062A\u0633\u0639\u0629",       "\u0639\u0634\u0631\u0629"};
    std::string message;
    // Joined backwards, so the sentence's first word is the last one in the string. A plain left
    // to right wrap would therefore put the end of the sentence on the top line.
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        message += (message.empty() ? "" : " ") + *word;
    }
    signals->SendShowEmojiPopup(EmojiPopupKind::HighScore, message, {}, 0);
    Step();
    // Taken after the first frame, to compare with the text that the second frame has cut into
    // lines.
    const std::string shown = view->text->text();
    Step();
    const std::string fixed = view->text->text();
    ASSERT_NE(fixed.find('\n'), std::string::npos) << "the message wraps: " << fixed;
    EXPECT_NE(fixed, shown) << "the lines were cut again in reading order";
    // In visual order a line is read from its right end, so the top line has to end with the first
    // word and the bottom line has to start with the last.
    const std::string top = fixed.substr(0, fixed.find('\n'));
    const std::string bottom = fixed.substr(fixed.rfind('\n') + 1);
    EXPECT_TRUE(top.ends_with(words.front())) << "the first word ends the top line: " << fixed;
    EXPECT_TRUE(bottom.starts_with(words.back())) << "the last word starts the bottom line: " << fixed;
}

} // namespace
