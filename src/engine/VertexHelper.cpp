#include "engine/VertexHelper.h"

namespace Corvane::Engine {

void VertexHelper::AddQuad(const UIVertex (&quad)[4]) {
    const int start = currentVertCount();
    for (const auto& v : quad) {
        AddVert(v);
    }
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

} // namespace Corvane::Engine
