#pragma once

#include "engine/Behaviour.h"
#include "engine/Graphic.h"
#include "ui/elements/gradients/GradientAssets.h"
#include "ui/elements/gradients/ThemedGradientLife.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::UiElements {

// A radial gradient on the ellipse inscribed in the graphic's rect: the
// first stop's colour at the centre, then one ring of GetPointsCount()
// vertices per further stop, at its Position (held to [0, 1]) of the way
// out. Nothing outside the last ring is drawn. Fewer than two stops or
// fewer than three ring vertices leave the mesh as it is.
class VaneBaseRadialGradientMeshEffect : public Engine::Behaviour, public Engine::IMeshModifier {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneBaseRadialGradientMeshEffect>& d) {
        d.Base<Engine::Behaviour>();
    }
    void ModifyMesh(Engine::VertexHelper& vh) override;

    virtual std::vector<VaneGradientPoint> GetGradientData() = 0;
    virtual std::uint32_t GetPointsCount() = 0;

protected:
    void MarkGraphicDirty();
};

class VaneRadialGradientMeshEffect : public VaneBaseRadialGradientMeshEffect {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneRadialGradientMeshEffect>& d) {
        d.Base<VaneBaseRadialGradientMeshEffect>().Field(&VaneRadialGradientMeshEffect::Scriptable);
    }
    explicit VaneRadialGradientMeshEffect(
        std::shared_ptr<const VaneRadialGradientScriptable> scriptable = nullptr)
        : Scriptable(std::move(scriptable)) {}
    std::shared_ptr<const VaneRadialGradientScriptable> Scriptable;

    std::vector<VaneGradientPoint> GetGradientData() override {
        return Scriptable ? Scriptable->Points : std::vector<VaneGradientPoint>{};
    }
    std::uint32_t GetPointsCount() override { return Scriptable ? Scriptable->PointsCount : 0; }
};

// The radial gradient over theme colour keys, with the life of
// VaneThemedGradientMeshEffect.
class VaneThemedRadialGradientMeshEffect : public VaneBaseRadialGradientMeshEffect {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneThemedRadialGradientMeshEffect>& d) {
        d.Base<VaneBaseRadialGradientMeshEffect>()
            .Field(&VaneThemedRadialGradientMeshEffect::Scriptable)
            .Field(&VaneThemedRadialGradientMeshEffect::ManualInitialize);
    }
    explicit VaneThemedRadialGradientMeshEffect(
        std::shared_ptr<const VaneThemesRadialGradientScriptable> scriptable = nullptr,
        bool manualInitialize = false)
        : Scriptable(std::move(scriptable)), ManualInitialize(manualInitialize) {}
    std::shared_ptr<const VaneThemesRadialGradientScriptable> Scriptable;
    bool ManualInitialize;

    std::vector<VaneGradientPoint> GetGradientData() override {
        _life.EnsureInitialized();
        return _points;
    }
    std::uint32_t GetPointsCount() override { return Scriptable ? Scriptable->PointsCount : 0; }

protected:
    void Awake() override { _life.Start(ManualInitialize); }
    void OnDestroy() override { _life.Unsubscribe(); }
    virtual void OnInitialize() { UpdateGradientPointsList(); }
    virtual void OnUpdateData() {
        UpdateGradientPointsList();
        MarkGraphicDirty();
    }
    virtual void UpdateGradientPointsList();

private:
    std::vector<VaneGradientPoint> _points;
    ThemedGradientLife _life{[this] { OnInitialize(); }, [this] { OnUpdateData(); }};
};

} // namespace Corvane::UiElements
