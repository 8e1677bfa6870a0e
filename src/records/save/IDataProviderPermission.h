#pragma once

namespace Corvane::Tallyrun::DataSave {

// Whether a provider's writes go through at once or are held back.
class IDataProviderPermission {
public:
    virtual ~IDataProviderPermission() = default;

    virtual bool IsAllowed() const = 0;
    virtual void SetIsAllowed(bool allowed) = 0;
};

} // namespace Corvane::Tallyrun::DataSave
