#pragma once

#include "menus/banners/kit/BannerScrollSettings.h"
#include "menus/banners/kit/SerializedValue.h"

namespace Corvane::Engine {
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::BannerScrolling {

class BannerScroller;
class BannerSizeController;

// The parts of a strip made by MakeBannerStrip; the objects own them.
struct BannerStripParts {
    Engine::RectTransform* Root = nullptr;
    Engine::ScrollRect* ScrollView = nullptr;
    Engine::RectTransform* Viewport = nullptr;
    Engine::HorizontalLayoutGroup* Content = nullptr;
    BannerScroller* Scroller = nullptr;
    BannerSizeController* SizeController = nullptr;
};

// A strip under `parent` filling it: a horizontal scroll view (clamped, no
// inertia: the snap takes over when a drag ends) over a masked viewport
// that catches the drags, and a content row that grows with its slots and
// sits centred on the viewport. The scroller and the size controller are
// set up over these parts; neither is initialised.
BannerStripParts MakeBannerStrip(Engine::Transform* parent,
                                 const SerializedValue<BannerScrollSettings>& regular,
                                 const SerializedValue<BannerScrollSettings>& small);

} // namespace Corvane::BannerScrolling
