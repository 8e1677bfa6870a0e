#pragma once

#include "base/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {

class GameObject;

// A scene as callers see it.
struct Scene {
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return buildIndex >= 0; }
    bool operator==(const Scene&) const = default;
};

enum class LoadSceneMode { Single = 0 };

// The roots of one loaded scene (or of the objects kept across loads); they
// own the scene's objects.
struct SceneData {
    int buildIndex = -1;
    std::string name;
    std::vector<std::shared_ptr<GameObject>> roots;
};

// The scenes the game can load, by build index and name, and the two loaded
// sets of roots: the active scene's and the kept objects'. The host carries
// out the loads; this part knows what is registered and what is asked for.
class SceneRegistry {
public:
    SceneRegistry();

    // A builder makes the scene's objects. A negative index is refused with
    // ArgumentOutOfRangeException; a second registration replaces the first.
    void Register(int buildIndex, std::string name, std::function<void()> builder);
    // Asks for a load at the start of the next frame. Unknown scenes throw
    // ArgumentOutOfRangeException.
    void RequestLoad(int buildIndex);
    void RequestLoad(const std::string& name);
    // The load asked for, once.
    std::optional<int> TakeRequestedLoad();
    bool HasRequestedLoad() const { return _requested.has_value(); }

    struct Entry {
        int buildIndex;
        std::string name;
        std::function<void()> builder;
    };
    // Throws ArgumentOutOfRangeException for an unknown index.
    const Entry& Find(int buildIndex) const;

    SceneData& active() { return _active; }
    SceneData& kept() { return _kept; }
    const SceneData& active() const { return _active; }
    const SceneData& kept() const { return _kept; }
    Scene activeScene() const { return {_active.buildIndex, _active.name}; }
    std::vector<GameObject*> ActiveRoots() const;
    std::vector<GameObject*> KeptRoots() const;

    Base::Event<Scene, LoadSceneMode>& sceneLoaded() { return _sceneLoaded; }
    Base::Event<Scene>& sceneUnloaded() { return _sceneUnloaded; }

private:
    std::vector<Entry> _entries;
    SceneData _active;
    SceneData _kept;
    std::optional<int> _requested;
    Base::Event<Scene, LoadSceneMode> _sceneLoaded;
    Base::Event<Scene> _sceneUnloaded;
};

} // namespace Corvane::Engine
