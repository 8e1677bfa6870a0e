#pragma once

#include <string>
#include <vector>

namespace Corvane::Log {

// Declares log tags of a class. Define one at namespace scope in the class's
// own source file, so that it exists whenever the class is linked in:
//     const Log::CLogAttribute MyModuleLogTags("[my_module]");
class CLogAttribute {
public:
    explicit CLogAttribute(std::string tag, std::vector<std::string> additionalTags = {});
    // `tag` followed by the additional tags.
    const std::vector<std::string>& Tags() const { return _tags; }

private:
    std::vector<std::string> _tags;
};

// Declares an enumeration whose value names are log tags; give the names.
class CLogsEnumAttribute {
public:
    explicit CLogsEnumAttribute(std::vector<std::string> valueNames);
};

namespace Detail {
// Every tag declared so far, in declaration order, duplicates included.
std::vector<std::string> DeclaredTags();
} // namespace Detail

} // namespace Corvane::Log
