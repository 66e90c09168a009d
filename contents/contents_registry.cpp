/*
 * Hands the caller's component registry to the registration function of each content family in
 * turn, so that a scene can refer to a component class by name. No state is kept here, and a new
 * family needs its own include and call in this list.
 */
#include "contents/contents_registry.h"

#include "contents/addsub10/addsub10_registry.h"
#include "contents/addsub10/explanations_registry.h"
#include "contents/addsub10/word_problems_registry.h"
#include "contents/addsub10/missing_number_registry.h"
#include "contents/numbers/row_and_split_registry.h"
#include "contents/numbers/teens_registry.h"
#include "contents/numbers/counting_registry.h"
#include "contents/clock_size/size_compare_registry.h"
#include "contents/clock_size/clock_registry.h"
#include "contents/common/counter_grid.h"
#include "contents/calc/three_numbers_registry.h"
#include "contents/calc/carry_borrow_registry.h"
#include "contents/calc/equations_and_tens_registry.h"
#include "contents/numbers/table_and_line_registry.h"
#include "contents/numbers/tracing_and_explanations_registry.h"
#include "engine/scene/component_registry.h"

namespace sansu {

// One line per family.
void RegisterContentsComponents(eng::ComponentRegistry& registry) {
    // The counter grid comes from contents/common and has no family function, so it is registered
    // directly. The string is the name scenes use and must stay as it is if the C++ class is
    // renamed.
    registry.Register<CCounterGrid>("CCounterGrid");
    RegisterAddSub10Components(registry);
    RegisterAddSubExplanationComponents(registry);
    RegisterWordProblemComponents(registry);
    RegisterMissingNumberComponents(registry);
    RegisterRowAndSplitComponents(registry);
    RegisterTeensComponents(registry);
    RegisterCountingComponents(registry);
    RegisterSizeCompareComponents(registry);
    RegisterClockComponents(registry);
    RegisterThreeNumbersComponents(registry);
    RegisterCarryBorrowComponents(registry);
    RegisterEquationsAndTensComponents(registry);
    RegisterTableAndLineComponents(registry);
    RegisterTracingAndExplanationComponents(registry);
}

} // namespace sansu
