/*
 * Drives an input field in a headless host through scripted taps, typing and keys, and checks its
 * text, focus, visible caret and edit events. The fixture wires canvas, field and text together
 * and logs both events, so tests compare the order of changes as well as the final text. Two tests
 * without the fixture cover the clipboard, the cursor and the rejection of bad script lines.
 */
#include "engine/Canvas.h"
#include "engine/Clipboard.h"
#include "engine/Cursor.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Texture2D.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Engine;

// A field of 100 x 40 in the middle of a 200 x 200 screen, its edits logged.
class InputFieldTest : public ::testing::Test {
protected:
    // The field covers 50 to 150 across and 80 to 120 down, so a tap at 100 100 hits it and one at
    // 5 5 misses. Its Graphic gives the raycaster something to find.
    InputFieldTest() : h(DeviceProfile::ForWindow(200, 200, 160)) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        GameObject* go = GameObject::Create("Field", canvas->transform());
        go->rectTransform()->SetSizeDelta({100, 40});
        go->AddComponent<Graphic>();
        field = go->AddComponent<InputField>();
        GameObject* textObject = GameObject::Create("Text", go->transform());
        text = textObject->AddComponent<TextComponent>();
        field->SetTextComponent(text);
        field->onEndEdit().Subscribe([this](const std::string& t) { ended.push_back(t); }).Detach();
        field->onValueChanged().Subscribe([this](const std::string& t) { changed.push_back(t); }).Detach();
        h.Step();
    }
    // ASSERT_TRUE returns from the function it is in, which is why this one returns void.
    void Run(const std::string& script) {
        std::istringstream in(script);
        ASSERT_TRUE(h.RunScript(in)) << script;
    }
    // Before the host: a field still editing ends its edit as the host goes.
    std::vector<std::string> ended;
    std::vector<std::string> changed;
    // Members are destroyed in reverse order, so the logs above outlive the host and the callbacks
    // can still write to them.
    HeadlessHarness h;
    InputField* field;
    TextComponent* text;
};

TEST_F(InputFieldTest, AClickFocusesTypingEditsAtTheCaretAndReturnEnds) {
    field->SetTextWithoutNotify("12");
    Run("type 3\n");
    EXPECT_EQ(field->text(), "12"); // not focused: typing goes nowhere
    Run("tap 100 100\n");
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(text->text(), "12|");
    // The caret moves as 123|, 1|23, 1é|23, 1|23, 1|3, |3. The arrow keys change no text and so
    // raise no event, and one backspace removes é although it is two bytes in UTF-8.
    Run("type 3\nkey left\nkey left\ntype é\nkey backspace\nkey delete\nkey backspace\n");
    EXPECT_EQ(field->text(), "3");
    EXPECT_EQ(changed, (std::vector<std::string>{"123", "1é23", "123", "13", "3"}));
    EXPECT_TRUE(ended.empty());
    Run("key return\n");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"3"}));
    EXPECT_EQ(text->text(), "3");
}

TEST_F(InputFieldTest, APressElsewhereOrLosingInteractabilityEndsTheEdit) {
    Run("tap 100 100\ntype ab\ntap 5 5\n");
    EXPECT_EQ(ended, (std::vector<std::string>{"ab"}));
    Run("tap 100 100\n");
    field->SetInteractable(false);
    // The edit ends while a frame runs, so focus is checked after this step.
    h.Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 2u);
    Run("tap 100 100\n"); // a field that is not interactable takes no edit
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, TypedLineBreaksAreDropped) {
    field->ActivateInputField();
    // Queued directly because a script is read line by line and could not carry a line break
    // inside its text.
    h.host().input().QueueText("a\nb\r");
    h.Step();
    EXPECT_EQ(field->text(), "ab");
}

TEST(SystemServices, HeadlessClipboardAndCursorAreRecorded) {
    HeadlessHarness h;
    Clipboard::SetText("copied\ntext");
    EXPECT_EQ(Clipboard::GetText(), "copied\ntext");
    auto image = Texture2D::Create(16, 8, TextureFormat::RGBA32, 1, false);
    Cursor::SetCursor(image, {8, 4});
    EXPECT_EQ(Cursor::Current().image, image);
    EXPECT_EQ(Cursor::Current().hotspot, (Vector2{8, 4}));
    // The image is 16 x 8, so x may be 0 to 15 and y 0 to 7: 40 becomes 15 and -3 becomes 0.
    Cursor::SetCursor(image, {40, -3}); // clamped into the image
    EXPECT_EQ(Cursor::Current().hotspot, (Vector2{15, 0}));
    Cursor::SetCursor(nullptr, {3, 3});
    EXPECT_EQ(Cursor::Current().image, nullptr);
    // Without an image the given hotspot is dropped and reads as zero.
    EXPECT_EQ(Cursor::Current().hotspot, (Vector2{}));
}

TEST(SystemServices, ScriptLinesForTextAndMovesAreChecked) {
    HeadlessHarness h;
    // These lack a text, lack a second coordinate and name an unknown key. A stream for each line
    // means one failure cannot hide another.
    for (const char* bad : {"type\n", "move 3\n", "key insert\n"}) {
        std::istringstream in(bad);
        EXPECT_FALSE(h.RunScript(in)) << bad;
    }
}

} // namespace
