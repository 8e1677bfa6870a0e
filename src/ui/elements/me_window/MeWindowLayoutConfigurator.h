#pragma once

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "ui/elements/me_window/MeWindowElementSettings.h"
#include "ui/elements/me_window/MeWindowLayoutSettings.h"

#include <optional>

namespace Corvane::Engine {
class ScrollRect;
}

namespace Corvane::UiElements {

// Places the Me window's areas by device and orientation: on tablets the
// list takes a share of the width beside the page; on phones both fill the
// window and the page waits one width to the right.
class MeWindowLayoutConfigurator : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<MeWindowLayoutConfigurator>& d);

    Engine::Handle<Engine::RectTransform> _controlsRectTransform;
    Engine::Handle<Engine::RectTransform> _innerControlsParent;
    Engine::Handle<Engine::RectTransform> _controlsViewport;
    Engine::Handle<Engine::ScrollRect> _controlsScrollRect;
    Engine::Handle<Engine::GameObject> _verticalSeparator;
    Engine::Handle<Engine::RectTransform> _contentRectTransform;
    Engine::Handle<Engine::RectTransform> _innerContentParent;
    Engine::Handle<Engine::RectTransform> _fadeImageRect;
    Engine::Handle<Engine::RectTransform> _fullRect;

    // `tabBarHeight` is kept free at the bottom. The scroll check follows
    // two frames later, once the list has its size.
    void Configure(float tabBarHeight, const MeWindowLayoutSettings& layoutSettings);
    void UpdateTabletsLayout(const MeWindowLayoutSettings& layoutSettings);
    void UpdatePhonesLayout();
    // Leaves the bottom safe inset and the tab bar uncovered.
    void UpdateFadeImageSize(float tabBarHeight);
    void UpdateInnerContentLayout(float tabBarHeight,
                                  const std::optional<MeWindowElementContentPaddingSettings>& paddingSettings,
                                  const MeWindowLayoutSettings& layoutSettings);
    static float GetPaddingPhones(const std::optional<MeWindowElementContentPaddingSettings>& padding,
                                  const MeWindowLayoutSettings& layoutSettings);
    static float GetPaddingTabletPortrait(const std::optional<MeWindowElementContentPaddingSettings>& padding,
                                          const MeWindowLayoutSettings& layoutSettings);
    static float
    GetPaddingTabletLandscape(const std::optional<MeWindowElementContentPaddingSettings>& padding,
                              const MeWindowLayoutSettings& layoutSettings);
    // The list scrolls only when it is at least as tall as its viewport;
    // otherwise it snaps to its top.
    void UpdateScrollAvailability();
    void ResetScrollPosition();
};

} // namespace Corvane::UiElements
