#pragma once

#include "engine/Color.h"
#include "engine/Matrix4x4.h"
#include "engine/Rect.h"
#include "engine/RenderTarget.h"
#include "engine/VertexHelper.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Corvane::Engine {

class Graphic;
class Material;

// The meshes the canvas recorded for its graphics, in surface pixels, each
// with everything it was made from: while all of that stays as it was, a
// graphic's mesh is recorded again as it was kept instead of being built and
// transformed anew. Only a graphic that names its inputs
// (Graphic::MeshInputsKey) and has no mesh modifier is kept. A graphic is
// told apart by address and instance id; an entry is only compared, never
// followed, so a destroyed graphic's entry is harmless until it is forgotten.
class KeptMeshes {
public:
    // What a recorded mesh is made of.
    struct Inputs {
        int instanceId = 0;
        std::uint64_t meshChanges = 0;
        std::uint64_t graphicKey = 0;
        Rect rect{};
        Matrix4x4 world{};
        Rect view{};
        float sx = 0, sy = 0;
        std::optional<Rect> clip;
        float alpha = 0;
        Color tint{};
        const Material* material = nullptr;
        std::uint64_t materialChanges = 0;
        std::uint64_t drawSettings = 0;
        int surfaceWidth = 0, surfaceHeight = 0;
        bool operator==(const Inputs& other) const;
    };
    // A mesh as the display list takes it.
    struct Mesh {
        std::vector<TargetVertex> vertices;
        std::vector<int> indices;
        std::vector<VertexHelper::Segment> segments;
        // Shaded per pixel: drawn alone into a layer over these pixels.
        std::optional<PixelRect> layer;
        std::optional<PixelShade> shade;
    };

    struct Slot {
        Mesh& mesh;
        bool kept;      // `mesh` was made of the inputs asked for
        Inputs& madeOf; // else the caller builds the mesh anew, then sets this
    };
    // The kept mesh of `graphic`, which matches no inputs until `madeOf`
    // is set, so that a build that throws leaves nothing half made.
    Slot Find(const Graphic* graphic, const Inputs& inputs);
    // Forgets the meshes not found since the last call (a round of drawing).
    void ForgetUnused();
    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        Inputs inputs;
        Mesh mesh;
        std::uint64_t foundIn = 0; // the round
    };
    std::unordered_map<const Graphic*, Entry> _entries;
    std::uint64_t _round = 1;
    std::size_t _found = 0; // entries found this round
};

} // namespace Corvane::Engine
