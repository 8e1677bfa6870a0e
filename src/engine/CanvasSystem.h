#pragma once

#include "engine/KeptMeshes.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/RenderTarget.h"
#include "engine/Transform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Engine {

class Behaviour;
class Camera;
class Canvas;
class Component;
class DisplayList;
class GameObject;
class Gamehost;
class Graphic;
class RenderTarget;
class RectTransform;

// The host's UI passes over every scene tree, paid for by what changed:
// layout runs for the rects marked dirty (and the layout groups they sit in,
// and what lies below them); the rect-size callbacks go to rects whose size
// may have changed; the draw list is rebuilt when the tree, the order or the
// drawn components change, and culled against the screen when something
// moved; a graphic's mesh is built again only when something it is made of
// changed (KeptMeshes.h). Internal to the engine: the engine's classes report their changes
// here; screens use Canvas, layout groups, Graphic and
// LayoutRebuilder::MarkLayoutForRebuild.
class CanvasSystem {
public:
    explicit CanvasSystem(Gamehost& host);
    ~CanvasSystem();
    // The current host's, or null when no host runs.
    static CanvasSystem* Current();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    // One drawn (or raycast) graphic, back to front. The pointers stay valid
    // until the list is next rebuilt.
    struct DrawItem {
        Graphic* graphic;
        Transform* transform;
        float alpha;
        bool blocksRaycasts; // its groups block raycasts and its canvas's raycaster is on
        Rect worldBounds;    // of its rect, as of the last cull (see boundsSlack)
        bool onScreen;       // on the screen and inside its masks' rects
        int clip = -1;       // the innermost mask around it, or -1
        bool visible = true; // false for the shape of a mask that hides it
        Rect clipRect{};     // where its masks let it show, as of the last cull
        Canvas* rootCanvas = nullptr;
        // 0 when worldBounds is exact; else the item lies far off the screen
        // or its masks and worldBounds is within this of the exact box
        // (which WorldBounds gives); infinite when it was culled with its
        // run as a whole (ItemsAt still finds it).
        float boundsSlack = 0;
        int run = -1; // the run it lies in, or -1
        // Whether its masks let a screen point through (by their rects).
        bool ClipContains(Vector2 screenPoint) const;
    };
    // A mask around part of the draw list; parents come first.
    struct Clip {
        Transform* owner;
        int parent;
        Graphic* shape; // the mask's graphic, or null for a rect mask
        Rect world;     // its rect within every mask around it
    };

    // The frame's UI work: layout, rect-size callbacks, draw list, drawing
    // into `target` when given.
    void Frame(RenderTarget* target, const float clear[3]);
    // Scales the root canvases and lays out every tree, dirty or not.
    void LayoutAll();
    // Scales the root canvases and lays out what is dirty.
    void LayoutDirty();
    // Every graphic in drawing order (back to front), culled as of now.
    const std::vector<DrawItem>& DrawList();
    // The items whose rect's box, grown by `margin`, and whose masks' rects
    // hold a screen point, front to back.
    std::vector<const DrawItem*> ItemsAt(Vector2 screenPoint, float margin);
    // The screen-aligned box around a rect's corners in world space.
    static Rect WorldBounds(const Transform* t);
    // The same, kept on the transform until its matrix or rect changes.
    static Rect CachedWorldBounds(const Transform* t);
    // Items the last frame showed (drawn again or kept from the frame before).
    int drawnLastFrame() const { return _drawnLastFrame; }
    // Pixels the last frame drew again: only where something changed, the
    // whole target when it is new or someone else drew into it.
    long long paintedPixelsLastFrame() const { return _paintedLastFrame; }
    // Steps of the last frame (its clear and the bottom layers over it) that
    // came from the target's backing store, unchanged since they were drawn.
    std::size_t storedStepsLastFrame() const { return _storedLastFrame; }

    // Draws the canvases `camera` draws into `target`, cleared as the camera
    // says, `view` (a world rect) stretched over the whole target.
    void RenderCamera(Camera& camera, RenderTarget& target, Rect view);
    // Draws `view` of the screen into `target` as `camera` sees it (null:
    // the overlay canvases), over what `target` holds when the camera does
    // not clear.
    void RenderArea(RenderTarget& target, Rect view, Camera* camera);
    // Draws the whole frame as the host's target shows it (render textures
    // as they are) into another target, every pixel; what the host's target
    // shows and remembers is left alone.
    void RenderFrame(RenderTarget& target, const float clear[3]);
    // Draws `root` and what lies below it (whoever draws it), `view`
    // stretched over `target`, over what `target` holds.
    void RenderSubtree(RenderTarget& target, Rect view, const Transform* root);

    // Counts the change reports below (and layout requests): when it stands
    // still over a frame, nothing in the trees changed.
    std::uint64_t changes() const { return _changes; }
    // Whether the last drawn frame showed a graphic whose drawn colour moves
    // on with time (a cross-fade under way): the next frame differs.
    bool animatingLastFrame() const { return _animating; }

    // --- change reports of the engine's classes ---
    void OnTransformChanged(Transform* t, Transform::Change change);
    void OnReparented(Transform* t, Transform* oldParent);
    // The order or membership of `parent`'s children changed (null: the roots).
    void OnChildrenChanged(Transform* parent);
    void OnActivationChanged(GameObject* go);
    // A component was added, removed, enabled or disabled.
    void OnComponentChanged(Component* c);
    // A setting of a canvas or canvas group changed.
    void OnDrawSettingsChanged() {
        ++_changes;
        ++_drawSettings;
        _drawListDirty = true;
    }
    // A layout input of `rect` changed: it and the layout groups it sits in.
    void MarkLayoutForRebuild(Transform* rect);

private:
    void FitRootCanvases();
    void RunDirtyLayout();
    // Lays out `t` (when it is a controller) and every layout root below it.
    void RebuildSubtree(Transform* t);
    // Queues `t`'s subtree for layout without the groups above it.
    void QueueLayout(Transform* t);
    // The size of each active rect of `t`'s subtree that has none recorded,
    // as its behaviours wake: a change before the frame's check is told.
    void RecordFirstSizes(Transform* t);
    void QueueRectCheck(Transform* t, bool wholeSubtree);
    // Compares rect sizes with the last reported ones; answers whether a
    // callback ran.
    bool NotifyRectChanges();
    void CheckRect(Transform* t, bool wholeSubtree, std::vector<Handle<Behaviour>>& changed);
    // Consecutive children of a node with many children (a list, a board's
    // cells) whose items follow one another in the draw list inside one
    // mask. While nothing inside them changes and their parent only moves,
    // the box around their items moves along with the parent: a run whose
    // box lies off the screen or its mask is culled, drawn and raycast
    // without a look at its items, so a long list costs what it shows.
    struct Run {
        std::size_t begin, end; // its items
        const Transform* parent;
        int clip;
        Rect box{}; // around its items' boxes, when `shiftX`, `shiftY` was the parent's sum
        double shiftX = 0, shiftY = 0;
        std::uint32_t losses = 0; // the parent's, then
        bool boxHolds = false;    // false since something inside changed
        bool off = false;         // its items are marked off the screen
        bool fresh = true;        // no cull has looked at its items yet
    };
    void RebuildDrawList();
    void Cull();
    void CullItem(DrawItem& item, const Rect& screen);
    // Culls a whole run when its box moved along is off the screen or its
    // mask; answers whether it did.
    bool CullRun(Run& run, const Rect& screen);
    // Where the run's box lies now, grown by what rounding may add, or none
    // when the box no longer holds.
    std::optional<Rect> RunBox(const Run& run) const;
    // Takes the box around the run's items as the last cull left them.
    void KeepRunBox(Run& run);
    // Works the box out afresh, leaving the items' matrices as they were:
    // made exact, every one of them would have to be told of the next move.
    void MeasureRun(Run& run);
    // The box around the run's items as of now.
    void TakeRunBox(Run& run, const Rect& box);
    // `t`'s world matrix, as localToWorldMatrix gives it, made without
    // keeping the matrices between `t` and `top` (which is above it).
    static Matrix4x4 PassingMatrix(const Transform* t, const Transform* top);
    static Rect BoundsUnder(const Matrix4x4& m, const Rect& localRect);
    // Something inside `t`'s run (if any) changed: its box no longer holds.
    void LoseRunBox(const Transform* t);
    // The parent's sum of moves (see Transform::Shift), worked out once for
    // a string of items under one parent.
    Transform::Vector2d ShiftOf(const Transform* parent);
    void Draw(RenderTarget& target, const float clear[3]);
    // Records the frame: the host's clear, every camera's canvases, the
    // overlays; draws the cameras' render textures first when asked.
    void Record(DisplayList& out, const float clear[3], bool renderTextures);
    struct Painter;
    void RenderItems(DisplayList& out, Rect view, Camera* camera, bool overlays);
    static void ClearFor(const Camera& camera, DisplayList& out);

    struct RectCheck {
        Handle<Transform> transform;
        bool wholeSubtree;
    };

    Gamehost& _host;
    bool _inLayout = false;
    int _layoutPass = 0;
    std::vector<Handle<Transform>> _layoutQueue;
    std::vector<RectCheck> _rectChecks;
    bool _drawListDirty = true;
    std::uint64_t _moves = 1; // counts changes of placement, for culling
    std::uint64_t _culledAt = 0;
    Vector2 _culledScreen;
    std::vector<DrawItem> _drawList;
    std::vector<Clip> _clips;
    std::vector<Run> _runs; // by their first item
    std::uint64_t _listGeneration = 0;
    const Transform* _shiftOf = nullptr; // whose sum _shift holds, this cull
    Transform::Vector2d _shift{0, 0};
    int _drawnLastFrame = 0;
    long long _paintedLastFrame = 0;
    std::uint64_t _changes = 0;
    std::uint64_t _drawSettings = 0; // counts OnDrawSettingsChanged: kept meshes may read them
    KeptMeshes _meshes;
    bool _animating = false;
    // What the host's target shows, the frame being recorded, and which
    // target (and how far drawn) the shown one is on.
    std::unique_ptr<DisplayList> _shown;
    std::unique_ptr<DisplayList> _next;
    std::uint64_t _shownTarget = 0;
    std::uint64_t _shownGeneration = 0;
    // The pixels of the first `_storeSteps` steps of the frames (the bottom
    // layers that stay as they are: backgrounds, a board's grid while its
    // cells change), kept for the host's target `_storeTarget`, so a
    // repainted rect starts from a copy of them.
    std::unique_ptr<RenderTarget> _store;
    std::uint64_t _storeTarget = 0;
    std::size_t _storeSteps = 0;
    std::uint64_t _storeKey = 0;
    std::size_t _lastShared = 0; // steps the last two frames began with alike
    std::size_t _storedLastFrame = 0;
    // Paints `area` (null: everything) of the recorded frame into `target`.
    void Paint(RenderTarget& target, const DisplayList& frame, std::optional<PixelRect> area);
    // Keeps the store up to date with the frame's unchanged bottom layers.
    void KeepStore(RenderTarget& target, const DisplayList& frame, std::size_t shared);
};

} // namespace Corvane::Engine
