// A cell borrowing its award's thumbnail from a scripted picture source:
// every lent picture goes back, whatever order things happen in.
#include "awards/records/AwardEventModel.h"
#include "awards/ui/rows/AwardsCellAbstract.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace Corvane::Awards::UI::Testing {
namespace {

// Answers only when told; counts the uses of each picture it lent.
class ScriptedPictures final : public IAwardPictures {
public:
    // Keeps the award with its callback, so the answer can name the award it was asked for even
    // after the cell has moved on to another.
    struct Pending {
        Award For;
        std::function<void(const Award&, const Picture&)> Callback;
    };
    std::vector<Pending> Requests;
    // Goes up by one when a picture is lent and down by one when it is returned. A null picture
    // would be counted as well, so a cell returning a picture it never got would pull Lent() below
    // zero.
    std::map<const Engine::Sprite*, int> Uses;

    void GetThumbnail(const Award& award,
                      std::function<void(const Award&, const Picture&)> callback) override {
        // Requests stay in the list once answered, so an index keeps naming the same request: 0 is
        // the first asked, 1 the second.
        Requests.push_back({award, std::move(callback)});
    }
    void ReleaseSprite(const Picture& picture) override { --Uses[picture.get()]; }
    // Answers request `i` with a new picture, or with none.
    Picture Answer(std::size_t i, bool loaded = true) {
        Picture picture =
            loaded
                ? Engine::Sprite::Create(
                      Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false), {0, 0, 4, 4})
                : nullptr;
        // Counted before the callback runs, because the cell may return the picture from inside
        // it; the count then goes from 1 back to 0.
        if (picture) {
            ++Uses[picture.get()];
        }
        Requests[i].Callback(Requests[i].For, picture);
        return picture;
    }
    int Lent() const {
        int total = 0;
        for (const auto& [sprite, uses] : Uses) {
            total += uses;
        }
        return total;
    }
};

class TestCell : public AwardsCellAbstract {
public:
    static void DescribeCopy(Engine::CopyDescription<TestCell>& d) { d.Base<AwardsCellAbstract>(); }
    // Counts the calls of the hook that follows a picture being set, so a picture that was refused
    // leaves it unchanged.
    int Shown = 0;

protected:
    void AfterSetSprite() override { ++Shown; }
};

struct CellPictures : ::testing::Test {
    CellPictures() : Harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Root = Engine::GameObject::Create("Cell", canvas->transform());
        auto* icon = Engine::GameObject::Create("Icon", Root->transform())->AddComponent<Engine::Image>();
        // The controller gets no Setup here, since these tests read only its state and not what it
        // draws.
        Skeletons = Root->AddComponent<SkeletonsCellController>();
        Cell = Root->AddComponent<TestCell>();
        Cell->Setup(Pictures, Skeletons, icon);
    }
    static IAwardPictures::Award Trophy(std::uint32_t id) {
        auto trophy = std::make_shared<DataModels::AwardEventModel>();
        trophy->SetAwardId(id);
        return trophy;
    }

    Engine::HeadlessHarness Harness;
    ScriptedPictures Pictures;
    Engine::GameObject* Root = nullptr;
    SkeletonsCellController* Skeletons = nullptr;
    TestCell* Cell = nullptr;
};

TEST_F(CellPictures, APictureShowsOnceItComesAndGoesBackWhenTheAwardChanges) {
    Cell->SetData(Trophy(1));
    EXPECT_EQ(Skeletons->State(), StubCellState::Loading);
    Pictures.Answer(0);
    EXPECT_EQ(Skeletons->State(), StubCellState::Off);
    EXPECT_TRUE(Cell->IsSpriteSet());
    EXPECT_EQ(Cell->Shown, 1);
    EXPECT_EQ(Pictures.Lent(), 1);
    // The first picture must go back at once, while the second is still awaited, so the cell never
    // holds a picture of its former award.
    Cell->SetNewData(Trophy(2));
    EXPECT_EQ(Pictures.Lent(), 0);
    EXPECT_EQ(Skeletons->State(), StubCellState::Loading);
    Pictures.Answer(1);
    // Deactivating leads to None, whereas a picture that has come leads to Off.
    Cell->Deactivate();
    EXPECT_EQ(Pictures.Lent(), 0);
    EXPECT_EQ(Skeletons->State(), StubCellState::None);
}

TEST_F(CellPictures, APictureForAnAwardTheCellNoLongerShowsGoesStraightBack) {
    Cell->SetData(Trophy(1));
    Cell->SetNewData(Trophy(2));
    // The callback of the first request is still alive after the change of award, so the cell has
    // to tell the late picture from the one it now waits for. It returns the picture without
    // showing it.
    Pictures.Answer(0); // late, for trophy 1
    EXPECT_EQ(Pictures.Lent(), 0);
    EXPECT_FALSE(Cell->IsSpriteSet());
    EXPECT_EQ(Cell->Shown, 0);
    Pictures.Answer(1);
    EXPECT_EQ(Pictures.Lent(), 1);
    // The picture has to be back when the call returns, as no engine step follows.
    Engine::Object::DestroyImmediate(Root);
    EXPECT_EQ(Pictures.Lent(), 0) << "a destroyed cell hands its picture back";
}

TEST_F(CellPictures, APictureForADestroyedCellGoesBackAndAFailureShowsTheNoConnectionState) {
    Cell->SetData(Trophy(1));
    Pictures.Answer(0, false);
    EXPECT_EQ(Skeletons->State(), StubCellState::NoWifi);
    EXPECT_FALSE(Cell->IsSpriteSet());
    Cell->SetNewData(Trophy(2));
    // Request 1 is still open when the cell goes. Its callback must then leave the destroyed cell
    // alone and still return the picture, or the count would stay at 1.
    Engine::Object::DestroyImmediate(Root);
    Pictures.Answer(1);
    EXPECT_EQ(Pictures.Lent(), 0);
}

} // namespace
} // namespace Corvane::Awards::UI::Testing
