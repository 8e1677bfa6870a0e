/*
 * Defines Read and includes the full JSON header here, in the source file.
 */
#include "demo/Forward.h"

#include <nlohmann/json.hpp>

void Read(const nlohmann::json&) {}
