#pragma once

#include "engine/text/TextComponent.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The height a popup's text asks for; 0 for a popup without that text.
inline float PreferredHeightOf(const Engine::TextComponent* text) {
    return text ? text->preferredHeight() : 0;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
