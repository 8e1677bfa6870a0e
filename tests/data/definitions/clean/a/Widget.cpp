#include "a/Widget.h"

namespace Demo::Ui {

namespace {

// Each file's unnamed namespace is its own.
struct Cache {
    int Size = 0;
};

} // namespace

void Widget::Draw(struct Layout*) {
    struct Local {};     // inside a function
    auto text = R"(class IPainter { };)";
    (void)text;
}

struct Widget::Part {};  // a nested class defined out of line

} // namespace Demo::Ui
