#pragma once

#include <functional>
#include <string>

namespace Corvane::Engine {
class GameObject;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::CrocoQuest::Gallery {

// The result screen's croco cards on sample texts, top down in the kit's
// standard card: the progress card Active at 3 of 7, in its Pause and
// Completed looks, and the promo card, with `text` of the sample keys
// ("gallery_croco_card_title", ...), on the kit's Arabic side and fonts when
// `arabic`. Registers the progress card's body.
Engine::GameObject* BuildSampleCards(Engine::Transform* parent,
                                     const std::function<std::string(const char*)>& text, bool arabic);

} // namespace Corvane::Tallyrun::Events::CrocoQuest::Gallery
