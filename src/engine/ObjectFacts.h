#pragma once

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
};

} // namespace Corvane::Engine
