#pragma once
namespace eng { class ComponentRegistry; }

namespace sansu {

// Registers the mode and button classes of the carrying and borrowing contents 11_1, 11_2, 11_3, 12_1, 12_2 and 12_3.
void RegisterCarryBorrowComponents(eng::ComponentRegistry& registry);

} // namespace sansu
