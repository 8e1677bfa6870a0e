#pragma once

#include "core/data/DataValue.h"

#include <string>
#include <vector>

// Declared apart from DataValue.h: each declaration makes the compiler build
// the whole class, which costs every unit that only names a provider; only
// the units that store or read these types through the typed operations
// include this.
//
// The simple types, the texts, the bytes and the integer lists, made in
// DataValue.cpp.
#define TALLYRUN_CORE_DATA_VALUES(X)                                                                         \
    X(bool)                                                                                                  \
    X(char)                                                                                                  \
    X(signed char)                                                                                           \
    X(unsigned char)                                                                                         \
    X(short)                                                                                                 \
    X(unsigned short)                                                                                        \
    X(int)                                                                                                   \
    X(unsigned int)                                                                                          \
    X(long)                                                                                                  \
    X(unsigned long)                                                                                         \
    X(long long)                                                                                             \
    X(unsigned long long)                                                                                    \
    X(float)                                                                                                 \
    X(double)                                                                                                \
    X(std::string)                                                                                           \
    X(Corvane::DataManagement::Bytes)                                                                        \
    X(std::vector<int>)
TALLYRUN_CORE_DATA_VALUES(TALLYRUN_EXTERN_DATA_VALUE)
