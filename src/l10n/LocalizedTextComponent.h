#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/text/TextAlignmentOptions.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/TextFontsController.h"

#include <memory>

namespace Corvane::Engine {
class TextComponent;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Localization {

// The authored layout of a view, taken once at start-up: mirroring for a
// right-to-left language and restoring always start from it, so any number
// of switches returns to it exactly.
struct RecordedLayout {
    Engine::Vector3 scale{1, 1, 1};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 anchoredPosition{0, 0};
    Engine::TextAlignmentOptions alignment = Engine::TextAlignmentOptions::TopLeft;

    void Record(const Engine::RectTransform& rect, const Engine::TextComponent* text);
    // Alignment mirrored, scale (-x, y, z), pivot (1 - x, y), position
    // (-x, y) when asked, else as recorded.
    void Mirror(Engine::RectTransform& rect, Engine::TextComponent* text, bool inversePosition) const;
    void Restore(Engine::RectTransform& rect, Engine::TextComponent* text) const;
};

// What the localised components of the rich text share: the controllers,
// the font of their style and the subscriptions. A subclass of a feature
// module may override the two Create operations to use its own controllers.
class LocalizedTextComponent : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<LocalizedTextComponent>& d);

    // Whether a font change also applies the font's size and spacings.
    bool NeedUpdateFontStyleSettings = true;

    // Raised after the component re-applied its text or font.
    Base::Event<>& Changed() { return _changed; }
    virtual ProjectFontStyle projectFontStyle() const = 0;
    virtual void SetProjectFontStyle(ProjectFontStyle style) = 0;

    void Init();
    void Subscribe();
    void Unsubscribe();
    virtual void UpdateFonts();
    void InvokeChanged() { _changed.Invoke(); }

    Engine::TextComponent* textField() const { return _textField; }
    // Controllers used instead of the program's instances (a module with
    // texts and fonts of its own); null keeps the program's. Counts only
    // when set before the component starts.
    void SetLocalization(std::shared_ptr<LocalizationControllerBase> localization,
                         std::shared_ptr<TextFontsControllerBase> fonts) {
        _injectedLocalization = std::move(localization);
        _injectedFonts = std::move(fonts);
    }

protected:
    virtual void CreateLocalizationController() {
        _localizationController =
            _injectedLocalization ? _injectedLocalization : LocalizationControllerBase::Instance();
    }
    virtual void CreateFontsController() {
        _fontsController = _injectedFonts ? _injectedFonts : TextFontsControllerBase::Instance();
    }
    virtual void OnLanguageChange() {}
    virtual void OnTextComponentsUpdate() {}
    bool IsArabic() const {
        return _localizationController && _localizationController->Provider()->IsArabic();
    }
    void OnDestroy() override;

    // The start-up routine the components share; works only the first
    // time. Takes the text on the view (with `searchInactiveChildren`, the
    // first text among the children of an inactive view that has none),
    // records the layout, then Init and Subscribe.
    void StartUpOnce(bool searchInactiveChildren);
    // Stores the style and re-applies the font when it differs.
    void ChangeFontStyle(ProjectFontStyle& stored, ProjectFontStyle style);

    bool _isInitialized = false;
    RecordedLayout _recorded;

    std::shared_ptr<LocalizationControllerBase> _localizationController;
    std::shared_ptr<TextFontsControllerBase> _fontsController;
    Engine::TextComponent* _textField = nullptr;

private:
    std::shared_ptr<LocalizationControllerBase> _injectedLocalization;
    std::shared_ptr<TextFontsControllerBase> _injectedFonts;
    Base::Event<> _changed;
    Base::Subscription _languageSubscription;
    Base::Subscription _componentsSubscription;
    Base::Subscription _fontsSubscription;
};

// Font and right-to-left layout only; others set the text.
class LocalizedTextFont final : public LocalizedTextComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<LocalizedTextFont>& d);

    bool NeedArabicRtlSet = false;
    bool NeedArabicScaleInverse = false;
    bool NeedInversePosition = false;
    ProjectFontStyle FontStyle = ProjectFontStyle::BodyDefault;

    ProjectFontStyle projectFontStyle() const override { return FontStyle; }
    void SetProjectFontStyle(ProjectFontStyle style) override { ChangeFontStyle(FontStyle, style); }
    // Runs once: by the engine's start step, or called right after making
    // the view so the font is in place before the first frame.
    void StartUp() { StartUpOnce(true); }

protected:
    void Start() override { StartUp(); }
    void OnLanguageChange() override;
};

} // namespace Corvane::Localization
