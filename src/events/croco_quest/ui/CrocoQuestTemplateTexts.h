#pragma once

#include "engine/Object.h"
#include "engine/text/TextAlignmentOptions.h"

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Tallyrun::Events::Core {
class CommonEventsLocalizedTextText;
}

namespace Corvane::Tallyrun::Events::CrocoQuest {

// A white label on `object` that shrinks to fit and shows the event's text
// of `key` once its field is initialised; for the module's templates.
Engine::Handle<Core::CommonEventsLocalizedTextText> EventText(Engine::GameObject* object, const char* key, float size,
                                                              Engine::TextAlignmentOptions alignment);

} // namespace Corvane::Tallyrun::Events::CrocoQuest
