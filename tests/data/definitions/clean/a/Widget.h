#pragma once

// Constructs that name a type without defining it, or define it where the
// check must not look: none of them is a second definition.
#include <cstdint>

namespace Demo::Ui {

class Widget;            // a forward declaration
struct Layout;
enum class Side : std::uint8_t;  // an opaque enum declaration

template <typename T, class U = int>
struct Box {
    struct Inner {};     // members are not at namespace scope
    using Value = T;
};

template <>
struct Box<Widget, int> {};  // a specialization names no new type

class IPainter {
public:
    virtual ~IPainter() = default;
    // "class IPainter {" in a string or a comment is not code: struct Fake {};
    virtual const char* Name() const { return "struct Widget {};"; }
};

class Widget final : public Box<Widget, decltype(sizeof(int))> {
public:
    void Draw(struct Layout* layout);
};

enum class Side : std::uint8_t { Left, Right };

using namespace std;
namespace Alias = Demo::Ui;

} // namespace Demo::Ui

template <>
struct std::hash<Demo::Ui::Widget> {};
