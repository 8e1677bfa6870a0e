#pragma once

#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

// One picture of the package by name (an app icon, a widget icon).
struct EventPreparationSpriteScriptable {
    std::string Sprite;
};

} // namespace Corvane::Tallyrun::Events::Preparation
