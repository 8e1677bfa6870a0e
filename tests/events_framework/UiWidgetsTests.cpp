#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Gamehost.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/widgets/CommonEventsGiftBox.h"
#include "events/framework/ui/widgets/CommonEventsSpinner.h"
#include "events/framework/ui/widgets/CommonPaginator.h"

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Engine::GameObject;

// The z angle in (-180, 180].
float AngleZ(const Engine::Transform* t) {
    float z = t->localEulerAngles().z;
    while (z > 180)
        z -= 360;
    while (z <= -180)
        z += 360;
    return z;
}

class EventWidgetsTest : public ::testing::Test {
protected:
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
};

// Dots in a row with one inactive dot in the template, the row's button,
// and a slider that moves to each page the dots ask for.
struct Dots {
    explicit Dots(GameObject* root) {
        paginator = root->AddComponent<CommonPaginator>();
        auto* row = GameObject::Create("Row", root->transform());
        paginator->_activeDot = GameObject::Create("Active", row->transform())->AddComponent<Engine::Image>();
        paginator->_inactiveDots.emplace_back(GameObject::Create("Dot", row->transform())->AddComponent<Engine::Image>());
        button = GameObject::Create("RowButton", root->transform())->AddComponent<Engine::Button>();
        paginator->_paginatorButton = button;
        root->SetActive(false);
        root->SetActive(true);
        subscription = paginator->OnPaginatorClick().Subscribe([this](bool forward) {
            page += forward ? 1 : -1;
            visited.push_back(page);
            paginator->Select(page);
        });
    }
    int ShownInactive() const {
        int shown = 0;
        for (const auto& dot : paginator->_inactiveDots)
            shown += dot->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
    CommonPaginator* paginator;
    Engine::Button* button;
    int page = 0;
    std::vector<int> visited;
    Base::Subscription subscription;
};

TEST_F(EventWidgetsTest, DotsShowOneLessThanThePagesAndWalkForwardThenBack) {
    Dots dots(GameObject::Create("Dots"));
    dots.paginator->Configure(1);
    EXPECT_FALSE(dots.paginator->_activeDot->transform()->parent()->gameObject()->activeSelf()) << "one page hides the row";

    dots.paginator->Configure(5);
    EXPECT_TRUE(dots.paginator->_activeDot->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(dots.ShownInactive(), 4);
    EXPECT_EQ(dots.paginator->_inactiveDots.size(), 4u);
    dots.paginator->Select(0);
    for (int i = 0; i < 9; ++i)
        dots.button->onClick().Invoke();
    EXPECT_EQ(dots.visited, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 0, 1}));
    EXPECT_EQ(dots.paginator->_activeDot->transform()->GetSiblingIndex(), 1);

    dots.paginator->Configure(2);
    EXPECT_EQ(dots.ShownInactive(), 1);

    // Enabled and disabled again and again, one click moves one page.
    for (int i = 0; i < 3; ++i) {
        dots.paginator->SetEnabled(false);
        dots.paginator->SetEnabled(true);
    }
    dots.visited.clear();
    dots.button->onClick().Invoke();
    EXPECT_EQ(dots.visited.size(), 1u);
}

TEST_F(EventWidgetsTest, TheSpinnerTurnsHalfACycleAtATimeOnRealTime) {
    auto* spinner = GameObject::Create("Spinner")->AddComponent<CommonEventsSpinner>();
    host.SetTimeScale(0);
    host.StepFrames(1, 0.0f);
    host.StepFrames(30, 0.01f);
    EXPECT_NEAR(std::abs(AngleZ(spinner->transform())), 180, 0.5f) << "-180 after 0.3 s";
    host.StepFrames(30, 0.01f);
    EXPECT_NEAR(AngleZ(spinner->transform()), 0, 0.5f) << "-360 after 0.6 s";
    host.StepFrames(15, 0.01f);
    EXPECT_NEAR(AngleZ(spinner->transform()), -90, 0.5f) << "on round again, the same way";
    spinner->SetEnabled(false);
    EXPECT_NEAR(AngleZ(spinner->transform()), 0, 0.01f);
}

TEST_F(EventWidgetsTest, TheGiftBoxTurnsAwayFromItsStartSideAndBack) {
    for (const float start : {9.0f, -9.0f}) {
        SCOPED_TRACE(start);
        auto* object = GameObject::Create("Gift");
        object->SetActive(false);
        auto* gift = object->AddComponent<CommonEventsGiftBox>();
        gift->_box = GameObject::Create("Box", object->transform())->rectTransform();
        gift->_startAngle = start;
        gift->_targetAngle = 20;
        object->SetActive(true);
        EXPECT_NEAR(AngleZ(gift->_box.Get()), start, 0.01f);
        host.StepFrames(1, 0.0f);
        host.StepFrames(300, 0.01f);  // the delay
        std::vector<float> ends;
        for (int turn = 0; turn < 7; ++turn) {
            host.StepFrames(10, 0.01f);
            ends.push_back(std::round(AngleZ(gift->_box.Get())));
        }
        const float a = start >= 0 ? -20.0f : 20.0f;
        EXPECT_EQ(ends, (std::vector<float>{a, -a, a, -a, a, -a, start}));
        object->SetActive(false);
        EXPECT_NEAR(AngleZ(gift->_box.Get()), start, 0.01f);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
