/*
 * Colours a graphic at any angle by cutting its own triangles along the stops' lines and then
 * colouring each vertex by its offset. ModifyMesh copies the mesh into _vertices and _indices,
 * calls Cut once per stop, each working on the result of the one before, and writes the triangles
 * back. Cut only appends to _vertices, so existing indices stay valid. The member buffers are
 * refilled at each build and carry nothing over.
 */
#include "ui/elements/gradients/VaneLinearGradientBase.h"

#include "engine/GameObject.h"
#include "ui/elements/gradients/GradientMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane::UiElements {

namespace {

// One tolerance serves both for lengths in mesh units and for differences of slope.
constexpr float Epsilon = 0.001f;

// Where the line of slope k through the vertex crosses the y axis; vertices with equal offsets get
// equal colours.
float Offset(const Engine::UIVertex& v, float k) {
    return v.position.y - k * v.position.x;
}

bool Within(float value, float lo, float hi) {
    return (value > lo || std::abs(value - lo) < Epsilon) && (value < hi || std::abs(value - hi) < Epsilon);
}

// Where the edge p-q meets y = k*x + b, if it does.
std::optional<Engine::Vector2> Intersect(Engine::Vector3 p, Engine::Vector3 q, float k, float b) {
    // An almost upright edge has no usable slope, so the line is evaluated at the edge's x
    // instead.
    if (std::abs(p.x - q.x) < Epsilon) {
        const float y = k * p.x + b;
        if (y >= std::min(p.y, q.y) && y <= std::max(p.y, q.y)) {
            return Engine::Vector2{p.x, y};
        }
        return std::nullopt;
    }
    const float m = (q.y - p.y) / (q.x - p.x);
    // Parallel lines give no single crossing, and the division below would be by almost zero.
    if (std::abs(m - k) < Epsilon) {
        return std::nullopt;
    }
    // Solves m*x + (p.y - m*p.x) = k*x + b. The edge (0, 0) to (10, 10) with k = 0 and b = 4 gives
    // m = 1 and the point (4, 4).
    const float x = (b - (p.y - m * p.x)) / (m - k);
    const float y = k * x + b;
    if (Within(x, std::min(p.x, q.x), std::max(p.x, q.x)) &&
        Within(y, std::min(p.y, q.y), std::max(p.y, q.y))) {
        return Engine::Vector2{x, y};
    }
    return std::nullopt;
}

bool Near(Engine::Vector2 hit, Engine::Vector3 v) {
    return std::abs(hit.x - v.x) < Epsilon && std::abs(hit.y - v.y) < Epsilon;
}

float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The stops' colour at offset b; `offsets` run with the stops.
Engine::Color ColorAt(const std::vector<VaneGradientPoint>& points, const std::vector<float>& offsets,
                      float b) {
    // Takes the first stop at or beyond b; outside the stops the end colours hold. Offsets 0, 10,
    // 20 with b = 15 give i = 2 and t = 0.5. The stop before lies strictly below b, so the divisor
    // is not zero even when stops coincide.
    const auto found = std::find_if(offsets.begin(), offsets.end(), [b](float o) { return o >= b; });
    if (found == offsets.end()) {
        return points.back().Color;
    }
    const auto i = static_cast<std::size_t>(found - offsets.begin());
    if (i == 0) {
        return points.front().Color;
    }
    const float t = (b - offsets[i - 1]) / (offsets[i] - offsets[i - 1]);
    return Engine::Color::LerpUnclamped(points[i - 1].Color, points[i].Color, t);
}

} // namespace

float VaneLinearGradientBase::NudgedAngle(float a) {
    const float r = std::abs(std::fmod(a, 90.0f));
    if ((r < 0.2f || std::abs(r - 90.0f) < 0.2f) && std::abs(std::fmod(a, 180.0f)) > 0.2f) {
        const float sign = a < 0 ? -1.0f : 1.0f;
        return r < 0.2f ? a + sign * 0.2f : a - sign * 0.2f;
    }
    return a;
}

void VaneLinearGradientBase::SetDirty() {
    GradientMesh::MarkGraphicDirty(*this);
}

int VaneLinearGradientBase::AddCutVertex(int e, int f, Engine::Vector2 hit) {
    const Engine::UIVertex& ve = _vertices[static_cast<std::size_t>(e)];
    const Engine::UIVertex& vf = _vertices[static_cast<std::size_t>(f)];
    const Engine::Vector3 at{hit.x, hit.y, 0};
    const float length = Distance(vf.position, ve.position);
    // The share of the way from e to f, used to blend uv0; an edge of no length takes the uv of e.
    const float t = length > 0 ? Distance(at, ve.position) / length : 0.0f;
    Engine::UIVertex cut{};
    cut.position = at;
    // Only a filler, since ModifyMesh recolours every vertex after the last cut.
    cut.color = Engine::Color::white();
    cut.uv0 = {ve.uv0.x + (vf.uv0.x - ve.uv0.x) * t, ve.uv0.y + (vf.uv0.y - ve.uv0.y) * t};
    // May move the storage, so ve and vf must not be used after this.
    _vertices.push_back(cut);
    return static_cast<int>(_vertices.size()) - 1;
}

void VaneLinearGradientBase::Cut(float k, float b) {
    // Triangles are read from the copy while _indices is rebuilt from empty.
    _tempIndices.assign(_indices.begin(), _indices.end());
    _indices.clear();
    for (std::size_t t = 0; t + 2 < _tempIndices.size(); t += 3) {
        const int tri[3] = {_tempIndices[t], _tempIndices[t + 1], _tempIndices[t + 2]};
        std::optional<int> firstCut;
        // Where the first cut's two triangles start in _indices, and the
        // original vertex each keeps besides the third one.
        std::size_t firstAt = 0;
        int firstE = 0;
        for (int edge = 0; edge < 3; ++edge) {
            const int e = tri[edge], f = tri[(edge + 1) % 3], g = tri[(edge + 2) % 3];
            const auto hit = Intersect(_vertices[static_cast<std::size_t>(e)].position,
                                       _vertices[static_cast<std::size_t>(f)].position, k, b);
            // A line through a corner makes no cut there, as one part would have no area. It can
            // still cut the opposite edge, which leaves two triangles.
            if (!hit || Near(*hit, _vertices[static_cast<std::size_t>(e)].position) ||
                Near(*hit, _vertices[static_cast<std::size_t>(f)].position)) {
                continue;
            }
            const int c = AddCutVertex(e, f, *hit);
            if (!firstCut) {
                firstAt = _indices.size();
                firstE = e;
                // Both parts keep the winding of e, f, g.
                _indices.insert(_indices.end(), {e, c, g, c, f, g});
                firstCut = c;
                continue;
            }
            // The second edge belongs to one of the first cut's triangles:
            // (e1, c1, g1) holds the edge g1-e1, (c1, f1, g1) the edge f1-g1.
            // That triangle is replaced by its two parts.
            const std::size_t replaced = f == firstE ? firstAt : firstAt + 3;
            // Triangle (0, 1, 2) cut at 3 on edge 0-1 first becomes (0, 3, 2) and (3, 1, 2). A cut
            // at 4 on edge 1-2 then turns the second into (1, 4, 3) and adds (4, 2, 3).
            const int c1 = *firstCut;
            _indices[replaced] = e;
            _indices[replaced + 1] = c;
            _indices[replaced + 2] = c1;
            _indices.insert(_indices.end(), {c, f, c1});
            // A straight line crosses at most two edges away from the corners.
            break;
        }
        if (!firstCut) {
            _indices.insert(_indices.end(), tri, tri + 3);
        }
    }
}

void VaneLinearGradientBase::ModifyMesh(Engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) {
        return;
    }
    const IVaneLinearGradientData* data = GetGradientData();
    if (!data) {
        return;
    }
    const std::vector<VaneGradientPoint> points = data->Points();
    if (points.size() < 2) {
        return;
    }
    const std::size_t n = vh.vertices().size();
    _vertices.clear();
    _vertices.reserve((3 * n + 1) / 2);
    for (const Engine::UIVertex& v : vh.vertices()) {
        Engine::UIVertex copy{};
        copy.position = v.position;
        copy.color = v.color;
        copy.uv0 = v.uv0;
        _vertices.push_back(copy);
    }
    _indices.assign(vh.indices().begin(), vh.indices().end());
    const auto texture = GradientMesh::FirstTexture(vh);
    vh.Clear();

    const float k = std::tan(NudgedAngle(data->Angle()) * 0.017453292f);
    float bMin = std::numeric_limits<float>::max();
    float bMax = -std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < n; ++i) {
        const float b = Offset(_vertices[i], k);
        bMin = std::min(bMin, b);
        bMax = std::max(bMax, b);
    }
    std::vector<float> offsets(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The range was measured on the uncut vertices. With bMin = -50 and bMax = 150, position
        // 0.25 cuts at offset 0.
        offsets[i] = bMin + (bMax - bMin) * points[i].Position;
        Cut(k, offsets[i]);
    }
    // Done after all the cuts, so that the new vertices are coloured too and blending across a
    // triangle need not span a stop.
    for (Engine::UIVertex& v : _vertices) {
        v.color = GradientMesh::ToBytes(ColorAt(points, offsets, Offset(v, k)));
    }
    vh.SetTexture(texture);
    // Each corner gets its own vertex, so shared ones are repeated and every three in a row form a
    // triangle.
    for (std::size_t i = 0; i < _indices.size(); ++i) {
        vh.AddVert(_vertices[static_cast<std::size_t>(_indices[i])]);
    }
    for (int i = 0; i + 2 < static_cast<int>(_indices.size()); i += 3) {
        vh.AddTriangle(i, i + 1, i + 2);
    }
}

} // namespace Corvane::UiElements
