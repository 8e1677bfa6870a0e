/*
 * Connects a model's named notifications to updates of visual parts. Binding stores an update
 * under a property name and runs it once; later notifications of that name run it again through
 * OnModelPropertyChanged. Two-way bindings also subscribe to the control and leave a clean-up that
 * ends the subscription. Unbind undoes all this, and it runs before each new model is bound as
 * well as on destruction.
 */
#include "tools/levelgen/ui/ComponentViewBase.h"

#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Corvane::Tallyrun::Tools::LevelGen {

void ComponentViewBase::BindModel(GeneratorModelBase& model) {
    _model = &model;
    // Only the bound model drives the bindings: an earlier model's
    // notifications would run the new model's updates.
    _modelChanged = model.PropertyChanged.Subscribe(
        [this](const GeneratorModelBase&, const std::string& name) { OnModelPropertyChanged(name); });
    // The model pointer is already the new one here, so a clean-up or OnUnbind that asks for the
    // model does not get the earlier one.
    Unbind();
    OnBindModel();
}

void ComponentViewBase::Unbind() {
    // A clean-up may not add clean-ups; take the list first.
    std::vector<Action> cleanups = std::move(_cleanups);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. A clean-up added
    // while the loop runs would then wait for the next Unbind.
    _cleanups.clear();
    for (const Action& cleanup : cleanups) {
        cleanup();
    }
    _bindings.clear();
    OnUnbind();
}

void ComponentViewBase::AddBinding(const std::string& name, Action action) {
    _bindings[name].push_back(std::move(action));
}

void ComponentViewBase::AddAndApply(const std::string& name, Action update) {
    RequireModel();
    // Stores a copy, as the same action is run right after.
    AddBinding(name, update);
    update();
}

void ComponentViewBase::Bind(Engine::Toggle& toggle, const std::string& name, std::function<bool()> get,
                             std::function<void(bool)> set) {
    // The value is shown before the subscription is made, so this first update does not reach
    // `set`.
    AddAndApply(name, [&toggle, get] { toggle.SetIsOn(get()); });
    // std::function needs a copyable callable; through the shared pointer, copies of the clean-up
    // refer to one subscription.
    auto changed = std::make_shared<Base::Subscription>(toggle.onValueChanged().Subscribe(std::move(set)));
    AddCleanup([changed, &toggle] {
        changed->Reset();
        toggle.onValueChanged().Clear();
    });
}

void ComponentViewBase::Bind(Engine::TextComponent& label, const std::string& name,
                             std::function<std::string()> get) {
    AddAndApply(name, [&label, get] { label.SetText(get()); });
}

void ComponentViewBase::BindInteractable(Engine::Selectable& control, const std::string& name,
                                         std::function<bool()> get) {
    AddAndApply(name, [&control, get] { control.SetInteractable(get()); });
}

void ComponentViewBase::BindActive(Engine::GameObject& object, const std::string& name,
                                   std::function<bool()> get) {
    AddAndApply(name, [&object, get] { object.SetActive(get()); });
}

void ComponentViewBase::OnDestroy() {
    Unbind();
    // Dropped after the clean-ups, so later notifications no longer reach this view. With the
    // model pointer null, a further binding throws in RequireModel.
    _modelChanged.Reset();
    _model = nullptr;
}

void ComponentViewBase::RequireModel() const {
    if (_model == nullptr) {
        throw Base::InvalidOperationException("Model reference is null");
    }
}

void ComponentViewBase::OnModelPropertyChanged(const std::string& name) {
    // Uses find because operator[] would add an empty entry for each notified name that has no
    // binding.
    const auto found = _bindings.find(name);
    if (found == _bindings.end()) {
        return;
    }
    // An update may rebind the view; run the actions as they were.
    const std::vector<Action> actions = found->second;
    for (const Action& action : actions) {
        action();
    }
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
