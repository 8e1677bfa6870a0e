// The result screens' avatar card on a driven clock: the fill, the swap to
// the next avatar, the plain fill of the last one (mirrored in Arabic), and
// the card as a retry button when the picture failed.
#include "avatars/AvatarsPictureSupport.h"
#include "avatars/AvatarsRootSupport.h"
#include "avatars/ui/AvatarsTemplates.h"
#include "avatars/ui/AvatarsWidget.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Avatars::Testing {
namespace {

using Engine::GameObject;

// Fixture for the card tests. A test calls ShowCard, then Launch, then RunTo: ShowCard creates the
// widget that Launch uses, and RunTo counts its seconds from the launch.
class AvatarsCard : public AvatarsRoot {
protected:
    // The progress text keeps two placeholders, so 450 of 500 reads "450/500". The other keys map
    // to themselves, which lets a test compare a title or toast with the key it expects.
    AvatarsCard() {
        _pictures = &_content;
        _texts->SetText("um_avatars_progress", "{0}/{1}");
        for (const char* key :
             {"um_avatars_next_avatar", "um_avatars_next_avatar_no_internet",
              "um_avatars_toast_no_internet_title", "um_avatars_toast_no_internet_description"}) {
            _texts->SetText(key, key);
        }
    }
    // The body runs before the members and the base are destroyed, so the canvas goes while the
    // harness and the root still exist. It is null when a test ends before ShowCard made one.
    ~AvatarsCard() override {
        if (_canvas != nullptr) {
            Engine::Object::DestroyImmediate(_canvas);
        }
    }

    // The root over avatars of 500 and 1000 (or only 500), the first at
    // `current`, shown on the card at `onWidget`; then the card is shown.
    void ShowCard(std::uint32_t current, std::uint32_t onWidget,
                  std::vector<std::uint32_t> amounts = {500, 1000}) {
        Start(amounts);
        // The card starts from `CurrentOnWidget` and fills up to `Current`; equal values leave
        // nothing to animate.
        AvatarBasicModelProgress* first = _root->DataController()->GetBasicModel(1)->Progress.Find(0);
        first->Current = current;
        first->CurrentOnWidget = onWidget;
        _canvas = GameObject::Create("Canvas");
        _widget = AvatarsTemplates::BuildWidget(_canvas->transform());
        _widget->SetRoot(_root.get(), nullptr);
        // The lambda reads `_online` at the time of the call, so a test can go online after the
        // card is shown.
        _widget->SetReachability([this] { return _online; });
        _widget->Initialize({});
        _widget->Show();
        _widget->Subscribe();
    }
    void Launch() {
        // Counting the calls lets a check for 1 also catch a completion reported twice.
        _widget->LaunchAnimation([this] { ++_completed; });
    }
    // Runs the clock to `seconds` after the launch, in 10 ms frames.
    void RunTo(float seconds) {
        // Half a frame of slack keeps float rounding from adding or dropping a frame: RunTo(0.31f)
        // from zero makes 31 steps, and RunTo(0.49f) after it makes 18 more.
        while (_elapsed + 0.005f < seconds) {
            _harness.Step(1, 0.01f);
            _elapsed += 0.01f;
        }
    }
    float Bar() const { return _widget->_progressBar.Get()->Progress(); }
    float Alpha() const { return _widget->_avatarCanvasGroup.Get()->alpha(); }
    std::string Progress() const { return _widget->_progress.Get()->text(); }
    std::string Title() const { return _widget->_title.Get()->text(); }

    Engine::HeadlessHarness _harness;
    ScriptedContent _content;
    GameObject* _canvas = nullptr;
    AvatarsWidget* _widget = nullptr;
    bool _online = false;
    int _completed = 0;
    float _elapsed = 0;
};

TEST_F(AvatarsCard, ACompletedAvatarFillsPausesAndSwapsToTheNext) {
    _content.Shipped = std::make_shared<FakeFile>(std::vector<std::string>{"thumbnail"});
    ShowCard(500, 450);
    EXPECT_TRUE(_widget->HasAnimation());
    EXPECT_FLOAT_EQ(Bar(), 0.9f);
    EXPECT_EQ(Progress(), "450/500");
    Launch();
    RunTo(0.31f);
    EXPECT_FLOAT_EQ(Bar(), 1.0f) << "filled in 0.3 s";
    RunTo(0.49f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the pause";
    RunTo(0.65f);
    EXPECT_LT(Alpha(), 1.0f) << "fading out";
    // The checks at 0.79 s and 0.82 s stand on either side of the swap, so a model changed too
    // early fails as well as one changed too late.
    RunTo(0.79f);
    EXPECT_EQ(_widget->Model()->Id, 1u);
    RunTo(0.82f);
    EXPECT_EQ(_widget->Model()->Id, 2u) << "the next picture asked at 0.8 s";
    RunTo(0.96f);
    EXPECT_FLOAT_EQ(Bar(), 0.0f) << "drained in 0.15 s";
    EXPECT_EQ(_completed, 0);
    RunTo(1.12f);
    EXPECT_EQ(_completed, 1);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(Progress(), "0/1K");
    EXPECT_EQ(_adapter.Opened, std::vector<std::uint32_t>{}) << "nothing flagged for its reward screen here";
}

TEST_F(AvatarsCard, NoNewProgressCompletesAtOnceAndTheLastAvatarFillsPlainly) {
    ShowCard(300, 300);
    EXPECT_FALSE(_widget->HasAnimation());
    Launch();
    EXPECT_EQ(_completed, 1);

    Forget();
    // ShowCard overwrites `_canvas` and the destructor frees only the last one, so the first has
    // to go here. `_completed` is reset too, or the second launch would bring it to 2.
    Engine::Object::DestroyImmediate(_canvas);
    _completed = 0;
    _elapsed = 0;
    // With 500 as the only amount there is no avatar to swap to: the bar goes from 0.5 to 1 and
    // completion follows the fill, with model 1 still on the card.
    ShowCard(500, 250, {500});
    Launch();
    RunTo(0.31f);
    EXPECT_EQ(_completed, 1);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(Progress(), "500/500");
    EXPECT_EQ(_widget->Model()->Id, 1u);
    EXPECT_FLOAT_EQ(_widget->_avatarCanvasGroup.Get()->transform()->localScale().x, 1.0f)
        << "not mirrored in English";
}

TEST_F(AvatarsCard, TheLastAvatarEndsMirroredInArabic) {
    _texts->SetLanguage("ar");
    ShowCard(500, 250, {500});
    Launch();
    RunTo(0.15f);
    EXPECT_EQ(_completed, 0);
    RunTo(0.31f);
    EXPECT_EQ(_completed, 1);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_FLOAT_EQ(_widget->_avatarCanvasGroup.Get()->transform()->localScale().x, -1.0f);
    EXPECT_FLOAT_EQ(_widget->_avatarCanvasGroup.Get()->transform()->localScale().y, 1.0f);
}

TEST_F(AvatarsCard, WithoutAPictureTheCardRetriesOnlineAndShowsAToastOffline) {
    ShowCard(100, 100);
    // Nothing is in `Shipped`, so the picture request waits in `Pending`; the test stops here if
    // there is none to fail.
    ASSERT_FALSE(_content.Pending.empty());
    _content.FailNext();
    _content.FailNext();
    EXPECT_TRUE(_widget->IsNoInternet());
    EXPECT_EQ(Title(), "um_avatars_next_avatar_no_internet");

    _widget->_button.Get()->onClick().Invoke();
    EXPECT_EQ(_adapter.Toasts,
              std::vector<std::string>{
                  "um_avatars_toast_no_internet_title / um_avatars_toast_no_internet_description"});

    // The connection and the picture are both in place before the click, because no frame is
    // stepped between it and the checks.
    _online = true;
    _content.Shipped = std::make_shared<FakeFile>(std::vector<std::string>{"thumbnail"});
    _widget->_button.Get()->onClick().Invoke();
    EXPECT_FALSE(_widget->IsNoInternet());
    EXPECT_EQ(Title(), "um_avatars_next_avatar");
    EXPECT_EQ(_adapter.Toasts.size(), 1U);
}

} // namespace
} // namespace Corvane::Avatars::Testing
