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
#include "engine/scene/component_registry.h"

namespace sansu {

// One line per family.
void RegisterContentsComponents(eng::ComponentRegistry& registry) {
    RegisterAddSub10Components(registry);
    RegisterAddSubExplanationComponents(registry);
    RegisterWordProblemComponents(registry);
    RegisterMissingNumberComponents(registry);
    RegisterRowAndSplitComponents(registry);
    RegisterTeensComponents(registry);
    RegisterCountingComponents(registry);
    RegisterSizeCompareComponents(registry);
    RegisterClockComponents(registry);
}

} // namespace sansu
