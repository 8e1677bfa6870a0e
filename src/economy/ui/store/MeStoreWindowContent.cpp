/*
 * Passes the window's lifecycle calls on to the store page it holds, and skips them where no store
 * is set. Showing and hiding also switch this object's active flag.
 */
#include "economy/ui/store/MeStoreWindowContent.h"

#include "economy/ui/store/StoreWindowContent.h"
#include "engine/GameObject.h"

namespace Corvane::Tallyrun::Economy {

void MeStoreWindowContent::DescribeCopy(Engine::CopyDescription<MeStoreWindowContent>& d) {
    d.Base<Engine::Behaviour>().Reference(&MeStoreWindowContent::Store);
}

void MeStoreWindowContent::OnInit(const std::any& data) {
    if (Store)
        Store->OnInit(data);
}

void MeStoreWindowContent::OnSubscribe() {
    if (Store)
        Store->OnSubscribe();
}

void MeStoreWindowContent::OnUnsubscribe() {
    if (Store)
        Store->OnUnsubscribe();
}

void MeStoreWindowContent::ShowLogic() {
    // The object is active before the store's show logic runs; HideLogic mirrors this and switches
    // it off last.
    gameObject()->SetActive(true);
    if (Store)
        Store->ShowLogic();
}

void MeStoreWindowContent::HideLogic() {
    if (Store)
        Store->HideLogic();
    gameObject()->SetActive(false);
}

void MeStoreWindowContent::OnUnload() {
    if (Store)
        Store->OnUnload();
}

void MeStoreWindowContent::OnOrientationChanged() {
    if (Store)
        Store->OnOrientationChanged();
}

} // namespace Corvane::Tallyrun::Economy
