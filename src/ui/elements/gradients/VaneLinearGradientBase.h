#pragma once

#include "engine/Behaviour.h"
#include "engine/Graphic.h"
#include "ui/elements/gradients/GradientAssets.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::UiElements {

// A linear gradient at any angle (degrees; 0 runs bottom to top). The
// graphic's own triangles are cut along the lines of constant colour through
// each stop, so a sliced or tiled image keeps its shape; each vertex takes
// the colour at its offset b = y - k*x, replacing its own. An angle within
// 0.2 degrees of an odd multiple of 90 is moved 0.2 degrees away from it
// (the slope would be infinite). A triangle cut twice is replaced by three
// triangles covering it once. Fewer than two stops leave the mesh as it is.
class VaneLinearGradientBase : public Engine::Behaviour, public Engine::IMeshModifier {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneLinearGradientBase>& d) {
        d.Base<Engine::Behaviour>();
    }
    void ModifyMesh(Engine::VertexHelper& vh) override;

    // Null when there is no data.
    virtual const IVaneLinearGradientData* GetGradientData() = 0;
    // Asks the graphic on this object for a new mesh.
    void SetDirty();

    // The angle the slope is computed with.
    static float NudgedAngle(float degrees);

private:
    void Cut(float k, float b);
    int AddCutVertex(int e, int f, Engine::Vector2 hit);

    std::vector<Engine::UIVertex> _vertices;
    std::vector<int> _indices;
    std::vector<int> _tempIndices;
};

class VaneLinearGradient : public VaneLinearGradientBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneLinearGradient>& d) {
        d.Base<VaneLinearGradientBase>().Field(&VaneLinearGradient::Data);
    }
    VaneLinearGradientData Data;
    const IVaneLinearGradientData* GetGradientData() override { return &Data; }
};

class VaneLinearGradientSoBased : public VaneLinearGradientBase {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneLinearGradientSoBased>& d) {
        d.Base<VaneLinearGradientBase>().Field(&VaneLinearGradientSoBased::_dataScriptable);
    }
    explicit VaneLinearGradientSoBased(std::shared_ptr<const VaneLinearGradientDataSo> asset = nullptr)
        : _dataScriptable(std::move(asset)) {}
    const std::shared_ptr<const VaneLinearGradientDataSo>& DataScriptable() const { return _dataScriptable; }
    void SetDataScriptable(std::shared_ptr<const VaneLinearGradientDataSo> value) {
        _dataScriptable = std::move(value);
        SetDirty();
    }
    const IVaneLinearGradientData* GetGradientData() override {
        return _dataScriptable ? &_dataScriptable->Data : nullptr;
    }

private:
    std::shared_ptr<const VaneLinearGradientDataSo> _dataScriptable;
};

} // namespace Corvane::UiElements
