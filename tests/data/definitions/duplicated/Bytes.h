#pragma once

namespace Demo::Engine {

typedef unsigned char* Bytes;

} // namespace Demo::Engine
