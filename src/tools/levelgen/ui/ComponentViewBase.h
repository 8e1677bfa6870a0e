#pragma once

#include "base/Exceptions.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "tools/levelgen/GeneratorModelBase.h"
#include "tools/levelgen/ui/ValueField.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class Selectable;
class TextComponent;
class Toggle;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tools::LevelGen {

// What every view of the tool shares, whatever its model's type: the
// bindings of named model properties to visual parts, run when the model
// notifies that property, and the clean-ups run when the view unbinds.
// C++ has no property lookup by name, so a binding takes the property's name
// (the notification it follows) with its getter and, for two-way bindings,
// its setter. The parts bound must outlive the view's bindings (they are
// the view's own children). Main thread only.
class ComponentViewBase : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    // Runs every clean-up in order, drops the clean-ups and the bindings,
    // then OnUnbind. Destroying the view does this too.
    void Unbind();
    // Adds `action` to those run on the notification `name`.
    void AddBinding(const std::string& name, Action action);

    // The binding operations: each fails with InvalidOperationException
    // "Model reference is null" before a model is bound, stores its update
    // under `name` and applies the current value at once.
    // The field shows the property; the field's changes set it.
    template <typename V>
    void Bind(ValueField<V>& field, const std::string& name, std::function<V()> get,
              std::function<void(V)> set) {
        AddAndApply(name, [&field, get] { field.SetValue(get()); });
        auto changed = std::make_shared<Base::Subscription>(field.OnValueChanged().Subscribe(std::move(set)));
        AddCleanup([changed] { changed->Reset(); });
    }
    // The toggle is on while the property is; its changes set it.
    void Bind(Engine::Toggle& toggle, const std::string& name, std::function<bool()> get,
              std::function<void(bool)> set);
    // The label shows a text property.
    void Bind(Engine::TextComponent& label, const std::string& name, std::function<std::string()> get);
    // The label shows a property of another type through `formatter`; a
    // missing formatter throws ArgumentNullException("formatter").
    template <typename P>
    void Bind(Engine::TextComponent& label, const std::string& name, std::function<P()> get,
              std::function<std::string(const P&)> formatter) {
        RequireModel();
        if (!formatter) {
            throw Base::ArgumentNullException("formatter");
        }
        Bind(label, name, std::function<std::string()>([get, formatter] { return formatter(get()); }));
    }
    void BindInteractable(Engine::Selectable& control, const std::string& name, std::function<bool()> get);
    void BindActive(Engine::GameObject& object, const std::string& name, std::function<bool()> get);

protected:
    // Stores the model, follows its notifications (dropping an earlier
    // model's), unbinds what an earlier model left, then OnBindModel.
    void BindModel(GeneratorModelBase& model);
    bool HasModel() const { return _model != nullptr; }
    // Adds `cleanup` to those Unbind runs, after the earlier ones.
    void AddCleanup(Action cleanup) { _cleanups.push_back(std::move(cleanup)); }
    virtual void OnBindModel() = 0;
    virtual void OnUnbind() {}
    void OnDestroy() override;

private:
    void RequireModel() const;
    // Needs a model; stores `update` under `name` and runs it once.
    void AddAndApply(const std::string& name, Action update);
    void OnModelPropertyChanged(const std::string& name);

    GeneratorModelBase* _model = nullptr;
    Base::Subscription _modelChanged;
    std::map<std::string, std::vector<Action>> _bindings;
    std::vector<Action> _cleanups;
};

// A view of one model type T (a GeneratorModelBase).
template <typename T> class ComponentView : public ComponentViewBase {
public:
    // A null model throws ArgumentNullException("model"). The model must
    // outlive the binding (or be unbound first).
    void Bind(T* model) {
        if (model == nullptr) {
            throw Base::ArgumentNullException("model");
        }
        _typedModel = model;
        BindModel(*model);
    }
    using ComponentViewBase::Bind;
    // The bound model, or null.
    T* Model() const { return _typedModel; }

protected:
    virtual void OnBind(T& model) = 0;

private:
    void OnBindModel() final { OnBind(*_typedModel); }
    T* _typedModel = nullptr;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
