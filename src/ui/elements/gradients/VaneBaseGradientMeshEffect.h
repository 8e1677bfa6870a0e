#pragma once

#include "engine/Behaviour.h"
#include "engine/Graphic.h"
#include "ui/elements/gradients/GradientAssets.h"
#include "ui/elements/gradients/ThemedGradientLife.h"

#include <memory>
#include <vector>

namespace Corvane::UiElements {

// An axis-aligned gradient: replaces the graphic's mesh by a strip of quads,
// two vertices per stop, so only the band between the first and the last
// stop is drawn. Positions are held to [0, 1]; uv0 spans the old mesh's uv
// range. Fewer than two stops leave the mesh as it is; a type outside the
// two kinds throws ArgumentOutOfRangeException.
class VaneBaseGradientMeshEffect : public Engine::Behaviour, public Engine::IMeshModifier {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneBaseGradientMeshEffect>& d) {
        d.Base<Engine::Behaviour>();
    }
    void ModifyMesh(Engine::VertexHelper& vh) override;

    virtual std::vector<VaneGradientPoint> GetGradientData() = 0;
    virtual VaneGradientType GetGradientType() = 0;

protected:
    // Asks the graphic on this object (when there is one) for a new mesh.
    void MarkGraphicDirty();
};

class VaneGradientMeshEffect : public VaneBaseGradientMeshEffect {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneGradientMeshEffect>& d) {
        d.Base<VaneBaseGradientMeshEffect>().Field(&VaneGradientMeshEffect::Scriptable);
    }
    explicit VaneGradientMeshEffect(std::shared_ptr<const VaneGradientScriptable> scriptable = nullptr)
        : Scriptable(std::move(scriptable)) {}
    std::shared_ptr<const VaneGradientScriptable> Scriptable;

    std::vector<VaneGradientPoint> GetGradientData() override;
    VaneGradientType GetGradientType() override;
};

// Stops named by theme colour keys, resolved through the theme manager
// (transparent black for a key that finds nothing) and rebuilt once per
// theme change. With `manualInitialize` the stops are built at the first
// mesh build and theme changes are not followed.
class VaneThemedGradientMeshEffect : public VaneBaseGradientMeshEffect {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneThemedGradientMeshEffect>& d) {
        d.Base<VaneBaseGradientMeshEffect>()
            .Field(&VaneThemedGradientMeshEffect::_dataScriptable)
            .Field(&VaneThemedGradientMeshEffect::ManualInitialize);
    }
    explicit VaneThemedGradientMeshEffect(
        std::shared_ptr<const VaneThemedGradientScriptable> scriptable = nullptr,
        bool manualInitialize = false)
        : ManualInitialize(manualInitialize), _dataScriptable(std::move(scriptable)) {}

    bool ManualInitialize;
    const std::shared_ptr<const VaneThemedGradientScriptable>& DataScriptable() const {
        return _dataScriptable;
    }
    // Stores the asset and updates; after initialisation nothing is rebuilt
    // while the theme index is unchanged.
    void SetDataScriptable(std::shared_ptr<const VaneThemedGradientScriptable> value);

    std::vector<VaneGradientPoint> GetGradientData() override;
    VaneGradientType GetGradientType() override;

protected:
    void Awake() override { _life.Start(ManualInitialize); }
    void OnDestroy() override { _life.Unsubscribe(); }
    virtual void OnInitialize() { UpdateGradientPointsList(); }
    virtual void OnUpdateData();
    virtual void UpdateGradientPointsList();

private:
    std::shared_ptr<const VaneThemedGradientScriptable> _dataScriptable;
    std::vector<VaneGradientPoint> _points;
    ThemedGradientLife _life{[this] { OnInitialize(); }, [this] { OnUpdateData(); }};
};

// The stops of `keys` in order, each key resolved in the current theme.
std::vector<VaneGradientPoint> ResolveThemedStops(const std::vector<VaneThemedGradientPoint>& keys);

} // namespace Corvane::UiElements
