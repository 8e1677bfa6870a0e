#pragma once

namespace Corvane::Engine {

class RectTransform;

// Runs layout now on a subtree: inputs children first, then sizes parents first.
namespace LayoutRebuilder {

void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);

// A layout input of `rect` changed (its text, a preferred size, a layout
// setting): its layout, and that of the layout groups it sits in, runs again
// in the next layout pass. Rect settings, the child list, the active state
// and layout components mark themselves; this is for what the engine cannot
// see, like a text component's new text. Null (or no running host) is ignored.
void MarkLayoutForRebuild(RectTransform* rect);

} // namespace LayoutRebuilder

} // namespace Corvane::Engine
