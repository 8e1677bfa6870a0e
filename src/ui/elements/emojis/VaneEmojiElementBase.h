#pragma once

#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"
#include "ui/elements/emojis/VaneEmojiData.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Engine {
class ParticleSystem;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class LocalizedTextFont;
}

namespace Corvane::UiElements {

// An emoji reaction: pops up a face with a text line and an optional second
// line, plays the face's animation and pops out again. Its tweens are linked
// to and named by its object. Absent parts (texts, plates, particles) are
// skipped.
class VaneEmojiElementBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneEmojiElementBase>& d);

    Engine::RectTransform* Rect = nullptr;
    Engine::RectTransform* EmojiParent = nullptr;
    Engine::RectTransform* TextParent = nullptr;
    Engine::TextComponent* Text = nullptr;
    Localization::LocalizedTextFont* TextFont = nullptr;
    float PaddingsText = 20;
    Engine::RectTransform* SubTextParent = nullptr;
    Engine::TextComponent* SubText = nullptr;
    Localization::LocalizedTextFont* SubTextFont = nullptr;
    float PaddingsSubText = 12;
    Engine::ParticleSystem* Particles = nullptr;
    float Height = 108;
    float HeightWithSubText = 150;
    Engine::RectTransform* Root = nullptr;
    Engine::CanvasGroup* Group = nullptr;
    float Duration = 0.3f;
    float DelayBeforeParticles = 0.15f;
    float MinScale = 0.5f;
    // The pop-in's curve; it overshoots above 1.
    std::shared_ptr<const Engine::EaseCurve> AnimationCurveShow;

    VaneEmojiElementBase();

    virtual VaneEmojiAnimationBase* EmojiInstance() const { return _emojiInstance; }
    virtual void SetEmojiInstance(VaneEmojiAnimationBase* v) { _emojiInstance = v; }
    virtual const std::optional<VaneEmojiData>& Data() const { return _data; }
    virtual void SetData(std::optional<VaneEmojiData> v) { _data = std::move(v); }
    virtual const std::shared_ptr<const UiElementsEmojisScriptableSettings>& EmojisData() const {
        return _emojisData;
    }
    virtual void SetEmojisData(std::shared_ptr<const UiElementsEmojisScriptableSettings> v) {
        _emojisData = std::move(v);
    }
    virtual bool IsInitialized() const { return _isInitialized; }
    virtual void SetIsInitialized(bool v) { _isInitialized = v; }

    virtual void Initialize(VaneEmojiData data,
                            std::shared_ptr<const UiElementsEmojisScriptableSettings> emojisData);
    // Takes the catalogue from the kit controller of the project context;
    // without a controller the element stays uninitialised.
    virtual void Initialize(VaneEmojiData data);
    virtual void UpdateView();
    virtual void UpdateEmojiInstance();
    virtual void UpdateText();
    virtual void UpdateSubText();
    virtual void UpdateInstanceScale();
    // The whole reaction: pop-in, the face's animation (then onComplete),
    // pop-out. Playing again stops this one where it is, completes the
    // face's tweens and restores its parts first. Without a face the pop-in
    // and pop-out play alone and onComplete runs at once.
    virtual Engine::Sequence PlayAnimation(std::function<void()> onComplete);
    virtual Engine::Sequence ShowAnimation();
    virtual Engine::Sequence HideAnimation();

private:
    VaneEmojiAnimationBase* _emojiInstance = nullptr;
    std::optional<VaneEmojiData> _data;
    std::shared_ptr<const UiElementsEmojisScriptableSettings> _emojisData;
    bool _isInitialized = false;
};

} // namespace Corvane::UiElements
