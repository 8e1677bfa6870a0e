/*
 * Lays its rectangle over another one. Awake subscribes to the safe area, copies at once and, on
 * tablets, starts a routine for one more copy; all three paths end in Copy, which reads the source
 * afresh.
 */
#include "app/screens/SafeAreaIgnore.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/core/ScreenUtils.h"
#include "ui/windows/utils/SafeAreaBase.h"

namespace Corvane::Tallyrun {

namespace {

// `then` is taken by value so that the coroutine owns it across the yield; a reference to the
// caller's temporary would dangle by the time it is called.
Engine::Routine NextFrame(std::function<void()> then) {
    co_yield nullptr;
    then();
}

} // namespace

void SafeAreaIgnore::DescribeCopy(Engine::CopyDescription<SafeAreaIgnore>& d) {
    d.Base<Engine::Behaviour>().Reference(&SafeAreaIgnore::_safeArea).Reference(&SafeAreaIgnore::_copyFrom);
}

void SafeAreaIgnore::Setup(VaneUI::SafeAreaBase* safeArea, Engine::RectTransform* copyFrom) {
    _safeArea = safeArea;
    _copyFrom = copyFrom;
}

void SafeAreaIgnore::Awake() {
    if (VaneUI::SafeAreaBase* safeArea = _safeArea.Get()) {
        // The handler captures `this`, which is why OnDestroy resets the subscription.
        _applied = safeArea->Applied().Subscribe([this] { Copy(); });
    }
    Copy();
    if (Utils::ScreenUtils::IsTablet()) {
        // The routine ends with this behaviour, so `this` outlives it.
        StartCoroutine(NextFrame([this] { Copy(); }));
    }
}

void SafeAreaIgnore::Copy() {
    const Engine::RectTransform* from = _copyFrom.Get();
    if (!from) {
        return;
    }
    Engine::RectTransform* rect = gameObject()->rectTransform();
    // Anchors first: moving them afterwards would shift the copied place.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    // With both anchors on one point, the size delta is the size itself: a 300 by 200 source gives
    // {300, 200}.
    rect->SetSizeDelta({from->rect().width, from->rect().height});
    rect->SetPosition(from->position());
}

} // namespace Corvane::Tallyrun
