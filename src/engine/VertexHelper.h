#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Corvane::Engine {

struct UIVertex {
    Vector3 position; // in the graphic's local space
    Color color;
    Vector2 uv0;
};

// The triangles a graphic draws, built fresh each frame.
class VertexHelper {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(_vertices.size()); }
    void AddVert(const UIVertex& v) { _vertices.push_back(v); }
    void AddVert(Vector3 position, Color color, Vector2 uv = {}) { _vertices.push_back({position, color, uv}); }
    void AddTriangle(int a, int b, int c) { _indices.insert(_indices.end(), {a, b, c}); }
    // Two triangles over the four vertices, in the order given.
    void AddQuad(const UIVertex (&quad)[4]);
    const std::vector<UIVertex>& vertices() const { return _vertices; }
    const std::vector<int>& indices() const { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Corvane::Engine
