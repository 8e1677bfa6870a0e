#pragma once

#include "engine/Color.h"
#include "engine/TemplateReference.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Sprite;
}

namespace Corvane::UiElements {

class MeWindowElementModel;

// A page's own side margins; they count only when OverridePadding is set.
struct MeWindowElementContentPaddingSettings {
    bool OverridePadding = false;
    float PhoneValue = 0;
    float TabletPortraitValue = 0;
    float TabletLandscapeValue = 0;
};

// One element of the Me window, made by the host (which may derive from
// it). The window matches elements by the identity of these objects, never
// by their contents, so a host hands the same objects at every opening.
class MeWindowElementSettingsBase {
public:
    virtual ~MeWindowElementSettingsBase() = default;

    // A template whose root holds a MeWindowControl.
    Engine::TemplateReference ControlTemplate;
    float Height = 0;
    std::shared_ptr<Engine::Sprite> Sprite;
    Engine::Color SpriteBackColor = Engine::Color::white();
    // Empty keys hide their texts.
    std::string LocalizationKeyTitle;
    std::string LocalizationKeySubtitile;
    // 0 or below: no group.
    int GroupId = 0;
    int GroupOrder = 0;
    // The actions may be empty.
    std::function<void(MeWindowElementModel&)> PressActionDefault;
    std::function<void(MeWindowElementModel&)> PressActionContentBack;
    // Empty: always available.
    std::function<bool(MeWindowElementModel&)> GetControlAvailabilityFunc;
    // Empty: the element has no page. An unset reference: no page this time.
    std::function<Engine::TemplateReference(MeWindowElementModel&)> GetContentTemplateFunc;
    std::string LocalizationKeyContentTitle;
    bool ShowContentHeaderSeparator = true;
    std::optional<MeWindowElementContentPaddingSettings> CustomContentPadding;
    // Handed to the page's OnInit.
    std::any ContentSettings;
};

using MeWindowElementSettingsPtr = std::shared_ptr<MeWindowElementSettingsBase>;

// What the host shows at one opening: the elements top first, and the one
// whose page a tablet opens by itself (may be null).
struct MeWindowElementsSettings {
    MeWindowElementSettingsPtr DefaultElement;
    std::vector<MeWindowElementSettingsPtr> ElementsList;
};

} // namespace Corvane::UiElements
