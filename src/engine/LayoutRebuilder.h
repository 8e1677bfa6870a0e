#pragma once

namespace Corvane::Engine {

class RectTransform;

// Runs layout now on a subtree: inputs children first, then sizes parents first.
namespace LayoutRebuilder {

void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);

} // namespace LayoutRebuilder

} // namespace Corvane::Engine
