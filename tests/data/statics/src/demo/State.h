/*
 * Declares a class that mixes changeable statics, constant statics, static functions and one
 * ordinary member.
 */
#pragma once

namespace Demo {

class Widget {
public:
    static int Made;
    static inline thread_local int PerThread = 0;
    static constexpr int Max = 4;
    static const int Min;
    static Widget& Shared();
    static std::function<void()> MakeHook();
    int _member = 0;
};

} // namespace Demo
