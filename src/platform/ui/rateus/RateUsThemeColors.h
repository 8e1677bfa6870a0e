#pragma once

#include "engine/Object.h"
#include "platform/ui/rateus/RateThemeColorsKey.h"

namespace Corvane::Engine {
class Graphic;
}

// The rate-us windows' themed colours.
namespace Corvane::Platform::RateUsThemeColors {

// The theme's colour of `key` on `graphic`; the template's colour stays
// when no theme has one. A null or destroyed graphic is skipped.
void Apply(const Engine::Handle<Engine::Graphic>& graphic, RateThemeColorsKey key);

template <typename G> void Apply(const Engine::Handle<G>& graphic, RateThemeColorsKey key) {
    Apply(Engine::Handle<Engine::Graphic>(graphic.Get()), key);
}

} // namespace Corvane::Platform::RateUsThemeColors
