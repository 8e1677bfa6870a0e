#pragma once

#include "engine/Gradient.h"
#include "engine/Graphic.h"
#include "engine/Vector3.h"

#include <optional>
#include <vector>

namespace Corvane::Engine {

// A polyline drawn as one triangle strip in the canvas it sits in. Points
// are in the object's local space, or in world space (canvas pixels of the
// screen) with `useWorldSpace`. Width runs from `startWidth` to `endWidth`
// along the points; colour from `startColor` to `endColor`, or along the
// gradient once one is set; both tinted by the graphic's colour and the
// material's "_Color".
class LineRenderer : public Graphic {
public:
    static void DescribeCopy(CopyDescription<LineRenderer>& d);

    LineRenderer() { SetRaycastTarget(false); }

    int positionCount() const { return static_cast<int>(_positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const { return _positions.at(static_cast<std::size_t>(index)); }
    void SetPosition(int index, Vector3 p) { _positions.at(static_cast<std::size_t>(index)) = p; }
    void SetPositions(std::vector<Vector3> points) { _positions = std::move(points); }
    bool useWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool v) { _useWorldSpace = v; }
    float startWidth() const { return _startWidth; }
    void SetStartWidth(float v) { _startWidth = v; }
    float endWidth() const { return _endWidth; }
    void SetEndWidth(float v) { _endWidth = v; }
    Color startColor() const { return _startColor; }
    void SetStartColor(Color v) {
        _startColor = v;
        _gradient.reset();
    }
    Color endColor() const { return _endColor; }
    void SetEndColor(Color v) {
        _endColor = v;
        _gradient.reset();
    }
    // The gradient along the line, or the start and end colours as one.
    Gradient colorGradient() const;
    void SetColorGradient(Gradient g) { _gradient = std::move(g); }

    void PopulateMesh(VertexHelper& vh) const override;

private:
    std::vector<Vector3> _positions;
    bool _useWorldSpace = false;
    float _startWidth = 1;
    float _endWidth = 1;
    Color _startColor = Color::white();
    Color _endColor = Color::white();
    std::optional<Gradient> _gradient;
};

} // namespace Corvane::Engine
