// A moved subtree (a scrolled content) is culled from its old world boxes
// moved along, without computing every matrix again: what is drawn and what
// a raycast hits stay exactly what a cull computed afresh gives.

#include "engine/Canvas.h"
#include "engine/CanvasSystem.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/GraphicRaycaster.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/render/RectMask2D.h"

#include <gtest/gtest.h>
#include <map>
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
    int movedAlong = 0; // items ruled out by a box moved along
};

Outcome Observe(Gamehost& host, const std::vector<Vector2>& points) {
    Outcome o;
    for (const CanvasSystem::DrawItem& item : CanvasSystem::Current()->DrawList()) {
        o.items[item.graphic] = {item.onScreen, item.onScreen ? item.worldBounds : Rect{}};
        o.movedAlong += item.boundsSlack > 0 ? 1 : 0;
    }
    for (Vector2 p : points) {
        o.hits.push_back(host.eventSystem().RaycastAll(p));
    }
    return o;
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
            RectTransform* rt = GameObject::Create("Node", parent)->rectTransform();
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            rt->SetPivot({0, 0});
            rt->SetSizeDelta(r.size());
            rt->SetAnchoredPosition(r.position());
            if (drawn) {
                rt->gameObject()->AddComponent<Graphic>()->SetColor({real(0, 1), real(0, 1), real(0, 1), 1});
            }
            return rt;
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
            // Every matrix computed again from scratch.
            const Quaternion keep = world->localRotation();
            world->SetLocalEulerAngles({0, 0, 1});
            world->SetLocalRotation(keep);
            const Outcome fresh = Observe(h.host(), points);
            const std::string when = "seed " + std::to_string(seed) + ", frame " + std::to_string(frame);
            ASSERT_EQ(moved.items.size(), fresh.items.size()) << when;
            int shown = 0;
            for (const auto& [graphic, seen] : fresh.items) {
                EXPECT_EQ(moved.items.at(graphic), seen) << when;
                shown += seen.onScreen ? 1 : 0;
            }
            EXPECT_GT(shown, 0) << when;
            EXPECT_GT(moved.movedAlong, 0) << when;
            EXPECT_EQ(fresh.movedAlong, 0) << when;
            EXPECT_EQ(moved.hits, fresh.hits) << when;
        }
        for (GameObject* go : h.host().GetRootGameObjects()) {
            Object::DestroyImmediate(go);
        }
    }
}

} // namespace
} // namespace Corvane::Engine::Testing
