// The same names in other namespaces, or in another file's unnamed
// namespace, are other types.
namespace Demo {
namespace Ui::Detail {
struct Widget {};
}
} // namespace Demo

namespace Demo::Ui {
namespace {
struct Cache {};
}
} // namespace Demo::Ui

namespace Demo::Board {
using Widget = int;
#define MAKE(x) struct x {};
enum Side { Left = 1'000, Right };
extern "C" {
struct Layout {};
}
} // namespace Demo::Board
