/*
 * Finishes a tutorial so that subscribers hear of it before Clear runs.
 */
#include "game_ui/board/tutorial/TutorialBase.h"

namespace Corvane::Tallyrun::GameUi {

void TutorialBase::Complete() {
    OnComplete();
    _completed.Invoke(*this);
    Clear();
}

} // namespace Corvane::Tallyrun::GameUi
