#pragma once

#include <string>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Engine::Demo {

// The pictures of the drawing half of the engine, one scene each.
enum class GalleryScene {
    SlicedPanels, // a nine-sliced panel at three sizes
    RadialFill,   // a radial 360 fill at 0.456 from the top, clockwise
    TiledGrid,    // a tiled sprite over a rect that cuts the last tiles
    GradientMesh, // four corner colours passed in uv1 to uv3
    NestedMasks,  // a scrolled list clipped by a rect mask, rows by masks of their own
    GradientLine, // a line renderer with a gradient and growing width
    CameraBoard,  // a board canvas drawn by a camera copy into a 512 picture shown as a sprite
    ShapeMask,    // stripes shown through a round sprite mask
};

struct GallerySceneInfo {
    GalleryScene scene;
    const char* name; // for file names: "gallery_" + name + ".png"
};
const std::vector<GallerySceneInfo>& GalleryScenes();

// The side of the square screen a single scene is drawn for.
inline constexpr int GallerySceneSide = 320;

// Builds one scene filling `area` (any size; the pictures assume about
// 320 × 320). The camera scene takes its board picture in its second frame.
void BuildGalleryScene(GalleryScene scene, RectTransform* area);
// A canvas (no scaling) whose background fills the screen, with one scene
// over all of it. Returns the canvas object.
GameObject* BuildGallerySceneCanvas(GalleryScene scene);
// Every scene in a grid on one canvas, scaled to fit the screen.
GameObject* BuildGallery();

// For the frame benchmark: `images` sliced images, and `masked` children in
// rect masks of ten each, on one canvas over the screen.
GameObject* BuildImageLoad(int images, int masked);

} // namespace Corvane::Engine::Demo
