#include "engine/Object.h"

#include "core/log/Logging.h"
#include "core/runtime/Runtime.h"
#include "engine/CanvasSystem.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"

#include <atomic>
#include <cstdio>

namespace Corvane::Engine {

namespace {

// Ids of objects made with no host on the thread: negative, so that they
// never meet a host's, and unique in the current runtime. Objects, like
// everything they reach, are made while a runtime is current: one made with
// none is a fault of its caller, and Runtime::Current() says so.
struct OrphanIds {
    std::atomic<int> Last{0};
};

int NextOrphanId() {
    return Core::Runtime::Current().GetOrCreate<OrphanIds>().Last.fetch_sub(1, std::memory_order_relaxed) - 1;
}

} // namespace

int Object::NextId() {
    Gamehost* host = Gamehost::CurrentOrNull();
    return host ? host->NextInstanceId() : NextOrphanId();
}

Object::Object() : _instanceId(NextId()) {}
Object::~Object() = default;

void Object::MarkDestroyed() {
    if (_destroyed) {
        return;
    }
    _destroyed = true;
    _destroying.Invoke();
    _destroying.Clear();
}

void Object::Destroy(Object* obj) {
    if (!obj || obj->_destroyed || obj->_destroyRequested || obj->_destroyStarted) {
        return;
    }
    Gamehost* host = Gamehost::CurrentOrNull();
    if (host && host->DeferDestroys()) {
        obj->_destroyRequested = true;
        host->QueueDestroy(obj);
        return;
    }
    obj->DestroyNow();
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || obj->_destroyed || obj->_destroyStarted) {
        return;
    }
    obj->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || obj->_destroyed) {
        return;
    }
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) {
            go = c->gameObject();
        }
    }
    if (!go) {
        return;
    }
    if (go->transform()->parent()) {
        Log::Write(Log::LogType::Warning,
                   "DontDestroyOnLoad only works for root objects (" + go->name() + ")");
        return;
    }
    Gamehost& host = Gamehost::Current();
    SceneData* kept = host.keptSceneData();
    SceneData* from = go->_scene;
    if (from == kept) {
        return;
    }
    if (from) {
        auto& roots = from->roots;
        for (auto it = roots.begin(); it != roots.end(); ++it) {
            if (it->get() == go) {
                kept->roots.push_back(*it);
                roots.erase(it);
                break;
            }
        }
    }
    go->_scene = kept;
    if (CanvasSystem* canvases = CanvasSystem::Current()) {
        canvases->OnChildrenChanged(nullptr); // the kept roots draw after the scene's
    }
}

} // namespace Corvane::Engine
