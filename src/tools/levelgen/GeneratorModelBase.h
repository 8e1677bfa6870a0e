#pragma once

#include "base/Event.h"

#include <string>

namespace Corvane::Tallyrun::Tools::LevelGen {

// Base of the tool's models: one notification per property change, by the
// property's name, which the views mirror.
class GeneratorModelBase {
public:
    virtual ~GeneratorModelBase() = default;

    // Handlers receive the model and the property's name.
    Base::Event<const GeneratorModelBase&, const std::string&> PropertyChanged;

protected:
    // Stores the value and notifies when it differs from the field.
    template <typename T> bool SetField(T& field, const T& value, const std::string& name) {
        if (field == value) {
            return false;
        }
        field = value;
        OnPropertyChanged(name);
        return true;
    }
    void OnPropertyChanged(const std::string& name) { PropertyChanged.Invoke(*this, name); }
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
