#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/text/Text.h"
#include "engine/text/TextAlignmentOptions.h"
#include "l10n/LocalizationControllerBase.h"

#include <memory>
#include <string>

namespace Corvane::Engine {
class TextComponent;
}

namespace Corvane::Localization {

// Text by key on the engine's basic text: anchor and scale mirrored and the
// text shaped (always with Hindu digits) in a right-to-left language.
class LocalizedTextField final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<LocalizedTextField>& d);

    std::string Key;
    bool NeedArabicScaleInverse = true;
    bool NeedArabicFix = true;

    void Apply();

protected:
    void Start() override;
    void OnDestroy() override { _subscription.Reset(); }

private:
    std::shared_ptr<LocalizationControllerBase> _localizationController;
    Engine::Text* _textField = nullptr;
    Engine::Vector3 _defaultScale{1, 1, 1};
    Engine::TextAnchor _defaultAnchor = Engine::TextAnchor::UpperLeft;
    Base::Subscription _subscription;
};

// Right-to-left mirroring of any rectangle, without text.
class LocalizedRectTransform final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<LocalizedRectTransform>& d);

    bool NeedArabicScaleInverse = true;
    bool NeedInversePosition = false;

    void Apply();

protected:
    void Awake() override;
    void OnDestroy() override { _subscription.Reset(); }

private:
    std::shared_ptr<LocalizationControllerBase> _localizationController;
    Engine::Vector3 _defaultScale{1, 1, 1};
    Engine::Vector2 _pivots{0.5f, 0.5f};
    Engine::Vector2 _anchoredPosition{0, 0};
    Base::Subscription _subscription;
};

// Mirrors a rich text whose content others manage (it does not shape).
class TextArabicFixer final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<TextArabicFixer>& d);

    bool NeedArabicScaleInverse = true;
    bool AutomaticFirstUpdate = true;

    void UpdateTextValue();

protected:
    void Start() override;
    void OnDestroy() override { _subscription.Reset(); }

private:
    std::shared_ptr<LocalizationControllerBase> _localizationController;
    Engine::TextComponent* _textField = nullptr;
    Engine::Vector3 _defaultScale{1, 1, 1};
    Engine::TextAlignmentOptions _defaultAnchor = Engine::TextAlignmentOptions::TopLeft;
    bool _isInverted = false;
    bool _isInitialized = false;
    Base::Subscription _subscription;
};

// Flips a view horizontally while the language is right to left; an
// inactive view flips when it is next enabled, once.
class TransformArabicFixer : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<TransformArabicFixer>& d);

    bool IsReverted() const { return _alreadyReverted; }
    void UpdateTransform();

protected:
    // Toggles the mark and negates the current local x scale.
    virtual void OnUpdateTransform();
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { _subscription.Reset(); }

private:
    void HandleLanguage();

    bool _isDirty = false;
    bool _alreadyReverted = false;
    // The controller whose language changes it follows, taken at Awake.
    std::weak_ptr<LocalizationControllerBase> _controller;
    Base::Subscription _subscription;
};

} // namespace Corvane::Localization
