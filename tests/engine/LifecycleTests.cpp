/*
 * Drives objects through creation, activation, frames, scene loads and destruction, and checks the
 * exact order of the callbacks. LogBehaviour components write tagged entries such as "a:Awake"
 * into the fixture's log, Frames advances the host, and Take hands over the entries since the last
 * check. A destroy requested during a frame waits for its end, while one requested outside a frame
 * acts at once, and many expectations rest on that difference. Entries from setup have to be taken
 * or cleared before the step under test, or they appear in its result.
 */
#include "EngineTestSupport.h"
#include "engine/SceneManager.h"
#include "engine/Texture2D.h"

#include <algorithm>

namespace Corvane::Engine::Testing {
namespace {

using Log = std::vector<std::string>;

class LifecycleTest : public EngineTest {
protected:
    Log log;
    // The component keeps a pointer to the fixture's log, so several behaviours write into one
    // list and their relative order can be compared.
    LogBehaviour* Add(GameObject* go, const char* tag) { return go->AddComponent<LogBehaviour>(&log, tag); }
    // Empties the log in place and returns the old entries. The member itself has to stay the same
    // object, because the behaviours hold its address.
    Log Take() { return std::exchange(log, {}); }
};

// Awake and OnEnable run inside AddComponent, before any frame. Start waits for the next frame and
// runs there once, ahead of the first Update.
TEST_F(LifecycleTest, ComponentOnAnActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject* go = GameObject::Create("A");
    Add(go, "a");
    EXPECT_EQ(Take(), (Log{"a:Awake", "a:OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a:Start", "a:Update", "a:LateUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a:Update", "a:LateUpdate"}));
}

// A view built during the frame (by an update, a routine) is drawn in that
// frame: its components start first, so that it is drawn set up.
TEST_F(LifecycleTest, AComponentMadeDuringTheFrameStartsBeforeTheFrameIsDrawn) {
    GameObject* go = GameObject::Create("A");
    LogBehaviour* a = Add(go, "a");
    Frames(1);
    Take();
    // B wakes in the middle of the update phase, so it misses this frame's Update and LateUpdate
    // but still gets its Start before the frame ends.
    a->onUpdate = [this](LogBehaviour& self) {
        Add(GameObject::Create("B"), "b");
        // Clears the hook so that the second frame does not build another B.
        self.onUpdate = nullptr;
    };
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate", "b:Start"}));
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationOfTheTreeDrivesAwakeEnableAndDisable) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    // The child is active itself but sits below an inactive parent, so activeSelf and
    // activeInHierarchy differ and its component stays asleep.
    GameObject* child = GameObject::Create("C", parent->transform());
    LogBehaviour* p = Add(parent, "p");
    Add(child, "c");
    EXPECT_TRUE(Take().empty()) << "nothing wakes on an inactive object";
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    parent->SetActive(true);
    // The parent's object wakes completely, Awake and OnEnable, before the child's object begins.
    EXPECT_EQ(Take(), (Log{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
    // Turning p off and on moves it behind c in the update order. Start does not follow that
    // order: p still starts first below.
    p->SetEnabled(false);
    p->SetEnabled(true);
    EXPECT_EQ(Take(), (Log{"p:OnDisable", "p:OnEnable"}));
    Frames(1);
    // Updates run in the order the behaviours were last enabled.
    EXPECT_EQ(Take(), (Log{"p:Start", "c:Start", "c:Update", "p:Update", "c:LateUpdate", "p:LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Log{"p:OnDisable", "c:OnDisable"}));
    Frames(1);
    EXPECT_TRUE(Take().empty());
    // Switching the tree on enables p and then c again, so the update order returns to p before c.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Log{"p:OnEnable", "c:OnEnable"})) << "Awake and Start run once only";
    Frames(1);
    EXPECT_EQ(Take(), (Log{"p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndEndsWhatIsLinked) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    LogBehaviour* p = Add(parent, "p");
    Add(child, "c");
    Frames(1);
    Take();
    int linked = 0;
    // The detached subscription is no longer tied to the local variable, and it still fires once
    // when the parent is destroyed.
    auto link = parent->destroying().Subscribe([&linked] { ++linked; });
    link.Detach();
    // The handle turns false once the child is gone, which a raw pointer could not tell.
    Handle<GameObject> childHandle(child);
    // Destroyed from inside its own Update: the frame goes on safely.
    p->onUpdate = [](LogBehaviour& self) { Object::Destroy(self.gameObject()); };
    Frames(1);
    // Destroying P takes its child along. Both still finish the frame, then OnDisable runs through
    // the whole tree before the first OnDestroy.
    EXPECT_EQ(Take(), (Log{"p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate", "p:OnDisable",
                           "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
    EXPECT_EQ(linked, 1);
    EXPECT_FALSE(childHandle);
    EXPECT_TRUE(host.GetRootGameObjects().empty());
    Frames(1);
    EXPECT_TRUE(Take().empty());
}

// Destroys its own object from one named callback, the way a screen closes
// itself; the other callbacks only log.
class SelfDestroying : public LogBehaviour {
public:
    SelfDestroying(std::vector<std::string>* log, std::string when, bool immediate)
        : LogBehaviour(log, "s"), _when(std::move(when)), _immediate(immediate) {}

protected:
    // Each override goes through Hook and names the base version explicitly inside the lambda; an
    // unqualified call would dispatch back to this override and recurse.
    void Awake() override {
        Hook("Awake", [this] { LogBehaviour::Awake(); });
    }
    void OnEnable() override {
        Hook("OnEnable", [this] { LogBehaviour::OnEnable(); });
    }
    void Start() override {
        Hook("Start", [this] { LogBehaviour::Start(); });
    }
    void Update() override {
        Hook("Update", [this] { LogBehaviour::Update(); });
    }
    void LateUpdate() override {
        Hook("LateUpdate", [this] { LogBehaviour::LateUpdate(); });
    }
    void OnDisable() override {
        Hook("OnDisable", [this] { LogBehaviour::OnDisable(); });
    }
    void OnDestroy() override {
        Hook("OnDestroy", [this] { LogBehaviour::OnDestroy(); });
    }

private:
    // Runs the logging base first, so the entry of the chosen callback is already in the log when
    // the destroy adds further ones. The destroy comes last and no member is used after it; keep
    // it so, because an immediate destroy ends the object this code is running on.
    template <typename F> void Hook(const char* what, F base) {
        base();
        // Compares the text of the names, so a misspelt name in a case would match no callback and
        // the object would never destroy itself.
        if (_when == what) {
            GameObject* go = gameObject();
            if (_immediate) {
                Object::DestroyImmediate(go);
            } else {
                Object::Destroy(go);
            }
        }
    }
    std::string _when;
    bool _immediate;
};

struct SelfDestroyCase {
    const char* when;
    bool immediate;
    Log expected; // from AddComponent through two frames
};

// A texture whose owner asks for its destroy in a frame and then drops it:
// the end of the frame finds it gone and goes on.
TEST_F(LifecycleTest, AnObjectReleasedBeforeItsDeferredDestroyIsSkipped) {
    GameObject* go = GameObject::Create("Owner");
    LogBehaviour* owner = Add(go, "o");
    auto texture = Texture2D::Create(2, 2, TextureFormat::RGBA32, 1, false);
    GameObject* other = GameObject::Create("Other");
    // The hook runs in both frames, and the check on texture limits it to the first. It requests
    // the destroy of the texture, frees it, then queues the other object behind the entry that is
    // now dead.
    owner->onUpdate = [&texture, other](LogBehaviour&) {
        if (texture) {
            Object::Destroy(texture.get());
            texture.reset();
            Object::Destroy(other);
        }
    };
    Handle<GameObject> otherHandle(other);
    Frames(2);
    EXPECT_EQ(texture, nullptr);
    EXPECT_FALSE(otherHandle) << "the destroys queued after it still happen";
}

// Each row ends with one OnDestroy, even where the destroy is asked for again from inside
// OnDisable or OnDestroy.
TEST_F(LifecycleTest, AnObjectCanDestroyItselfFromAnyOfItsCallbacks) {
    // The complete life of one object, expected wherever the self-destroy cuts nothing short.
    const Log full = {"s:Awake",      "s:OnEnable",  "s:Start",    "s:Update",
                      "s:LateUpdate", "s:OnDisable", "s:OnDestroy"};
    // The deferred and immediate rows for Awake and OnEnable agree, because AddComponent runs
    // these callbacks outside a frame, where a deferred destroy also acts at once. An object
    // destroyed in Awake was never enabled, so it gets no OnDisable. An immediate destroy in
    // Update loses only the LateUpdate; in LateUpdate there is nothing left to lose.
    const SelfDestroyCase cases[] = {
        {"Awake", false, {"s:Awake", "s:OnDestroy"}},
        {"Awake", true, {"s:Awake", "s:OnDestroy"}},
        {"OnEnable", false, {"s:Awake", "s:OnEnable", "s:OnDisable", "s:OnDestroy"}},
        {"OnEnable", true, {"s:Awake", "s:OnEnable", "s:OnDisable", "s:OnDestroy"}},
        // A deferred destroy lets the rest of the frame run.
        {"Start", false, full},
        {"Start", true, {"s:Awake", "s:OnEnable", "s:Start", "s:OnDisable", "s:OnDestroy"}},
        {"Update", false, full},
        {"Update", true, {"s:Awake", "s:OnEnable", "s:Start", "s:Update", "s:OnDisable", "s:OnDestroy"}},
        {"LateUpdate", false, full},
        {"LateUpdate", true, full},
        {"OnDisable", false, full},
        {"OnDisable", true, full},
        {"OnDestroy", false, full},
        {"OnDestroy", true, full},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.when) + (c.immediate ? ", at once" : ", deferred"));
        log.clear();
        GameObject* go = GameObject::Create("Self");
        Handle<GameObject> handle(go);
        go->AddComponent<SelfDestroying>(&log, c.when, c.immediate);
        Frames(1);
        // Still alive here are the objects set to die in OnDisable or OnDestroy. The first need
        // the switch-off below to trigger them, the second an outside destroy.
        if (handle) {
            // The last callbacks only come with a switch-off and a destroy from outside.
            go->SetActive(false);
        }
        // Has to be asked again, since the switch-off may just have destroyed the object and go
        // would then dangle.
        if (handle) {
            Object::Destroy(go);
        }
        Frames(1);
        EXPECT_FALSE(handle);
        EXPECT_EQ(log, c.expected);
        EXPECT_TRUE(host.GetRootGameObjects().empty());
    }
}

// The object is switched off before the component is added, so Awake never runs, and without it
// neither OnDisable nor OnDestroy is called.
TEST_F(LifecycleTest, AnObjectThatNeverWokeGetsNoDestroyCallback) {
    GameObject* go = GameObject::Create("Sleeping");
    go->SetActive(false);
    Add(go, "s");
    Object::Destroy(go); // outside a frame: at once
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(host.GetRootGameObjects().empty());
}

// A child whose OnDestroy destroys its parent at once (a slot that dies with
// its content) finishes leaving that parent before the parent is released.
TEST_F(LifecycleTest, AChildMayDestroyItsParentFromItsDestroyCallback) {
    // Destroys the parent while the child's own destruction is still under way, so the parent's
    // teardown meets a child that is already leaving.
    struct TakesParent final : Behaviour {
        void OnDestroy() override { Object::DestroyImmediate(transform()->parent()->gameObject()); }
    };
    GameObject* slot = GameObject::Create("Slot");
    Add(slot, "slot");
    GameObject* content = GameObject::Create("Content", slot->transform());
    content->AddComponent<TakesParent>();
    // Drops the slot's Awake and OnEnable. The content logs nothing itself, so what follows comes
    // from the slot alone.
    Take();
    Object::Destroy(content); // outside a frame: at once
    EXPECT_EQ(Take(), (Log{"slot:OnDisable", "slot:OnDestroy"}));
    EXPECT_TRUE(host.GetRootGameObjects().empty());
}

// The load replaces A with B: the old scene ends first, then the new one is built and announced,
// and only then do Start and the updates run. The kept object shows up in none of the teardown and
// updates before B, having been enabled earlier.
TEST_F(LifecycleTest, SceneLoadReplacesTheSceneAndKeepsMarkedObjects) {
    host.RegisterScene(0, "First", [this] { Add(GameObject::Create("A"), "a"); });
    host.RegisterScene(1, "Second", [this] { Add(GameObject::Create("B"), "b"); });
    std::vector<int> loaded;
    auto sub = SceneManager::sceneLoaded().Subscribe([&](Scene s, LoadSceneMode) {
        loaded.push_back(s.buildIndex);
        log.push_back("loaded:" + s.name);
    });
    // Loads without waiting for a frame and raises sceneLoaded too, which is why the list of
    // loaded scenes begins with 0.
    host.LoadSceneNow(0);
    GameObject* kept = GameObject::Create("Kept");
    Add(kept, "k");
    Object::DontDestroyOnLoad(kept);
    Frames(1);
    Take();

    SceneManager::LoadScene(1);
    EXPECT_TRUE(Take().empty()) << "loads at the start of the next frame";
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a:OnDisable", "a:OnDestroy", "b:Awake", "b:OnEnable", "loaded:Second", "b:Start",
                           "k:Update", "b:Update", "k:LateUpdate", "b:LateUpdate"}));
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
    EXPECT_EQ(host.GetKeptRootGameObjects().size(), 1u);
    // A kept object belongs to no scene any more and reports -1.
    EXPECT_EQ(kept->sceneBuildIndex(), -1);
    // An index that was never registered is refused in the call itself, not at the start of the
    // next frame.
    EXPECT_THROW(SceneManager::LoadScene(7), Base::ArgumentOutOfRangeException);
}

// A rect's size is told when it changes after its behaviours woke: also in
// the frame they woke in (a window opened before its canvas had its size)
// and while its object was off; one size is told once.
TEST_F(LifecycleTest, ARectsSizeIsToldOnEachChangeSinceItsBehavioursWoke) {
    RectTransform* root = MakeRoot(200, 100);
    RectTransform* window = Child(root, "Window");
    // Stretched anchors make the window follow the root, so resizing the root changes the window's
    // size without touching the window.
    window->SetAnchorMin({0, 0});
    window->SetAnchorMax({1, 1});
    window->gameObject()->SetActive(false);
    Add(window->gameObject(), "w");
    // Counts the size entries and empties the log with the same call, so each check covers just
    // the steps since the one before it.
    const auto told = [this] { return std::ranges::count(Take(), std::string("w:RectChanged")); };
    const auto reopen = [&] {
        window->gameObject()->SetActive(false);
        window->gameObject()->SetActive(true);
    };
    Frames(1);
    window->gameObject()->SetActive(true);
    // The window woke at 200 wide and is 300 wide before the frame runs, so one change is told;
    // waking at a size is not a change in itself.
    root->SetSizeDelta({300, 100});
    Frames(1);
    EXPECT_EQ(told(), 1) << "opened, then its canvas got its size";
    Frames(1);
    EXPECT_EQ(told(), 0) << "unchanged";
    root->SetSizeDelta({300, 200});
    Frames(1);
    EXPECT_EQ(told(), 1) << "resized";
    window->gameObject()->SetActive(false);
    // The change to 100 by 100 happens while the window is off. It is not lost: the size is
    // compared again once the window is back on.
    root->SetSizeDelta({100, 100});
    Frames(1);
    window->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(told(), 1) << "resized while off";
    reopen();
    Frames(1);
    EXPECT_EQ(told(), 0) << "turned off and on at one size";

    Add(Child(root, "Late")->gameObject(), "l");
    Frames(1);
    EXPECT_EQ(std::ranges::count(Take(), std::string("l:RectChanged")), 0) << "opened at its size";
}

TEST_F(LifecycleTest, FocusAndQuitReachActiveBehaviours) {
    GameObject* go = GameObject::Create("A");
    Add(go, "a");
    Frames(1);
    Take();
    std::vector<bool> focus;
    auto sub = host.focusChanged().Subscribe([&focus](bool f) { focus.push_back(f); });
    host.SetFocus(false);
    // A repeated value is no change: neither the behaviours nor the subscriber hear of the second
    // loss of focus.
    host.SetFocus(false);
    host.SetFocus(true);
    EXPECT_EQ(Take(), (Log{"a:Unfocus", "a:Focus"}));
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    // Only requests the quit. The callback comes in the next frame, after that frame's updates
    // have run as usual.
    host.Quit();
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a:Update", "a:LateUpdate", "a:Quit"}));
    EXPECT_TRUE(host.QuitRequested());
}

TEST_F(LifecycleTest, ComponentLookupsFollowTheTree) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    LogBehaviour* atRoot = Add(root, "r");
    LogBehaviour* atLeaf = Add(leaf, "l");
    // The search upwards begins at the object itself, so the leaf finds its own component, while
    // mid has none and finds the root's.
    EXPECT_EQ(leaf->GetComponentInParent<LogBehaviour>(), atLeaf);
    EXPECT_EQ(mid->GetComponentInParent<LogBehaviour>(), atRoot);
    EXPECT_EQ(mid->GetComponentInChildren<LogBehaviour>(), atLeaf);
    EXPECT_EQ(root->GetComponent<Behaviour>(), atRoot) << "found by base type";
    EXPECT_NE(root->GetComponent<Transform>(), nullptr);
    EXPECT_EQ(root->GetComponent<RectTransform>(), root->rectTransform());
    mid->SetActive(false);
    // Searches downwards also begin at the object itself. By default they pass over inactive
    // objects, so mid, now off, finds nothing until true is passed to include them.
    EXPECT_EQ(root->GetComponentInChildren<LogBehaviour>(), atRoot);
    EXPECT_EQ(mid->GetComponentInChildren<LogBehaviour>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<LogBehaviour>(true), atLeaf);
    EXPECT_EQ(root->GetComponentsInChildren<LogBehaviour>(true).size(), 2u);
}

TEST_F(LifecycleTest, InstantiateCopiesTheSubtreeAndWakesTheCopyWhole) {
    GameObject* original = GameObject::Create("Card");
    original->rectTransform()->SetSizeDelta({30, 40});
    GameObject* inner = GameObject::Create("Inner", original->transform());
    Add(inner, "inner");
    Take();
    // Removes the component but leaves its object. It has to go before the copy is made, because a
    // LogBehaviour cannot be copied, as the last check shows.
    Object::DestroyImmediate(inner->GetComponent<LogBehaviour>());
    EXPECT_EQ(Take(), (Log{"inner:OnDisable", "inner:OnDestroy"}));

    auto* holder = GameObject::Create("Holder")->transform();
    GameObject* copy = Object::Instantiate(original, holder);
    // The suffix goes on the top object alone; the copied child is still called "Inner" but is a
    // different object.
    EXPECT_EQ(copy->name(), "Card(Clone)");
    EXPECT_EQ(copy->transform()->parent(), holder);
    EXPECT_EQ(copy->rectTransform()->sizeDelta(), (Vector2{30, 40}));
    // Fatal on purpose, since the next lines reach for child 0.
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copy->transform()->GetChild(0)->name(), "Inner");
    EXPECT_NE(copy->transform()->GetChild(0), inner->transform());
    // A component that cannot be copied is refused.
    Add(original, "o");
    EXPECT_THROW(Object::Instantiate(original, holder), Base::NotSupportedException);
}

} // namespace
} // namespace Corvane::Engine::Testing
