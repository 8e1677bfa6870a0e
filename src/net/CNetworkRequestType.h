/*
 * Names the two HTTP methods the request queue can send.
 */
#pragma once

#include <cstdint>

namespace Corvane::Net {

enum class CNetworkRequestType : std::int32_t { Get = 0, Post = 1 };

} // namespace Corvane::Net
