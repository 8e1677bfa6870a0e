#pragma once

#include <string>

namespace Corvane::Tallyrun::Tournaments::Tools {

// A saved file is kept as its copies ("ui_data_back00", "ui_data_back01"):
// given the file's own name, the path of its newest copy; any other path
// (a copy, a body, a missing file) as it is.
std::string NewestCopy(const std::string& file);

} // namespace Corvane::Tallyrun::Tournaments::Tools
