#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Image;
class RectTransform;
} // namespace Corvane::Engine
namespace Corvane::UiElements {
class UIGradient;
}

namespace Corvane::Tallyrun::Events::Core {

class IFastThemesAccess;

// A colour of the event's theme at a height of the popup (0 bottom, 1 top).
struct GradientPoint {
    std::string ColorKey;
    float Position = 0;
};

struct CommonBackgroundSettings {
    std::shared_ptr<Engine::Sprite> FullCircle;
    std::shared_ptr<Engine::Sprite> HalfCircle;
    std::shared_ptr<Engine::Sprite> PixelSprite;
    float Ppu = 5.681818f;
    std::vector<GradientPoint> Points;
};

// Paints a popup's background from its points once: one point a solid
// colour, two a vertical gradient, three or more gradient segments between
// consecutive points (rounded halves at the ends, the lower one mirrored).
// A colour the theme lacks leaves the image or gradient with its own. A
// later Initialize first removes what the earlier one painted.
class CommonEventsPopupBackgroundController : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonEventsPopupBackgroundController>& d) {
        d.Base<Engine::Behaviour>().Reference(&CommonEventsPopupBackgroundController::RootRt);
    }

    Engine::Handle<Engine::RectTransform> RootRt;

    // `themes` may be null (nothing is found) and outlives this call.
    void Initialize(std::shared_ptr<const CommonBackgroundSettings> settings,
                    const IFastThemesAccess* themes);

protected:
    virtual void DoSolidColor(const std::string& key);
    virtual void DoSimpleGradient(const std::string& key1, const std::string& key2);
    virtual void DoComplicatedGradient(const std::vector<GradientPoint>& points);
    virtual void CreateGradientSegment(float start, float end, const std::string& keyStart,
                                       const std::string& keyEnd, std::shared_ptr<Engine::Sprite> sprite,
                                       bool mirror, float ppu);

private:
    Engine::Image* AddRoundImage();

    std::shared_ptr<const CommonBackgroundSettings> _settings;
    const IFastThemesAccess* _themes = nullptr;
    std::vector<Engine::Handle<Engine::Object>> _painted;
};

} // namespace Corvane::Tallyrun::Events::Core
