/*
 * Keeps the table of loadable scenes and at most one pending load. A request is checked against
 * the table when it is made and stored as a build index, so a later request replaces an earlier
 * one not yet taken. TakeRequestedLoad hands it over and clears it; no builder runs here.
 */
#include "engine/SceneRegistry.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace Corvane::Engine {

namespace {
// The pointers are borrowed: the scene's shared_ptrs still own the objects.
std::vector<GameObject*> Plain(const SceneData& scene) {
    std::vector<GameObject*> out;
    out.reserve(scene.roots.size());
    for (const auto& r : scene.roots) {
        out.push_back(r.get());
    }
    return out;
}
} // namespace

SceneRegistry::SceneRegistry() {
    _active.name = "Untitled";
    _kept.name = "DontDestroyOnLoad";
}

void SceneRegistry::Register(int buildIndex, std::string name, std::function<void()> builder) {
    if (buildIndex < 0) {
        throw Base::ArgumentOutOfRangeException("buildIndex", "A build index is not negative.");
    }
    // Erasing first keeps build indices unique. Names are not checked, so RequestLoad by a shared
    // name takes the entry that stands first.
    std::erase_if(_entries, [buildIndex](const Entry& e) { return e.buildIndex == buildIndex; });
    _entries.push_back({buildIndex, std::move(name), std::move(builder)});
}

const SceneRegistry::Entry& SceneRegistry::Find(int buildIndex) const {
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [buildIndex](const Entry& e) { return e.buildIndex == buildIndex; });
    if (it == _entries.end()) {
        throw Base::ArgumentOutOfRangeException("buildIndex", "No scene has this build index.");
    }
    // The reference points into _entries, so use it before the next Register, which may move the
    // entries.
    return *it;
}

void SceneRegistry::RequestLoad(int buildIndex) {
    _requested = Find(buildIndex).buildIndex;
}

void SceneRegistry::RequestLoad(const std::string& name) {
    auto it =
        std::find_if(_entries.begin(), _entries.end(), [&name](const Entry& e) { return e.name == name; });
    if (it == _entries.end()) {
        throw Base::ArgumentOutOfRangeException("name", "No scene has this name.");
    }
    _requested = it->buildIndex;
}

std::optional<int> SceneRegistry::TakeRequestedLoad() {
    return std::exchange(_requested, std::nullopt);
}

std::vector<GameObject*> SceneRegistry::ActiveRoots() const {
    return Plain(_active);
}
std::vector<GameObject*> SceneRegistry::KeptRoots() const {
    return Plain(_kept);
}

} // namespace Corvane::Engine
