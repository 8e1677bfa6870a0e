// The frame lays out only what changed; these tests hold it to the result
// of laying out the whole tree. After each round of changes a frame runs
// (dirty layout), every rect is recorded, the whole tree is laid out again
// by force, and the two records must agree rect by rect.

#include "EngineTestSupport.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Graphic.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutRebuilder.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/demo/DemoTree.h"

#include <random>

namespace Corvane::Engine::Testing {
namespace {

// Compares two layouts of one tree by flattening each into a list of copied rects in the same
// depth-first order and matching the lists by index. A step produces the first list and a forced
// full layout the second, so a node that the step wrongly left alone shows up as a mismatch. One
// test applies named edits to the demo tree; the other applies seeded random edits to large
// generated trees, keeping nodes in handles because edits may destroy them.
struct RectRecord {
    std::string path;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;
};

// Adds the node before its children, so equal trees give equal order. The cast is unchecked: every
// transform below the root must be a RectTransform. The child index in the path tells apart
// siblings of the same name, such as the many called Node.
void Record(Transform* t, const std::string& path, std::vector<RectRecord>& out) {
    auto* rt = static_cast<RectTransform*>(t);
    out.push_back({path, rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->anchoredPosition(),
                   rt->sizeDelta(), rt->rect()});
    for (int i = 0; i < t->childCount(); ++i) {
        Record(t->GetChild(i), path + "/" + std::to_string(i) + t->GetChild(i)->name(), out);
    }
}

std::vector<RectRecord> RecordAll(Gamehost& host) {
    std::vector<RectRecord> out;
    for (GameObject* root : host.GetRootGameObjects()) {
        Record(root->transform(), root->name(), out);
    }
    return out;
}

// Allows for rounding between the two layouts. A NaN on either side, or on both, makes the
// comparison false and so counts as a mismatch.
bool Near(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
}

// The frame's dirty layout, then a forced full one: nothing may move.
void ExpectDirtyLayoutIsFull(Gamehost& host, const std::string& when) {
    SCOPED_TRACE(when);
    host.Step(1.0f / 60);
    const auto dirty = RecordAll(host);
    host.LayoutAll();
    const auto full = RecordAll(host);
    // Stops here if the lists differ in length, since the loop below indexes both by the first
    // one's size.
    ASSERT_EQ(dirty.size(), full.size());
    int mismatches = 0;
    // Ends after five mismatches, because one wrong parent can displace a whole subtree and flood
    // the output.
    for (std::size_t i = 0; i < dirty.size() && mismatches < 5; ++i) {
        const RectRecord& d = dirty[i];
        const RectRecord& f = full[i];
        const bool same = Near(d.anchorMin, f.anchorMin) && Near(d.anchorMax, f.anchorMax) &&
                          Near(d.pivot, f.pivot) && Near(d.anchoredPosition, f.anchoredPosition) &&
                          Near(d.sizeDelta, f.sizeDelta) && Near(d.rect.position(), f.rect.position()) &&
                          Near(d.rect.size(), f.rect.size());
        if (!same) {
            ++mismatches;
            ADD_FAILURE() << d.path << ": dirty layout gave position " << d.anchoredPosition.x << ","
                          << d.anchoredPosition.y << " size " << d.rect.width << "x" << d.rect.height
                          << ", full layout " << f.anchoredPosition.x << "," << f.anchoredPosition.y
                          << " size " << f.rect.width << "x" << f.rect.height << " (size delta "
                          << d.sizeDelta.x << "," << d.sizeDelta.y << " against " << f.sizeDelta.x << ","
                          << f.sizeDelta.y << ")";
        }
    }
}

// Supplies the host that both tests step, with a portrait screen of 375 by 667.
class DirtyLayoutTest : public EngineTest {
protected:
    DirtyLayoutTest() : EngineTest(DeviceProfile::ForWindow(375, 667, 160)) {}
};

TEST_F(DirtyLayoutTest, DemoTreeAfterEachKindOfChange) {
    GameObject* canvas = Demo::BuildDemoTree();
    ExpectDirtyLayoutIsFull(host, "first frame");
    // The lookups go by name and their results are used without a null check, so renaming these
    // nodes in the demo tree breaks the test here.
    Transform* background = canvas->transform()->Find("Background");
    auto* board = static_cast<RectTransform*>(background->Find("Board"));
    auto* bar = static_cast<RectTransform*>(background->Find("Bar"));
    auto* header = static_cast<RectTransform*>(background->Find("Header"));
    auto* grid = board->gameObject()->GetComponent<GridLayoutGroup>();
    auto* row = bar->gameObject()->GetComponent<HorizontalLayoutGroup>();

    // The edits build on each other and each is checked before the next, so a failure names the
    // edit that caused it. Child indices below depend on the earlier edits; inserting or
    // reordering one can change which node is meant.
    board->SetSizeDelta({300, 360});
    ExpectDirtyLayoutIsFull(host, "board resized");
    grid->SetConstraintCount(4);
    ExpectDirtyLayoutIsFull(host, "grid of four columns");
    // Writes a position that the grid itself assigns. If the step did not lay the grid out again,
    // the cell would stay at 500, 500 while the full layout put it back.
    static_cast<RectTransform*>(board->GetChild(4))->SetAnchoredPosition({500, 500});
    ExpectDirtyLayoutIsFull(host, "a cell pushed aside");
    board->GetChild(2)->gameObject()->SetActive(false);
    ExpectDirtyLayoutIsFull(host, "a cell switched off");
    GameObject::Create("Cell", board)->AddComponent<Graphic>();
    ExpectDirtyLayoutIsFull(host, "a cell added");
    // Moving child 0 to the end shifts the remaining cells down by one index.
    board->GetChild(0)->SetAsLastSibling();
    ExpectDirtyLayoutIsFull(host, "a cell moved to the end");
    bar->GetChild(1)->gameObject()->GetComponent<LayoutElement>()->SetFlexibleWidth(5);
    ExpectDirtyLayoutIsFull(host, "a button more flexible");
    row->SetSpacing(20);
    ExpectDirtyLayoutIsFull(host, "more spacing");
    // Switching the group off and on again changes no size or spacing, so the change of state
    // alone has to bring about whatever layout is needed.
    row->SetEnabled(false);
    ExpectDirtyLayoutIsFull(host, "row group off");
    row->SetEnabled(true);
    ExpectDirtyLayoutIsFull(host, "row group on again");
    bar->GetChild(0)->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    ExpectDirtyLayoutIsFull(host, "a button ignores layout");
    header->SetOffsetMin({40, -120});
    ExpectDirtyLayoutIsFull(host, "header resized");
    // Affects two groups at once: the row loses a child and the grid gains one, and both need
    // laying out.
    bar->GetChild(2)->SetParent(board, false);
    ExpectDirtyLayoutIsFull(host, "a button moved into the grid");
    // Index 1 is now the cell that was switched off as index 2, because child 0 has since moved to
    // the end.
    Object::DestroyImmediate(board->GetChild(1)->gameObject());
    ExpectDirtyLayoutIsFull(host, "a cell destroyed");
    host.ApplyDeviceProfile(DeviceProfile::ForWindow(667, 375, 160));
    ExpectDirtyLayoutIsFull(host, "screen rotated");
}

// Random trees of nested groups, fitters and sized elements, changed at
// random between frames.
class RandomTree {
public:
    RandomTree(unsigned seed, int count) : _random(seed) {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>()->SetReferenceResolution({375, 667});
        _nodes.emplace_back(root->rectTransform());
        // The count includes the root, so 1000 means 999 added nodes. Each hangs from a random
        // earlier node, which gives uneven depth and nested groups.
        while (static_cast<int>(_nodes.size()) < count) {
            AddNode(Pick());
        }
    }

    // Answers what it did, for the trace of a failing round.
    std::string ChangeSomething() {
        RectTransform* t = Pick();
        const int what = Int(0, 13);
        std::string path;
        // The path is built before the edit, since the edit may move or destroy the node. It lists
        // sibling indices from the root down, such as /0/3/1.
        for (Transform* p = t; p; p = p->parent()) {
            path = "/" + std::to_string(p->GetSiblingIndex()) + path;
        }
        // Names the edit that was chosen, not its effect: when a guard below skips it, the text is
        // the same.
        const std::string done = "change " + std::to_string(what) + " at " + path;
        switch (what) {
        case 0:
            t->SetAnchoredPosition({Float(-50, 50), Float(-50, 50)});
            break;
        case 1:
            t->SetSizeDelta({Float(-20, 120), Float(-20, 120)});
            break;
        case 2: {
            const float a = Float(0, 1), b = Float(0, 1);
            // Taking the smaller and larger of two draws keeps the minimum anchor left of the
            // maximum. On y the ranges meet at 0.5 and cannot cross.
            t->SetAnchorMin({std::min(a, b), Float(0, 0.5f)});
            t->SetAnchorMax({std::max(a, b), Float(0.5f, 1)});
            break;
        }
        case 3:
            t->SetPivot({Float(0, 1), Float(0, 1)});
            break;
        case 4:
            t->SetLocalScale({Float(0.5f, 2), Float(0.5f, 2), 1});
            break;
        case 5:
            // The root is never switched off, which would take the entire tree out of layout.
            if (t->parent()) {
                t->gameObject()->SetActive(!t->gameObject()->activeSelf());
            }
            break;
        case 6:
            AddNode(t);
            break;
        case 7:
            // Needs a grandparent, so the root and its direct children are never destroyed.
            // Destroying a node takes its subtree along, and the handles to those nodes are
            // dropped at the next pick.
            if (t->parent() && t->parent()->parent()) {
                Object::DestroyImmediate(t->gameObject());
            }
            break;
        case 8: {
            RectTransform* to = Pick();
            // A node must not move beneath one of its own descendants, as that would close a loop
            // in the tree. The second argument is random, so both ways of reparenting are tried.
            if (t->parent() && !to->IsChildOf(t)) {
                t->SetParent(to, Int(0, 1) == 0);
            }
            break;
        }
        case 9:
            if (t->parent()) {
                // The upper bound is inclusive, so the index can also be one past the last child.
                t->SetSiblingIndex(Int(0, t->parent()->childCount()));
            }
            break;
        case 10: {
            auto* e = t->gameObject()->GetComponent<LayoutElement>();
            if (!e) {
                e = t->gameObject()->AddComponent<LayoutElement>();
            }
            // The ranges begin at -1, so negative values are tried alongside ordinary sizes.
            e->SetPreferredWidth(Float(-1, 80));
            e->SetPreferredHeight(Float(-1, 80));
            e->SetMinHeight(Float(-1, 20));
            e->SetFlexibleWidth(Float(-1, 3));
            break;
        }
        case 11: {
            // Nodes without a group are left as they are. The grid branch turns a draw of 0 to 2
            // into one of three constraint values.
            if (auto* g = t->gameObject()->GetComponent<HorizontalOrVerticalLayoutGroup>()) {
                g->SetSpacing(Float(0, 10));
                g->SetChildControlHeight(Int(0, 1) == 0);
                g->SetChildForceExpandWidth(Int(0, 1) == 0);
                g->SetPadding({Int(0, 8), Int(0, 8), Int(0, 8), Int(0, 8)});
            } else if (auto* grid = t->gameObject()->GetComponent<GridLayoutGroup>()) {
                grid->SetCellSize({Float(5, 40), Float(5, 40)});
                grid->SetConstraint(static_cast<GridLayoutGroup::Constraint>(Int(0, 2)));
            }
            break;
        }
        case 12: {
            // The group is looked for first, so on a node that has both a group and a fitter only
            // the group is toggled.
            if (auto* g = t->gameObject()->GetComponent<LayoutGroup>()) {
                g->SetEnabled(!g->enabled());
            } else if (auto* f = t->gameObject()->GetComponent<ContentSizeFitter>()) {
                f->SetEnabled(!f->enabled());
            }
            break;
        }
        case 13:
            if (auto* e = t->gameObject()->GetComponent<LayoutElement>()) {
                e->SetIgnoreLayout(!e->ignoreLayout());
            }
            break;
        }
        return done;
    }

private:
    RectTransform* Pick() {
        // Handles of destroyed nodes test false and are removed first, so the index is drawn over
        // live nodes only and the returned pointer is valid until the next edit.
        std::erase_if(_nodes, [](const Handle<RectTransform>& h) { return !h; });
        return _nodes[static_cast<std::size_t>(Int(0, static_cast<int>(_nodes.size()) - 1))].Get();
    }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(_random); }
    float Float(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_random); }

    void AddNode(RectTransform* parent) {
        RectTransform* t = GameObject::Create("Node", parent)->rectTransform();
        t->SetSizeDelta({Float(5, 100), Float(5, 100)});
        // About a third of the nodes get anchors that stretch with the parent. On x they are
        // always half the parent apart: a draw of 0.4 gives 0.2 and 0.7.
        if (Int(0, 2) == 0) {
            const float a = Float(0, 1);
            t->SetAnchorMin({a * 0.5f, Float(0, 0.5f)});
            t->SetAnchorMax({a * 0.5f + 0.5f, Float(0.5f, 1)});
        }
        GameObject* go = t->gameObject();
        // Half of the eight outcomes add a group or fitter, two add a layout element, and 6 and 7
        // leave a plain node.
        switch (Int(0, 7)) {
        case 0:
            go->AddComponent<VerticalLayoutGroup>()->SetSpacing(Float(0, 4));
            break;
        case 1:
            go->AddComponent<HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
            break;
        case 2: {
            auto* grid = go->AddComponent<GridLayoutGroup>();
            grid->SetCellSize({Float(5, 30), Float(5, 30)});
            grid->SetConstraint(static_cast<GridLayoutGroup::Constraint>(Int(0, 2)));
            break;
        }
        case 3: {
            auto* fitter = go->AddComponent<ContentSizeFitter>();
            fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
            fitter->SetHorizontalFit(static_cast<ContentSizeFitter::FitMode>(Int(0, 2)));
            // Half of the fitters also get a vertical group on the same node, so the fitted size
            // then depends on the children.
            if (Int(0, 1) == 0) {
                go->AddComponent<VerticalLayoutGroup>();
            }
            break;
        }
        case 4:
        case 5: {
            auto* e = go->AddComponent<LayoutElement>();
            e->SetPreferredWidth(Float(-1, 60));
            e->SetPreferredHeight(Float(-1, 60));
            e->SetFlexibleHeight(Float(-1, 2));
            break;
        }
        default:
            break;
        }
        _nodes.emplace_back(t);
    }

    std::mt19937 _random;
    std::vector<Handle<RectTransform>> _nodes;
};

TEST_F(DirtyLayoutTest, RandomTreesOfAThousandNodesAfterRandomChanges) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomTree tree(seed, 1000);
        ExpectDirtyLayoutIsFull(host, "first frame");
        // Once any check has failed, no further rounds run, for later seeds either, because the
        // failure state belongs to the whole test.
        for (int round = 0; round < 40 && !HasFailure(); ++round) {
            // Rounds 0, 4, 8 and so on make a single edit, which makes a failure easy to trace;
            // the others make eight, so edits can interact within one frame. That is 10 + 30 x 8 =
            // 250 edits per seed.
            const int changes = round % 4 == 0 ? 1 : 8;
            std::string done;
            for (int i = 0; i < changes; ++i) {
                done += tree.ChangeSomething() + "; ";
            }
            ExpectDirtyLayoutIsFull(host, "round " + std::to_string(round) + ": " + done);
        }
        // The host outlives each seed, so the old roots must go; otherwise the next seed's records
        // would include the previous tree.
        for (GameObject* go : host.GetRootGameObjects()) {
            Object::DestroyImmediate(go);
        }
    }
}

} // namespace
} // namespace Corvane::Engine::Testing
