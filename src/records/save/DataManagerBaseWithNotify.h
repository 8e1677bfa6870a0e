#pragma once

#include "base/Event.h"
#include "records/save/DataManagerBase.h"

#include <string_view>

namespace Corvane::Tallyrun::DataSave {

// A record manager that announces each changed property by name before the
// record is saved, so a handler already reads the new value and the file
// changes after every handler ran.
template <class T> class DataManagerBaseWithNotify : public DataManagerBase<T> {
public:
    // (sender, property name); raised synchronously inside the setter.
    Base::Event<const DataManagerBaseWithNotify&, std::string_view> PropertyChanged;

protected:
    using DataManagerBase<T>::DataManagerBase;

    template <class F> bool SetField(F& field, const F& value, std::string_view propertyName) {
        if (DataManagerBase<T>::IsSame(field, value)) {
            return false;
        }
        field = value;
        OnPropertyChanged(propertyName);
        this->SaveData();
        return true;
    }

    virtual void OnPropertyChanged(std::string_view propertyName) {
        PropertyChanged.Invoke(*this, propertyName);
    }
};

} // namespace Corvane::Tallyrun::DataSave
