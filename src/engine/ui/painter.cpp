#include "engine/ui/painter.h"

namespace quarn {

struct Painter::Device {};
Painter::Painter() = default;
Painter::~Painter() = default;
void Painter::Paint(const DrawList&, const std::function<void(Component&, const Placement&)>&) {}

}  // namespace quarn
