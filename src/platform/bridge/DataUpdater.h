#pragma once

#include <functional>
#include <string>

namespace Corvane::Platform {

// The source of one JSON text from the native side for a module (remote
// configuration, A/B tests). The owner sets the callback with Initialize;
// the subclass registers its message listener and starts its plugin.
class DataUpdater {
public:
    using DataCallback = std::function<void(const std::string&)>;
    virtual ~DataUpdater() = default;

    void Initialize(DataCallback onDataUpdated) {
        _onDataUpdated = std::move(onDataUpdated);
        OnInitialize();
    }

protected:
    virtual void OnInitialize() = 0;
    void OnDataReceived(const std::string& data) {
        if (_onDataUpdated) {
            _onDataUpdated(data);
        }
    }

private:
    DataCallback _onDataUpdated;
};

} // namespace Corvane::Platform
