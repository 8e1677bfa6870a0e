#pragma once

#include "engine/Rect.h"

#include <optional>
#include <string>

namespace Corvane::Engine {

// What an object shows a scripted check beyond its name and rect (the
// headless script's "tree"), gathered from its components: each fills in
// what it knows and leaves the rest.
struct ObjectFacts {
    // Set by a control: whether one of the object's controls takes input now.
    std::optional<bool> Interactable;
    // Set by a text component: the text it shows.
    std::optional<std::string> Text;
    // Set by a text component: the size it draws its text at (after any
    // auto-sizing to its rect).
    std::optional<float> FontSize;
    // Set by a text component: the box around the glyphs it draws, in the
    // same world units as the object's rect (screen pixels on a screen-space
    // canvas); unset when it draws nothing. A box reaching past the rect
    // means the text overflows it.
    std::optional<Rect> TextRect;
    // Set by a text component: how many of the glyphs it draws show as in a
    // mirror (back to front), as the frame draws them.
    std::optional<int> MirroredGlyphs;
};

} // namespace Corvane::Engine
