#pragma once

#include "menus/windows/StoreLoader.h"
#include "ui/windows/AbstractWindowView.h"

namespace Corvane::Tallyrun::Menus {

// The loader's view: the spinner over the dimmed screen.
class LoaderWindowView : public VaneUI::AbstractWindowView {
public:
    static constexpr const char* TemplateName = "menus.loader";

    static void DescribeCopy(Engine::CopyDescription<LoaderWindowView>& d);

    void SetStoreLoader(StoreLoader* loader) { _storeLoader = Engine::Handle<StoreLoader>(loader); }
    StoreLoader* GetStoreLoader() const { return _storeLoader.Get(); }

protected:
    // Hides the spinner.
    void OnUnsubscribe() override;

private:
    Engine::Handle<StoreLoader> _storeLoader;
};

} // namespace Corvane::Tallyrun::Menus
