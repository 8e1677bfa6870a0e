#pragma once

#include "ui/elements/emojis/VaneEmojiData.h"

#include <memory>

// The kit's own emoji settings: the element template and the eleven faces
// (ids 1 to 11), drawn from plain coloured parts.
namespace Corvane::UiElements::EmojiCatalogue {

std::shared_ptr<const UiElementsEmojisScriptableSettings> Default();
// The element: a hidden 108-high object with its plate, second line, face
// parent and particles.
VaneEmojiElementBase* BuildElement(Engine::Transform* parent);
// Face `id` under `parent`, or null for an id outside 1 to 11.
VaneEmojiAnimationBase* BuildFace(int id, Engine::Transform* parent);

} // namespace Corvane::UiElements::EmojiCatalogue
