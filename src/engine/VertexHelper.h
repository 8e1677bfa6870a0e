#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Engine {

class TextureImage;
struct Matrix4x4;

struct UIVertex {
    Vector3 position; // in the graphic's local space
    Color color;
    Vector2 uv0; // texture coordinate, 0 to 1, v up (0 is the bottom row)
    // Further sets that mesh effects fill and a material's shader reads.
    Vector4 uv1{};
    Vector4 uv2{};
    Vector4 uv3{};
};

// The triangles a graphic draws, built fresh each frame. Triangles are
// untextured unless SetTexture named an image for those added after it.
class VertexHelper {
public:
    // A run of triangles (`indexCount` indices from `firstIndex`) drawn with
    // one texture, or untextured when it is null.
    struct Segment {
        std::shared_ptr<const TextureImage> texture;
        int firstIndex;
        int indexCount;
    };

    // The members that grow or empty the lists are in VertexHelper.cpp: the
    // header reaches most units, and inline ones made each of them compile
    // the lists' growth and clearing code.
    void Clear();
    // The part of the graphic's local space that can show where the mesh is
    // drawn (its surface, within its masks), or none when anything may. A
    // graphic of many pieces (a tiled texture) may leave out the pieces
    // wholly outside it; a mesh modifier that moves vertices far sees only
    // what was kept.
    void SetVisibleRect(std::optional<Rect> local) { _visibleRect = local; }
    const std::optional<Rect>& visibleRect() const { return _visibleRect; }
    // The transform the mesh is drawn by (local to world, world z dropped).
    // Whether it lands as in a mirror (a determinant below zero, as a
    // negative x scale on the graphic or a parent makes it) is what the
    // mesh asks: what must read, such as text, draws its lines back to
    // front in place, so that they read forward where they stand.
    void SetDrawnBy(const Matrix4x4& toWorld);
    bool mirrored() const { return _mirrored; }
    // Triangles added from now on sample `texture` by uv0 (null: untextured).
    void SetTexture(std::shared_ptr<const TextureImage> texture);
    // The triangles in drawing order, split where the texture changes.
    std::vector<Segment> Segments() const;
    int currentVertCount() const { return static_cast<int>(_vertices.size()); }
    void AddVert(const UIVertex& v);
    void AddVert(Vector3 position, Color color, Vector2 uv = {});
    void AddTriangle(int a, int b, int c);
    // Two triangles over the four vertices, in the order given.
    void AddQuad(const UIVertex (&quad)[4]);
    const std::vector<UIVertex>& vertices() const { return _vertices; }
    // For mesh effects that rewrite vertices in place.
    std::vector<UIVertex>& vertices() { return _vertices; }
    // Both throw std::out_of_range for an index outside the vertices.
    void SetUIVertex(const UIVertex& v, int i);
    UIVertex PopulateUIVertex(int i) const;
    const std::vector<int>& indices() const { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
    // Where each texture starts (index of its first index); empty while
    // nothing was set, so plain graphics pay nothing.
    std::vector<std::pair<int, std::shared_ptr<const TextureImage>>> _textures;
    std::optional<Rect> _visibleRect;
    bool _mirrored = false;
};

} // namespace Corvane::Engine
