#pragma once

#include <vector>

#include "engine/Matrix4x4.h"
#include "engine/Rect.h"

namespace Corvane::Engine {

class Gamehost;
class Graphic;
class RenderTarget;

// The engine's per-frame UI passes over every scene tree. Internal to the
// engine; screens use Canvas, layout groups and Graphic.
namespace CanvasSystem {

struct DrawItem {
    Graphic* graphic;
    Matrix4x4 world;
    Rect rect;
    float alpha;
    bool blocksRaycasts;
};

// Scales the root canvases to the screen and runs every layout root.
void Layout(Gamehost& host);
// Layout, the rect-size callbacks, then drawing into `target` when given.
void Frame(Gamehost& host, RenderTarget* target, const float clear[3]);
// Every visible graphic in drawing order (back to front).
std::vector<DrawItem> CollectDrawList(Gamehost& host);

} // namespace CanvasSystem

} // namespace Corvane::Engine
