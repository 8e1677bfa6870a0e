#pragma once

#include "engine/Object.h"

namespace Corvane::Engine {
class TextComponent;
}
namespace Corvane::Localization {
class LocalizedTextFont;
}

namespace Corvane::Tallyrun::Events::Core {

// A popup's text field with the component that gives it the language's font.
// Either may be empty.
struct CommonTextTextFontPair {
    Engine::Handle<Engine::TextComponent> Text;
    Engine::Handle<Localization::LocalizedTextFont> Font;
};

} // namespace Corvane::Tallyrun::Events::Core
