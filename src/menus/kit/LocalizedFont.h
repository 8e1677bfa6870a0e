#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/TextAnchor.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "l10n/ProjectFontStyle.h"

#include <memory>

namespace Corvane::Engine {
class Text;
}
namespace Corvane::Localization {
class ILocalizationController;
class TextFontsControllerBase;
} // namespace Corvane::Localization

namespace Corvane::Tallyrun::UI {

// Gives the plain text label on its object the current language's font of
// its style and, when asked to, mirrors it for Arabic: the alignment flips
// sides, the scale's x and the pivot's x turn over, and the anchored x
// turns over too when asked. Another language brings back exactly what the
// label had when this component started. Its start runs once.
class LocalizedFont : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<LocalizedFont>& d);

    // Left and right swap in each row; centred anchors stay.
    static Engine::TextAnchor InvertHorizontalTextAlignment(Engine::TextAnchor alignment);

    // Authored in templates, with the controllers it follows (either may be
    // null: no mirroring, or no font change).
    void Setup(Localization::ProjectFontStyle fontStyle, bool needArabicScaleInverse,
               bool needInversePosition, std::shared_ptr<Localization::ILocalizationController> localization,
               std::shared_ptr<Localization::TextFontsControllerBase> fonts);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateFont();
    void UpdateMirroring();

    bool _needArabicScaleInverse = false;
    bool _needInversePosition = false;
    Localization::ProjectFontStyle _fontStyle = Localization::ProjectFontStyle::BodyDefault;
    bool _isInitialized = false;
    std::shared_ptr<Localization::ILocalizationController> _localization;
    std::shared_ptr<Localization::TextFontsControllerBase> _fonts;
    Engine::Handle<Engine::Text> _label;
    Engine::Vector3 _scale{1, 1, 1};
    Engine::Vector2 _pivot{0.5f, 0.5f};
    Engine::Vector2 _anchoredPosition{};
    Engine::TextAnchor _alignment = Engine::TextAnchor::UpperLeft;
    Base::Subscription _languageChange;
    Base::Subscription _fontsUpdated;
};

} // namespace Corvane::Tallyrun::UI
