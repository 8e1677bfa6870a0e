// A moved subtree (a scrolled content) is culled from its old world boxes
// moved along, its items' or, in a long list, those around runs of its
// children, without computing every matrix again: what is drawn and what a
// raycast hits stay exactly what a cull computed afresh gives.

#include "engine/Canvas.h"
#include "engine/CanvasSystem.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/render/RectMask2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <string>

namespace Corvane::Engine::Testing {
namespace {

constexpr int W = 200;
constexpr int H = 300;

struct Seen {
    bool onScreen;
    Rect bounds; // when on the screen
    bool operator==(const Seen& o) const {
        return onScreen == o.onScreen && (!onScreen || bounds == o.bounds);
    }
};

struct Outcome {
    std::map<const Graphic*, Seen> items;
    std::vector<std::vector<GameObject*>> hits;
    int movedAlong = 0; // items ruled out by their own box moved along
    int inRuns = 0;     // items ruled out with their run as a whole
};

Outcome Observe(Gamehost& host, const std::vector<Vector2>& points) {
    Outcome o;
    for (const CanvasSystem::DrawItem& item : CanvasSystem::Current()->DrawList()) {
        o.items[item.graphic] = {item.onScreen, item.onScreen ? item.worldBounds : Rect{}};
        o.movedAlong += item.boundsSlack > 0 && std::isfinite(item.boundsSlack) ? 1 : 0;
        o.inRuns += std::isinf(item.boundsSlack) ? 1 : 0;
    }
    for (Vector2 p : points) {
        o.hits.push_back(host.eventSystem().RaycastAll(p));
    }
    return o;
}

// A node placed by its lower-left corner in its parent, drawn in `color`
// when given.
RectTransform* Node(Transform* parent, Rect r, std::optional<Color> color) {
    RectTransform* rt = GameObject::Create("Node", parent)->rectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(r.size());
    rt->SetAnchoredPosition(r.position());
    if (color) {
        rt->gameObject()->AddComponent<Graphic>()->SetColor(*color);
    }
    return rt;
}

// What a cull gives with every matrix below `world` computed again.
Outcome Fresh(Gamehost& host, RectTransform* world, const std::vector<Vector2>& points) {
    const Quaternion keep = world->localRotation();
    world->SetLocalEulerAngles({0, 0, 1});
    world->SetLocalRotation(keep);
    return Observe(host, points);
}

TEST(ScrolledCull, AMovedSubtreeCullsAndRaycastsAsAFreshCull) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        HeadlessHarness h{DeviceProfile::ForWindow(W, H, 160)};
        std::mt19937 rng(seed);
        const auto real = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(rng);
        };
        const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
        RectTransform* world = GameObject::Create("World", canvas->transform())->rectTransform();
        world->Stretch();
        const auto node = [&](Transform* parent, Rect r, bool drawn) {
            return Node(parent, r,
                        drawn ? std::optional<Color>(Color{real(0, 1), real(0, 1), real(0, 1), 1})
                              : std::nullopt);
        };
        // A masked viewport over a long content, and a free-moving group.
        RectTransform* viewport = node(world, {20, 30, 160, 240}, true);
        viewport->gameObject()->AddComponent<RectMask2D>();
        RectTransform* content = node(viewport, {0, 0, 160, 6000}, false);
        RectTransform* group = node(world, {0, 0, 10, 10}, false);
        std::vector<RectTransform*> boxes;
        for (int row = 0; row < 200; ++row) {
            RectTransform* cell =
                node(content,
                     {real(0, 120), 30.0f * static_cast<float>(row) + real(0, 10), real(1, 40), real(1, 30)},
                     true);
            if (pick(3) == 0) {
                RectTransform* inner =
                    node(cell, {real(-20, 30), real(-20, 30), real(1, 20), real(1, 20)}, true);
                if (pick(2) == 0) {
                    inner->SetLocalEulerAngles({0, 0, real(-60, 60)});
                    inner->SetLocalScale({real(0.5f, 2), real(0.5f, 2), 1});
                }
                boxes.push_back(inner);
            }
            boxes.push_back(cell);
        }
        for (int i = 0; i < 40; ++i) {
            boxes.push_back(node(group, {real(-400, 600), real(-400, 700), real(1, 60), real(1, 60)}, true));
        }
        h.Step();
        for (int frame = 1; frame <= 120; ++frame) {
            // Scrolls small and large, the group wanders, and now and then
            // something inside changes on its own.
            const float step = pick(10) == 0 ? real(-1500, 1500) : real(-40, 40);
            content->SetAnchoredPosition(content->anchoredPosition() +
                                         Vector2{pick(4) == 0 ? real(-3, 3) : 0.0f, step});
            group->SetAnchoredPosition(group->anchoredPosition() + Vector2{real(-30, 30), real(-30, 30)});
            if (pick(3) == 0) {
                RectTransform* b = boxes[static_cast<std::size_t>(pick(static_cast<int>(boxes.size())))];
                switch (pick(4)) {
                case 0:
                    b->SetAnchoredPosition(b->anchoredPosition() + Vector2{real(-20, 20), real(-20, 20)});
                    break;
                case 1:
                    b->SetLocalEulerAngles({0, 0, real(-90, 90)});
                    break;
                case 2:
                    b->SetSizeDelta({real(1, 50), real(1, 50)});
                    break;
                case 3:
                    b->gameObject()->SetActive(!b->gameObject()->activeSelf());
                    break;
                }
            }
            h.Step();
            if (frame % 6 != 0) {
                continue;
            }
            std::vector<Vector2> points;
            for (int i = 0; i < 40; ++i) {
                points.push_back({real(-450, W + 450), real(-450, H + 450)});
            }
            for (const CanvasSystem::DrawItem& item : CanvasSystem::Current()->DrawList()) {
                if (pick(8) == 0) {
                    points.push_back(CanvasSystem::WorldBounds(item.transform).center());
                }
            }
            const Outcome moved = Observe(h.host(), points);
            const Outcome fresh = Fresh(h.host(), world, points);
            const std::string when = "seed " + std::to_string(seed) + ", frame " + std::to_string(frame);
            ASSERT_EQ(moved.items.size(), fresh.items.size()) << when;
            int shown = 0;
            for (const auto& [graphic, seen] : fresh.items) {
                EXPECT_EQ(moved.items.at(graphic), seen) << when;
                shown += seen.onScreen ? 1 : 0;
            }
            EXPECT_GT(shown, 0) << when;
            EXPECT_GT(moved.movedAlong, 0) << when;
            EXPECT_GT(moved.inRuns, 0) << when;
            EXPECT_EQ(fresh.movedAlong, 0) << when;
            EXPECT_EQ(moved.hits, fresh.hits) << when;
        }
        for (GameObject* go : h.host().GetRootGameObjects()) {
            Object::DestroyImmediate(go);
        }
    }
}

// A list of 200 rows of which the screen shows 16 (a run's length),
// scrolled so that the runs above and below the screen are passed over with
// their boxes moved along, one ending just above the screen's edge and one
// starting just below the other; then one change, inside a far run or above
// the list, that brings rows into view. They show at once, and what is drawn
// and hit is what a fresh cull gives.
TEST(ScrolledCull, AChangeInsideOrAboveARunPassedOverShowsAtOnce) {
    constexpr float Pitch = H / 16.0f;
    constexpr float Length = 200 * Pitch;
    // Rows 16 to 31 in view, rows 15 and 32 a few units beyond its edges.
    constexpr float Scrolled = H + 6;
    struct List {
        RectTransform* world;
        RectTransform* content;
        RectTransform* far;      // a row far below the screen, 2,200 units down
        RectTransform* farChild; // a box drawn inside it
    };
    const struct {
        const char* name;
        std::function<void(const List&)> change;
    } cases[] = {
        {"a far row moved into view",
         [](const List& l) {
             l.far->SetAnchoredPosition({10, Length - 500});
         }},
        {"a far row grown into view",
         [](const List& l) {
             l.far->SetSizeDelta({100, 2400});
         }},
        {"a far row scaled into view",
         [](const List& l) {
             l.far->SetLocalScale({1, 400, 1});
         }},
        {"a box inside a far row moved into view",
         [](const List& l) {
             l.farChild->SetAnchoredPosition({1, 2300});
         }},
        {"the list's pivot moved, and its rows with it",
         [](const List& l) {
             l.content->SetPivot({0, 0.5f});
         }},
        {"the list's parent moved far",
         [](const List& l) {
             l.world->SetAnchoredPosition({0, 1000});
         }},
        {"the list's parent scaled down",
         [](const List& l) {
             l.world->SetLocalScale({1, 0.05f, 1});
         }},
    };
    for (const auto& c : cases) {
        HeadlessHarness h{DeviceProfile::ForWindow(W, H, 160)};
        Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->gameObject()->AddComponent<GraphicRaycaster>();
        List list{};
        list.world = GameObject::Create("World", canvas->transform())->rectTransform();
        list.world->Stretch();
        // The list hangs from the screen's top edge.
        list.content = Node(list.world, {0, H, W, Length}, std::nullopt);
        list.content->SetPivot({0, 1});
        list.content->SetAnchoredPosition({0, H});
        for (int row = 0; row < 200; ++row) {
            RectTransform* cell =
                Node(list.content, {10, Length - Pitch * static_cast<float>(row + 1), 100, 6},
                     Color{0.2f, 0.4f, 0.6f, 1});
            RectTransform* inner = Node(cell, {1, 1, 4, 4}, Color{0.9f, 0.1f, 0.1f, 1});
            if (row == 150) {
                list.far = cell;
                list.farChild = inner;
            }
        }
        h.Step();
        list.content->SetAnchoredPosition(list.content->anchoredPosition() + Vector2{0, Scrolled});
        h.Step();
        const auto pointsOn = [] {
            std::vector<Vector2> points;
            for (int i = 0; i <= 10; ++i) {
                for (int j = 0; j <= 10; ++j) {
                    points.push_back({W * static_cast<float>(i) / 10, H * static_cast<float>(j) / 10});
                }
            }
            for (const CanvasSystem::DrawItem& item : CanvasSystem::Current()->DrawList()) {
                if (item.onScreen) {
                    points.push_back(CanvasSystem::WorldBounds(item.transform).center());
                }
            }
            return points;
        };
        const Outcome before = Observe(h.host(), pointsOn());
        ASSERT_GT(before.inRuns, 0) << c.name << ": the far rows are passed over as runs";

        c.change(list);
        h.Step();
        const std::vector<Vector2> points = pointsOn();
        const Outcome moved = Observe(h.host(), points);
        int cameIntoView = 0, shown = 0;
        for (const auto& [graphic, seen] : moved.items) {
            cameIntoView += seen.onScreen && !before.items.at(graphic).onScreen ? 1 : 0;
            shown += seen.onScreen ? 1 : 0;
        }
        EXPECT_GT(cameIntoView, 0) << c.name;
        EXPECT_EQ(CanvasSystem::Current()->drawnLastFrame(), shown) << c.name << ": what shows is drawn";
        const Outcome fresh = Fresh(h.host(), list.world, points);
        for (const auto& [graphic, seen] : fresh.items) {
            EXPECT_EQ(moved.items.at(graphic), seen) << c.name;
        }
        EXPECT_EQ(moved.hits, fresh.hits) << c.name;
        // And as a box computed afresh tells: a row shows when it meets the
        // screen (or touches its edge), and is hit at its centre, on the
        // screen or near it.
        for (const CanvasSystem::DrawItem& item : CanvasSystem::Current()->DrawList()) {
            const Rect box = CanvasSystem::WorldBounds(item.transform);
            const bool meets = box.xMax() >= -1 && box.x <= W + 1 && box.yMax() >= -1 && box.y <= H + 1;
            ASSERT_EQ(item.onScreen, meets) << c.name;
            if (box.center().y > -50 && box.center().y < H + 50) {
                const auto hits = h.host().eventSystem().RaycastAll(box.center());
                EXPECT_NE(std::find(hits.begin(), hits.end(), item.graphic->gameObject()), hits.end())
                    << c.name;
            }
        }
        for (GameObject* go : h.host().GetRootGameObjects()) {
            Object::DestroyImmediate(go);
        }
    }
}

} // namespace
} // namespace Corvane::Engine::Testing
