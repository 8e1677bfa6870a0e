#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Graphic.h"
#include "engine/Object.h"

#include <cstdint>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortFlaskSurface;

// The liquid of one flask, drawn by the graphic on its object: the
// graphic's rectangle is replaced by one quad per layer in the layer's
// colour (vertex and texture order of `WaterSortLiquidMeshes::Build`),
// whose tops stay level in the world while the flask turns, and a lighter
// ellipse on the top of the liquid, and an ellipse of the upper layer's
// colour on each boundary between two layers; while liquid flows in, the
// ellipses ripple with the wave of its `WaterSortFlaskSurface`. The tilt is read from the object's
// world rotation at each mesh build, so a turning flask needs no call. The
// liquid rectangle is the object's; a full flask fills `MaxLayerSpace` of
// its height. The liquid is cut to the rectangle, which is the glass's
// inside: no mask is needed over it. Main thread.
class WaterSortFlaskMeshEffect final : public Engine::Behaviour, public Engine::IMeshModifier {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortFlaskMeshEffect>& d);

    // `capacity` is the level's flask capacity in layers (0 counts as 1);
    // the first call makes the surface's wave under the object.
    void Initialize(std::uint32_t capacity);
    // The flask's layers, bottom first, each at rest a capacity's share
    // high; more layers than the capacity are drawn above a full flask.
    void UpdateData(std::vector<Engine::Color> colors);
    std::size_t LayerCount() const { return _colors.size(); }
    // The liquid's level as a share of what a full flask fills: the layers
    // are drawn up to it, so a pour drains or fills by moving it. Each
    // UpdateData puts it where the layers rest.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // Where `layers` layers rest.
    float VolumeOf(std::size_t layers) const {
        return static_cast<float>(layers) / static_cast<float>(_capacity);
    }
    // How many layers show at the current volume.
    std::size_t DrawnLayerCount() const;
    // The world tilt the last mesh build used, in degrees.
    float Angle() const { return _angle; }

    // A fill of `count` layers into this flask, its rise to start in
    // `delay` seconds and last a layer's `LayerSeconds` per layer: answers
    // how long the fills into it run from the rise's start, the longer of
    // the time the running fills have left and this one's. Each fill's
    // sequence calls EndColorAnimation once, when it ends or is killed.
    float AddColorAnimated(float delay, std::uint32_t count);
    void EndColorAnimation();
    // A turn of the device: the ellipses lie still at once.
    void OnOrientationChanged();
    // Null before Initialize.
    WaterSortFlaskSurface* Surface() const { return _surface.Get(); }
    // The fills asked for and not yet ended, and their time left.
    int AddColorAnimationCount() const { return _addColorAnimationCount; }
    float AddColorAnimationDuration() const { return _addColorAnimationDuration; }

    void ModifyMesh(Engine::VertexHelper& vh) override;

    static constexpr float LayerSeconds = 0.3f;
    // The ripple of a full wave, as a share of an ellipse's height.
    static constexpr float WaveDepth = 0.35f;

    static constexpr float MaxLayerSpace = 0.9f;
    // The top ellipse's height over its width.
    static constexpr float SurfaceAspect = 0.16f;

protected:
    // A waving surface changes the mesh every frame, and once more as it
    // settles.
    void Update() override;

private:
    void MarkGraphicDirty();
    // Counts a rise's time off the fills' time left, frame by frame.
    Engine::Routine CountDown(float delay, float seconds);

    std::uint32_t _capacity = 1;
    std::vector<Engine::Color> _colors;
    float _angle = 0;
    float _volume = 0;
    float _addColorAnimationDuration = 0;
    int _addColorAnimationCount = 0;
    std::vector<Engine::Coroutine> _fills;
    Engine::Handle<WaterSortFlaskSurface> _surface;
    bool _wasWaving = false;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
