/*
 * Sets the top offset of a page's rectangle once, on waking, by device kind.
 */
#include "menus/me/MeContentOffset.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"

namespace Corvane::Tallyrun::ModulesImplementation {

void MeContentOffset::Awake() {
    Engine::RectTransform* rect = gameObject()->rectTransform();
    const Engine::Vector2 max = rect->offsetMax();
    // SetOffsetMax takes both axes, so x is written back unchanged: on a phone {-10, 0} becomes
    // {-10, -32}.
    rect->SetOffsetMax({max.x, Utils::ScreenUtils::IsTablet() ? TabletTop : PhoneTop});
}

} // namespace Corvane::Tallyrun::ModulesImplementation
