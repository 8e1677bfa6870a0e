#pragma once

#include "engine/Color.h"

#include <string_view>

namespace Corvane::Engine {
class GameObject;
}
namespace Corvane::Tallyrun::UI {
class VaneButton;
}

// The developer screens' pieces.
namespace Corvane::Tallyrun::DebugParts {

// A button over the whole of `object`: a `face` fill with a centred plain
// caption (not localised) in `text`, paler while disabled.
UI::VaneButton* PlainButton(Engine::GameObject* object, Engine::Color face, Engine::Color text,
                            std::string_view caption, float fontSize = 13);

} // namespace Corvane::Tallyrun::DebugParts
