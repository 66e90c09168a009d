#include "contents/calc/carry_borrow_registry.h"

#include "engine/scene/component_registry.h"

namespace sansu {

void RegisterCarryBorrowComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace sansu
