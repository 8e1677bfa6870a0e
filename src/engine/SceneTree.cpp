/*
 * Flattens the live object tree into a list of entries and writes that list as JSON. Describe
 * walks depth first, handing each object's path and clip down to its children. MarkReachable works
 * on a finished list and follows its object pointers, so it has to run before the tree changes,
 * and before ToJson if the output is to tell what can be tapped.
 */
#include "engine/SceneTree.h"

#include "engine/CanvasSystem.h"
#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/render/Mask.h"
#include "engine/render/RectMask2D.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace Corvane::Engine::SceneTree {
namespace {

// Each sibling's path segment: its name, with its rank when the name is shared.
std::vector<std::string> Segments(const std::vector<GameObject*>& siblings) {
    // Counting comes first so that even the first bearer of a shared name gets a rank: Cell, Hint,
    // Cell become Cell[0], Hint, Cell[1].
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

// A disabled mask does not count, so it leaves the children's clip as it was.
bool Masks(const GameObject* go) {
    const auto* rect = go->GetComponent<RectMask2D>();
    const auto* shape = go->GetComponent<Mask>();
    return (rect && rect->enabled()) || (shape && shape->enabled());
}

nlohmann::json RectJson(const Rect& r) {
    return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

void Walk(const std::vector<GameObject*>& siblings, const std::string& parentPath,
          const std::optional<Rect>& clip, std::vector<Entry>& out) {
    // Segments are made from all siblings before the inactive ones are skipped below, which keeps
    // the ranks stable. Skipping an object skips its whole subtree too.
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
        entry.Clip = clip;
        for (const Component* component : go->GetComponents<Component>()) {
            component->DescribeFacts(entry.Facts);
        }
        // Copied before the entry is moved into the list, because the children still need it as
        // their parent path.
        const std::string path = entry.Path;
        std::optional<Rect> childClip = clip;
        // An object's own mask narrows only what its children get; its entry keeps the clip of its
        // ancestors. Nested masks intersect, so the clip can only shrink on the way down.
        if (Masks(go)) {
            childClip = clip ? Rect::Intersection(*clip, entry.ScreenRect) : entry.ScreenRect;
        }
        out.push_back(std::move(entry));
        const Transform* transform = go->transform();
        std::vector<GameObject*> children;
        children.reserve(static_cast<std::size_t>(transform->childCount()));
        for (int c = 0; c < transform->childCount(); ++c) {
            children.push_back(transform->GetChild(c)->gameObject());
        }
        Walk(children, path, childClip, out);
    }
}

} // namespace

std::vector<Entry> Describe(const Gamehost& host) {
    std::vector<GameObject*> roots = host.GetRootGameObjects();
    // Both sets of roots form one sibling list, so a name found in both is ranked across them: the
    // active root gets [0] and the kept one [1].
    for (GameObject* kept : host.GetKeptRootGameObjects()) {
        roots.push_back(kept);
    }
    std::vector<Entry> entries;
    Walk(roots, "", std::nullopt, entries);
    return entries;
}

void MarkReachable(Gamehost& host, std::vector<Entry>& entries) {
    const Rect screen(0, 0, static_cast<float>(host.screen().width()),
                      static_cast<float>(host.screen().height()));
    for (Entry& entry : entries) {
        // Entries that are not interactable keep Reachable unset, and ToJson then leaves the key
        // out instead of writing false.
        if (!entry.Facts.Interactable.value_or(false)) {
            continue;
        }
        // The clip moves the point tested: a rect spanning x 0 to 100 under a clip from 60 to 200
        // shows 60 to 100, so the tap is tried at x 80, not 50.
        const Rect shown = entry.Clip ? Rect::Intersection(entry.ScreenRect, *entry.Clip) : entry.ScreenRect;
        const Vector2 centre = shown.center();
        const auto hits = host.eventSystem().RaycastAll(centre);
        bool reached = false;
        if (!hits.empty() && screen.Contains(centre)) {
            // The front hit may be a descendant, such as a label inside a button, so the climb
            // goes from it towards the root and succeeds on meeting the entry's object. Only the
            // front hit counts; an entry further back is covered.
            for (const Transform* t = hits.front()->transform(); t && !reached; t = t->parent()) {
                reached = t->gameObject() == entry.Object;
            }
        }
        entry.Reachable = reached;
    }
}

std::string ToJson(const std::vector<Entry>& entries) {
    auto list = nlohmann::json::array();
    for (const Entry& entry : entries) {
        nlohmann::json item{{"path", entry.Path}, {"rect", RectJson(entry.ScreenRect)}};
        // Facts an entry lacks are left out rather than written as null, so a reader must test for
        // the key.
        if (entry.Facts.Interactable) {
            item["interactable"] = *entry.Facts.Interactable;
        }
        if (entry.Facts.Text) {
            item["text"] = *entry.Facts.Text;
        }
        if (entry.Facts.FontSize) {
            item["fontSize"] = *entry.Facts.FontSize;
        }
        if (entry.Facts.TextRect) {
            item["textRect"] = RectJson(*entry.Facts.TextRect);
        }
        // Unlike the other facts, a count of 0 is left out just like a missing one.
        if (entry.Facts.MirroredGlyphs.value_or(0) > 0) {
            item["mirroredGlyphs"] = *entry.Facts.MirroredGlyphs;
        }
        if (entry.Clip) {
            item["clip"] = RectJson(*entry.Clip);
        }
        if (entry.Reachable) {
            item["reachable"] = *entry.Reachable;
        }
        list.push_back(std::move(item));
    }
    // Invalid UTF-8 in a text becomes U+FFFD rather than failing the dump.
    return list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

const Entry* Find(const std::vector<Entry>& entries, const std::string& path) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.Path == path; });
    // The pointer leads into the caller's vector and holds only while that vector is neither
    // changed nor destroyed.
    return found == entries.end() ? nullptr : &*found;
}

} // namespace Corvane::Engine::SceneTree
