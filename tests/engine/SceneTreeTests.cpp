// The headless script's view of a scene: "tree" lists the shown objects by
// path, "press" taps one by its path.
#include "base/Subscription.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/SceneTree.h"
#include "engine/render/Mask.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Corvane::Engine::Testing {
namespace {

// A 200x200 screen with one canvas whose children are, by index, Play 0, Off 1, Disabled 2, three
// objects named Cell 3 to 5, and Label 6. The tests fetch Off and the middle Cell by these indices
// and expect the exact list of paths, so a new child must go last and be added to that list.
class SceneTreeTest : public ::testing::Test {
protected:
    SceneTreeTest() : h(DeviceProfile::ForWindow(200, 200, 160)) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // Positions count from the canvas centre at (100, 100) with y upwards, so Play is centred
        // at (50, 160).
        GameObject* playObject = Place(GameObject::Create("Play", canvas->transform()), {40, 20}, {-50, 60});
        playObject->AddComponent<Graphic>(); // what the pointer hits
        play = playObject->AddComponent<Button>();
        clicked = play->onClick().Subscribe([this] { ++clicks; });
        auto* off =
            Place(GameObject::Create("Off", canvas->transform()), {40, 20}, {50, 60})->AddComponent<Button>();
        off->SetInteractable(false);
        // Only the component is disabled; the object stays active and is still listed.
        auto* disabled = GameObject::Create("Disabled", canvas->transform())->AddComponent<Button>();
        disabled->SetEnabled(false);
        for (int i = 0; i < 3; ++i) {
            Place(GameObject::Create("Cell", canvas->transform()), {10, 10}, {-50.0f + 20.0f * i, -50});
        }
        // Child 4 is the middle Cell, the one addressed as Cell[1].
        canvas->transform()->GetChild(4)->gameObject()->SetActive(false);
        GameObject::Create("Label", canvas->transform())->AddComponent<Text>()->SetText("Hello");
        GameObject* kept = GameObject::Create("Kept");
        Object::DontDestroyOnLoad(kept);
        // One frame has run when a test body starts, so the tests count frames from the value they
        // read, not from 0.
        h.Step();
    }
    static GameObject* Place(GameObject* go, Vector2 size, Vector2 position) {
        go->rectTransform()->SetSizeDelta(size);
        go->rectTransform()->SetAnchoredPosition(position);
        return go;
    }
    // Goes through a script and a real file, so the command's parsing and writing are exercised
    // too. The directory must live until the text has been read.
    nlohmann::json Tree() {
        const Tests::TempDirectory dir;
        std::istringstream script("tree " + (dir / "tree.json").string() + "\n");
        EXPECT_TRUE(h.RunScript(script));
        return nlohmann::json::parse(Tests::ReadFileText(dir / "tree.json"));
    }
    // Returns a pointer into tree, or null when no item has the path; tree must outlive its use,
    // so a temporary will not do.
    static const nlohmann::json* At(const nlohmann::json& tree, const std::string& path) {
        for (const auto& item : tree) {
            if (item["path"] == path) {
                return &item;
            }
        }
        return nullptr;
    }

    // First of the members, so the harness exists before the constructor body creates objects and
    // is destroyed after the subscription.
    HeadlessHarness h;
    Button* play = nullptr;
    int clicks = 0;
    Base::Subscription clicked;
};

TEST_F(SceneTreeTest, TreeListsShownObjectsWithTheirRectControlsAndTexts) {
    const nlohmann::json tree = Tree();
    std::vector<std::string> paths;
    for (const auto& item : tree) {
        paths.push_back(item["path"]);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"Canvas", "Canvas/Play", "Canvas/Off", "Canvas/Disabled",
                                               "Canvas/Cell[0]", "Canvas/Cell[2]", "Canvas/Label", "Kept"}))
        << "the hidden Cell[1] keeps its rank out of the others' paths; the kept root comes last";

    // Centre (50, 160) less half of 40x20 gives the corner (30, 150) expected below.
    const nlohmann::json* playItem = At(tree, "Canvas/Play");
    ASSERT_NE(playItem, nullptr);
    // The canvas covers the 200x200 screen: the centre is 100,100.
    EXPECT_EQ((*playItem)["rect"], (nlohmann::json{{"x", 30}, {"y", 150}, {"width", 40}, {"height", 20}}));
    EXPECT_EQ((*playItem)["interactable"], true);
    EXPECT_EQ((*At(tree, "Canvas/Off"))["interactable"], false);
    EXPECT_EQ((*At(tree, "Canvas/Disabled"))["interactable"], false) << "a disabled control takes no input";
    EXPECT_FALSE(At(tree, "Canvas/Cell[0]")->contains("interactable")) << "no control, no answer";
    EXPECT_EQ((*At(tree, "Canvas/Label"))["text"], "Hello");
    EXPECT_FALSE(At(tree, "Canvas/Play")->contains("text"));
}

// What a layout check needs to see clipping: where a text's glyphs land
// against its rect, and where the masks above an object let it show.
TEST(SceneTreeDrawnBounds,
     TextsGiveTheirGlyphBoxObjectsTheClipOfTheirMasksAndControlsWhetherATapReachesThem) {
    HeadlessHarness h(DeviceProfile::ForWindow(200, 200, 160));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto place = [](GameObject* go, Vector2 size, Vector2 position) {
        go->rectTransform()->SetSizeDelta(size);
        go->rectTransform()->SetAnchoredPosition(position);
        return go;
    };
    // Horizontal overflow lets a line run on beyond the rect's width, which Long relies on to
    // reach past its rect.
    auto label = [&](const char* name, Transform* parent, Vector2 size, const char* text) {
        auto* t = place(GameObject::Create(name, parent), size, {0, 0})->AddComponent<Text>();
        t->SetFont(DefaultFonts::Sans());
        t->SetFontSize(20);
        t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        t->SetText(text);
        return t;
    };
    // Centred on the screen: x 40 to 160, y 70 to 130.
    GameObject* outer = place(GameObject::Create("Outer", canvas->transform()), {120, 60}, {0, 0});
    outer->AddComponent<RectMask2D>();
    // Centred at (140, 100): x 110 to 170, y 50 to 150. Cut by Outer's rect this leaves x 110 to
    // 160 and y 70 to 130, the clip expected for Deep.
    GameObject* inner = place(GameObject::Create("Inner", outer->transform()), {60, 100}, {40, 0});
    inner->AddComponent<Graphic>();
    inner->AddComponent<Mask>();
    label("Fits", canvas->transform(), {180, 40}, "Hi");
    label("Long", outer->transform(), {40, 30}, "A line far wider than its rect");
    label("Deep", inner->transform(), {40, 30}, "x");
    label("Empty", canvas->transform(), {40, 30}, "");
    // The first letter picks the side: Under is centred at (20, 20), Open at (180, 20).
    for (const char* name : {"Under", "Open"}) {
        GameObject* go = place(GameObject::Create(name, canvas->transform()), {30, 20},
                               {name[0] == 'U' ? -80.0f : 80.0f, -80});
        go->AddComponent<Graphic>();
        go->AddComponent<Button>();
    }
    // Created after Under at the same centre, so it lies on top and takes the tap; Open, 160 units
    // to the right, stays free.
    place(GameObject::Create("Cover", canvas->transform()), {60, 60}, {-80, -80})->AddComponent<Graphic>();
    h.Step();

    const Tests::TempDirectory dir;
    std::istringstream script("tree " + (dir / "tree.json").string() + "\n");
    ASSERT_TRUE(h.RunScript(script));
    const nlohmann::json tree = nlohmann::json::parse(Tests::ReadFileText(dir / "tree.json"));
    // Returns a copy. A missing path is recorded as a failure and yields an empty object, so
    // contains gives false for it instead of ending the test.
    auto at = [&](const std::string& path) {
        for (const auto& item : tree) {
            if (item["path"] == path) {
                return item;
            }
        }
        ADD_FAILURE() << path << " missing";
        return nlohmann::json::object();
    };
    auto box = [](const nlohmann::json& r) {
        return Rect{r["x"].get<float>(), r["y"].get<float>(), r["width"].get<float>(),
                    r["height"].get<float>()};
    };
    // Shared edges count as inside.
    auto inside = [](const Rect& a, const Rect& b) {
        return a.x >= b.x && a.y >= b.y && a.xMax() <= b.xMax() && a.yMax() <= b.yMax();
    };

    const nlohmann::json fits = at("Canvas/Fits");
    // A fatal check, because reading an absent key from a const json object is undefined.
    ASSERT_TRUE(fits.contains("textRect"));
    const Rect fitsText = box(fits["textRect"]);
    EXPECT_TRUE(inside(fitsText, box(fits["rect"]))) << fits.dump();
    EXPECT_GT(fitsText.width, 5);
    EXPECT_LT(fitsText.width, 60) << "the glyphs' box, not the rect's";
    EXPECT_FALSE(fits.contains("clip")) << "no mask above it";

    const nlohmann::json longText = at("Canvas/Outer/Long");
    EXPECT_GT(box(longText["textRect"]).width, box(longText["rect"]).width)
        << "an overflowing text reaches past its rect";
    EXPECT_EQ(box(longText["clip"]), box(at("Canvas/Outer")["rect"]));
    EXPECT_FALSE(at("Canvas/Outer").contains("clip")) << "a mask clips what lies below it";

    // The shape mask's 60x100 rect crosses the rect mask's 120x60: they intersect.
    EXPECT_EQ(box(at("Canvas/Outer/Inner/Deep")["clip"]), (Rect{110, 70, 50, 60}));
    EXPECT_FALSE(at("Canvas/Empty").contains("textRect")) << "nothing drawn, no box";

    EXPECT_EQ(at("Canvas/Open")["reachable"], true);
    EXPECT_EQ(at("Canvas/Under")["reachable"], false) << "a later graphic covers its centre";
    EXPECT_FALSE(at("Canvas/Cover").contains("reachable")) << "asked of controls only";
}

TEST_F(SceneTreeTest, PressTapsTheCentreOfTheObjectAtAPath) {
    // Cell[2] has no button: the press on it succeeds as a command but adds no click.
    std::istringstream script("press Canvas/Play\npress Canvas/Cell[2]\n");
    ASSERT_TRUE(h.RunScript(script));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(h.Press("Canvas/Play"));
    EXPECT_EQ(clicks, 2);
}

// As a download's answer that opens a window some frames later.
TEST_F(SceneTreeTest, AwaitRunsFramesUntilTheObjectShowsAndGivesUpAtItsLimit) {
    GameObject* hidden = play->transform()->parent()->GetChild(4)->gameObject();
    const int frame = h.host().frameCount();
    // The hook sees the count before its frame is added. At frame + 5 it shows the cell, that
    // frame then brings the count to frame + 6, where await stops, and the tap takes it to frame +
    // 8.
    h.SetBeforeEachFrame([&] {
        if (h.host().frameCount() == frame + 5) {
            hidden->SetActive(true);
        }
    });
    std::istringstream script("await Canvas/Cell[1]\npress Canvas/Play\n");
    ASSERT_TRUE(h.RunScript(script));
    EXPECT_EQ(h.host().frameCount(), frame + 6 + 2) << "the frame that showed it, then the tap's two";
    EXPECT_EQ(clicks, 1);

    // Await's limit is a time; with none left the call answers false for an object that is not
    // shown.
    EXPECT_FALSE(h.AwaitShown("Canvas/Nothing", std::chrono::milliseconds(0)));
    std::istringstream empty("await\n");
    EXPECT_EQ(h.RunScript(empty).Error().message, "line 1: await needs an object's path");
}

// As a window's button that takes taps once its opening animation is done:
// a control is waited for until it is interactable and a tap reaches it.
TEST_F(SceneTreeTest, WaitRunsFramesUntilTheControlTakesATapAndGivesUpAtItsLimit) {
    GameObject* offObject = play->transform()->parent()->GetChild(1)->gameObject();
    // The fixture gives Off no graphic, and without one the tap has nothing to hit, whatever the
    // button's interactable state.
    offObject->AddComponent<Graphic>();
    auto* off = offObject->GetComponent<Button>();
    // Ten per click on Off against one on Play, so a total of 10 means exactly one tap, on Off.
    Base::Subscription offClicked = off->onClick().Subscribe([this] { clicks += 10; });
    GameObject* hidden = play->transform()->parent()->GetChild(4)->gameObject();
    const int frame = h.host().frameCount();
    // The cell appears in the frame that ends at frame + 4, and Off takes input from the one that
    // ends at frame + 8. The tap's two frames then make frame + 10, and the five of the last wait
    // make frame + 15.
    h.SetBeforeEachFrame([&] {
        if (h.host().frameCount() == frame + 3) {
            hidden->SetActive(true);
        }
        if (h.host().frameCount() == frame + 7) {
            off->SetInteractable(true);
        }
    });
    // The cell has no control, so being shown is enough to end this wait.
    std::istringstream shown("wait Canvas/Cell[1]\n");
    ASSERT_TRUE(h.RunScript(shown));
    EXPECT_EQ(h.host().frameCount(), frame + 4) << "no frame past the one that showed it";
    std::istringstream control("wait Canvas/Off\npress Canvas/Off\n");
    ASSERT_TRUE(h.RunScript(control));
    EXPECT_EQ(h.host().frameCount(), frame + 8 + 2) << "the frame that enabled it, then the tap's two";
    EXPECT_EQ(clicks, 10);

    EXPECT_FALSE(h.WaitReady("Canvas/Nothing", 5));
    EXPECT_EQ(h.host().frameCount(), frame + 15) << "five frames, then it gave up";
    std::istringstream empty("wait\n");
    EXPECT_EQ(h.RunScript(empty).Error().message, "line 1: wait needs an object's path");
}

TEST_F(SceneTreeTest, AMissingPathOrAnUnwritableTreeFailsTheScript) {
    const int frame = h.host().frameCount();
    // The step runs and accounts for the one frame counted below; the script stops at its second
    // line before any tap.
    std::istringstream missing("step 1\npress Canvas/Cell[1]\n");
    const auto pressed = h.RunScript(missing);
    ASSERT_FALSE(pressed);
    EXPECT_EQ(pressed.Error().reason, ScriptFailure::BadLine);
    EXPECT_EQ(pressed.Error().message, "line 2: no active object at Canvas/Cell[1]")
        << "a hidden object is not there";
    EXPECT_EQ(h.host().frameCount(), frame + 1) << "no tap was run";

    // On Linux /proc takes no new files or directories, so opening this path for writing fails
    // even for root.
    std::istringstream unwritable("tree /proc/x/tree.json\n");
    const auto written = h.RunScript(unwritable);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Error().reason, ScriptFailure::CannotWrite);
    EXPECT_NE(written.Error().message.find("/proc/x/tree.json"), std::string::npos)
        << written.Error().message;
}

} // namespace
} // namespace Corvane::Engine::Testing
