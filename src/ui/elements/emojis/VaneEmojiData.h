#pragma once

#include "engine/Rect.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::UiElements {

class VaneEmojiAnimationBase;
class VaneEmojiElementBase;

// What one reaction shows.
struct VaneEmojiData {
    int EmojiId = 0;
    std::string Text;
    std::string SubText; // empty hides the second line
    std::optional<Engine::Rect> ReferenceRect;
    bool ShowParticles = false;
    bool FitEmojiInReferenceRect = false;

    VaneEmojiData() = default;
    VaneEmojiData(int emojiId, std::string text, std::string subText,
                  std::optional<Engine::Rect> referenceRect, bool showParticles, bool fitEmojiInReferenceRect)
        : EmojiId(emojiId), Text(std::move(text)), SubText(std::move(subText)), ReferenceRect(referenceRect),
          ShowParticles(showParticles), FitEmojiInReferenceRect(fitEmojiInReferenceRect) {}
};

// A face template: its id and the builder that makes the face under a
// parent (the face's object is a new child of `parent`).
struct VaneEmojiTemplate {
    int EmojiId = 0;
    std::function<VaneEmojiAnimationBase*(Engine::Transform* parent)> Build;
};

// The kit's emoji settings: the element's template and the face catalogue.
struct UiElementsEmojisScriptableSettings {
    // Makes a hidden element under `parent`.
    std::function<VaneEmojiElementBase*(Engine::Transform* parent)> BaseEmojiTemplate;
    std::vector<VaneEmojiTemplate> EmojisTemplates;
};

} // namespace Corvane::UiElements
