#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

class EmojiPopupContainerView;

namespace EmojiPopupTemplate {

// The popup container over the whole of `parent`, with a view per kind near
// its top, every view off. Faces are drawn from plain shapes; `hand` (may
// be null: a square) is the waving hand's picture.
EmojiPopupContainerView* Build(Engine::Transform* parent, std::shared_ptr<Engine::Sprite> hand = nullptr);

} // namespace EmojiPopupTemplate
} // namespace Corvane::Tallyrun::GameUi
