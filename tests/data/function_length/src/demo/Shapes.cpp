// A brace in a comment { is no code; nor is one in a literal.
#include "demo/Shapes.h"
#define OPEN {

namespace Demo::Shapes {
namespace {

const char* const Braces = "}{";
const char Brace = '}';

} // namespace

// The class body is longer than the limit, but no function.
class Widget final : public Base {
public:
    int Short() const { return 1; }

    void Long() {
        int a = 0;
        if (a) {
            a = 1;
        }
        a = 2;
    }

private:
    int _a = 0;
    int _b{0};
    int _c = 0;
};

Widget::Widget(int a) : _a{a}, _b(a), _c{} {
    Short();
    Short();
    Short();
    Short();
}

const auto Lambda = [](int x) {
    x += 1;
    x += 2;
    x += 3;
    return x;
};

const std::vector<std::function<void()>> Steps = {
    [] {
        Run();
        Run();
        Run();
        Run();
    },
    [] { Run(); },
};

enum class Side : int {
    Left,
    Right,
    Up,
    Down,
    Front,
    Back,
};

bool operator==(const Widget& a, const Widget& b) {
    /* } */
    return a.Short() ==
           b.Short() &&
           true &&
           true;
}

} // namespace Demo::Shapes
