/*
 * Collects one mesh's vertices, indices and texture changes, then cuts the index list into runs
 * that share a texture. SetTexture records the index count at which an image starts, so it must
 * come before the triangles it is for, and Segments turns those marks into ranges.
 */
#include "engine/VertexHelper.h"

#include "engine/Matrix4x4.h"

namespace Corvane::Engine {

void VertexHelper::Clear() {
    _vertices.clear();
    _indices.clear();
    _textures.clear();
    _visibleRect.reset();
    _mirrored = false;
}

void VertexHelper::AddVert(const UIVertex& v) {
    _vertices.push_back(v);
}

void VertexHelper::AddVert(Vector3 position, Color color, Vector2 uv) {
    _vertices.push_back({position, color, uv});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    _indices.insert(_indices.end(), {a, b, c});
}

void VertexHelper::SetUIVertex(const UIVertex& v, int i) {
    _vertices.at(static_cast<std::size_t>(i)) = v;
}

UIVertex VertexHelper::PopulateUIVertex(int i) const {
    return _vertices.at(static_cast<std::size_t>(i));
}

void VertexHelper::SetDrawnBy(const Matrix4x4& toWorld) {
    const auto& a = toWorld.m;
    // Only the sign of the x/y determinant matters: scales of -1 and 1 give -1, mirrored; -1 and
    // -1 give 1, a half turn that still reads forward.
    _mirrored = a[0][0] * a[1][1] - a[0][1] * a[1][0] < 0;
}

void VertexHelper::SetTexture(std::shared_ptr<const TextureImage> texture) {
    const int at = static_cast<int>(_indices.size());
    // No triangle was added since the last mark, so the new image replaces it and no two marks
    // share a start.
    if (!_textures.empty() && _textures.back().first == at) {
        _textures.back().second = std::move(texture);
    } else {
        _textures.emplace_back(at, std::move(texture));
    }
}

std::vector<VertexHelper::Segment> VertexHelper::Segments() const {
    std::vector<Segment> out;
    const int total = static_cast<int>(_indices.size());
    int start = 0;
    std::shared_ptr<const TextureImage> texture;
    for (const auto& [at, next] : _textures) {
        // A mark at index 0 has nothing before it and yields no run. With 12 indices and one mark
        // at 6, the result is an untextured run 0 to 5, then a textured one 6 to 11.
        if (at > start) {
            out.push_back({texture, start, at - start});
        }
        start = at;
        texture = next;
    }
    if (total > start) {
        out.push_back({texture, start, total - start});
    }
    return out;
}

void VertexHelper::AddQuad(const UIVertex (&quad)[4]) {
    // Read before the vertices go in, since the indices are offset by it: with 4 vertices present
    // the triangles are 4, 5, 6 and 6, 7, 4.
    const int start = currentVertCount();
    for (const auto& v : quad) {
        AddVert(v);
    }
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

} // namespace Corvane::Engine
