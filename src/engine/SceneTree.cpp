#include "engine/SceneTree.h"

#include "engine/CanvasSystem.h"
#include "engine/Component.h"
#include "engine/Gamehost.h"
#include "engine/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace Corvane::Engine::SceneTree {
namespace {

// Each sibling's path segment: its name, with its rank when the name is shared.
std::vector<std::string> Segments(const std::vector<GameObject*>& siblings) {
    std::map<std::string, int> counts;
    for (const GameObject* go : siblings) {
        ++counts[go->name()];
    }
    std::map<std::string, int> seen;
    std::vector<std::string> segments;
    segments.reserve(siblings.size());
    for (const GameObject* go : siblings) {
        const std::string& name = go->name();
        if (counts[name] > 1) {
            segments.push_back(name + "[" + std::to_string(seen[name]++) + "]");
        } else {
            segments.push_back(name);
        }
    }
    return segments;
}

void Walk(const std::vector<GameObject*>& siblings, const std::string& parentPath, std::vector<Entry>& out) {
    const auto segments = Segments(siblings);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        GameObject* go = siblings[i];
        if (!go->activeInHierarchy()) {
            continue;
        }
        Entry entry;
        entry.Path = parentPath.empty() ? segments[i] : parentPath + Separator + segments[i];
        entry.Object = go;
        entry.ScreenRect = CanvasSystem::WorldBounds(go->transform());
        for (const Component* component : go->GetComponents<Component>()) {
            component->DescribeFacts(entry.Facts);
        }
        const std::string path = entry.Path;
        out.push_back(std::move(entry));
        const Transform* transform = go->transform();
        std::vector<GameObject*> children;
        children.reserve(static_cast<std::size_t>(transform->childCount()));
        for (int c = 0; c < transform->childCount(); ++c) {
            children.push_back(transform->GetChild(c)->gameObject());
        }
        Walk(children, path, out);
    }
}

} // namespace

std::vector<Entry> Describe(const Gamehost& host) {
    std::vector<GameObject*> roots = host.GetRootGameObjects();
    for (GameObject* kept : host.GetKeptRootGameObjects()) {
        roots.push_back(kept);
    }
    std::vector<Entry> entries;
    Walk(roots, "", entries);
    return entries;
}

std::string ToJson(const std::vector<Entry>& entries) {
    auto list = nlohmann::json::array();
    for (const Entry& entry : entries) {
        nlohmann::json item{{"path", entry.Path},
                            {"rect",
                             {{"x", entry.ScreenRect.x},
                              {"y", entry.ScreenRect.y},
                              {"width", entry.ScreenRect.width},
                              {"height", entry.ScreenRect.height}}}};
        if (entry.Facts.Interactable) {
            item["interactable"] = *entry.Facts.Interactable;
        }
        if (entry.Facts.Text) {
            item["text"] = *entry.Facts.Text;
        }
        if (entry.Facts.FontSize) {
            item["fontSize"] = *entry.Facts.FontSize;
        }
        list.push_back(std::move(item));
    }
    // Invalid UTF-8 in a text becomes U+FFFD rather than failing the dump.
    return list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

const Entry* Find(const std::vector<Entry>& entries, const std::string& path) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.Path == path; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace Corvane::Engine::SceneTree
