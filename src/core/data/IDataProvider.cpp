/*
 * Sends C string arguments to the std::string forms of the typed templates, so the text itself is
 * the value, not a pointer.
 */
#include "core/data/IDataProvider.h"

#include "core/data/CoreDataValues.h"

namespace Corvane::DataManagement {

void IDataProvider::SetValue(const std::string& key, const char* value) {
    SetValue<std::string>(key, value);
}

std::string IDataProvider::GetValue(const std::string& key, const char* defaultValue) const {
    return GetValue<std::string>(key, defaultValue);
}

} // namespace Corvane::DataManagement
