#pragma once

#include "engine/GameObject.h"
#include "l10n/themes/ThemedComponent.h"

#include <string>

namespace Corvane::Localization {

// A themed component over one target of kind T: the one on its object, or
// with FindInChildren the first among the descendants (inactive included).
template <typename T> class ThemedSingleBase : public ThemedComponent {
public:
    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    T* Target() const { return _target.Get(); }
    void SetFindInChildren(bool value) { _findInChildren = value; }

protected:
    void OnInitialize() override {
        if (_target) {
            return;
        }
        T* found = gameObject()->template GetComponent<T>();
        if (!found && _findInChildren) {
            found = gameObject()->template GetComponentInChildren<T>(true);
        }
        _target = found;
    }

private:
    std::string _key;
    Engine::Handle<T> _target;
    bool _findInChildren = false;
};

} // namespace Corvane::Localization
