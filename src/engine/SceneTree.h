#pragma once

#include "engine/ObjectFacts.h"
#include "engine/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {

class Gamehost;
class GameObject;

// The objects a scripted check sees: every object active in the hierarchy,
// of the active scene and of those kept across scene loads, by its path.
namespace SceneTree {

// A path is the names from the root down joined by '/', as in
// "GameScene/Canvas/GameWindow/Hint". Siblings that share a name are told
// apart by their rank among them from 0, counted over all of them (shown or
// hidden), so that the path of a shown object does not change when a sibling
// hides: "Cell[0]", "Cell[1]". A '/' inside a name is kept as it is.
inline constexpr char Separator = '/';

struct Entry {
    std::string Path;
    // Valid until the tree changes.
    GameObject* Object = nullptr;
    // Its rect transform's world corners: on a screen-space canvas, pixels
    // from the bottom-left of the screen, as script taps are.
    Rect ScreenRect;
    ObjectFacts Facts;
    // Where the masks above it let it show: the intersection of the rects
    // of the enabled masks (rect or shape) on its ancestors, as drawing
    // clips; unset when none is above it. Empty when they do not overlap.
    std::optional<Rect> Clip;
    // Set by MarkReachable for an interactable entry: whether a tap at the
    // centre of its shown part reaches it (rather than what covers it, or
    // nothing when that centre is off the screen).
    std::optional<bool> Reachable;
};

// In tree order: the active scene's roots, then the kept roots, each object
// before its children.
std::vector<Entry> Describe(const Gamehost& host);

// Fills in Reachable for the interactable entries, by the host's raycast of
// the last drawn frame.
void MarkReachable(Gamehost& host, std::vector<Entry>& entries);

// A JSON array with an object per entry: "path", "rect" {"x", "y", "width",
// "height"}, and "interactable", "text", "fontSize", "textRect" (the drawn
// glyphs' box, as "rect"), "clip" (as "rect") and "reachable" where the entry
// has them.
std::string ToJson(const std::vector<Entry>& entries);

// The entry of that path, or null.
const Entry* Find(const std::vector<Entry>& entries, const std::string& path);

} // namespace SceneTree

} // namespace Corvane::Engine
