#include "demo/State.h"

#include <string>

namespace Demo {

// Mutable: each of these is reported.
int Counter = 0;
const char* Name = "a pointer to const is itself mutable";
std::vector<const int*> Pointers;
int Widget::Made = 0;

namespace {
std::string Cache;
static struct {
    int Hits;
} Stats;
} // namespace

int Next() {
    static int next = 0;
    thread_local std::vector<int> scratch;
    static std::function<bool()> hook;
    static Widget pool(Counter, Shared());
    return ++next + static_cast<int>(scratch.size());
}

// Constant once initialised, or no variable at all: none is reported.
const int Limit = 3;
constexpr int Twice = 6;
const char* const Title = "const pointer";
constinit const int Early = 1;
extern int Elsewhere;
enum class Side : int;
struct Forward;
using Alias = int;
int Function(int value);
std::string Describe(const Widget& widget);
static_assert(sizeof(int) >= 4);

namespace {
const std::string Label = "x";
const auto Pure = [] { return 2; };
// A lambda at namespace scope holds no state: measured as a function.
auto Callback = [] { return 1; };
} // namespace

const std::string& Text() {
    static const std::string text = "built once";
    static constexpr int Size = 2;
    static Widget& shared = Shared();
    static const Widget fixed(Limit, Shared());
    int local = static_cast<int>(Size);
    return text;
}

} // namespace Demo
