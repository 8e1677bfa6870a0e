/*
 * Declares Read with the forward header alone, as a reference parameter needs no complete type.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

void Read(const nlohmann::json& document);
