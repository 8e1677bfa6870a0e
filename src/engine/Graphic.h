#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Material.h"
#include "engine/VertexHelper.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Corvane::Engine {

class Canvas;

// A component that rewrites the mesh of the graphic on its object after the
// graphic built it (gradients, outlines). Called on every mesh build while
// the component is active and enabled.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// Something drawn in a canvas: by default a solid rectangle over its rect in
// its colour. Subclasses (images, text) build other meshes.
class Graphic : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<Graphic>& d);

    Color color() const { return _color; }
    void SetColor(Color v);
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    // The nearest canvas above (or on) this object, or null.
    Canvas* canvas() const;
    // What this graphic tells the layout changed (a text's preferred size):
    // its rect and the layout groups it sits in are laid out again.
    void SetLayoutDirty();

    // The material its shader draws with; null draws with the default one.
    // Shared: a copied graphic shares its original's material.
    const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> m);

    // Says that an input of the mesh changed. Every setter of a graphic
    // whose mesh the canvas keeps between frames (see MeshInputsKey) must
    // call it, else the change does not show.
    void SetVerticesDirty() {
        ++_verticesDirtyCount;
        ++_meshChanges;
    }
    int verticesDirtyCount() const { return _verticesDirtyCount; }
    // Counts SetVerticesDirty and changes of colour and material.
    std::uint64_t meshChanges() const { return _meshChanges; }
    // What the mesh is made of beyond the rect, colour, material, mesh
    // changes and the world transform, folded into one number; none (the
    // default, for a graphic that cannot tell) when it must be built on
    // every drawn frame. While the number and those inputs stay, the canvas
    // draws the mesh it kept. An override answers none for subclasses it
    // does not know, since they may read more.
    virtual std::optional<std::uint64_t> MeshInputsKey() const;
    // Whether a mesh modifier is on this object (its input is its own).
    bool HasMeshModifiers() const;

    // Fades the drawn tint (not `color`) from where it is now to `target`
    // over `duration` seconds of game time (real time when
    // `ignoreTimeScale`); RGB only without `useAlpha`, alpha only without
    // `useRgb`. A duration of 0 or below sets it at once.
    // Overridable by a graphic that tints others along with itself.
    virtual void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                                bool useRgb = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The tint of the cross-fades as of now, white when none ran.
    Color canvasRendererColor() const;
    // Whether a cross-fade is still under way (its tint changes with time).
    bool IsCrossFading() const;

    // The graphic's mesh with every mesh modifier of its object applied.
    void BuildMesh(VertexHelper& vh) const;
    virtual void PopulateMesh(VertexHelper& vh) const;
    // Whether a point in this graphic's local space hits it; only points in
    // its rect are asked.
    virtual bool RaycastLocal(Vector2 localPoint) const;

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
    int _verticesDirtyCount = 0;
    std::uint64_t _meshChanges = 0;
    struct Fade {
        Color from = Color::white();
        Color to = Color::white();
        float start = 0;
        float duration = 0;
        bool realtime = false;
    };
    Fade _fade;
};

} // namespace Corvane::Engine
