#pragma once

#include <memory>

namespace Corvane::Engine {
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

class CellView;

namespace CellViewTemplate {
// Builds a cell view under `parent`: a square anchored at the top-left of
// its parent, a rounded sliced background (`background`, may be null for a
// plain square) and the digit image above it; the background takes touches.
// Throws InvalidOperationException naming the part when one is missing.
CellView* Create(Engine::Transform* parent, const std::shared_ptr<Engine::Sprite>& background);
} // namespace CellViewTemplate

} // namespace Corvane::Tallyrun::GameUi
