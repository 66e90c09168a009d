#pragma once
// A preference store that keeps its values only while the process runs.
#include <memory>

#include "engine/prefs/pref_store.h"

namespace eng {

std::unique_ptr<PrefStore> MakeMemoryPrefStore();

} // namespace eng
