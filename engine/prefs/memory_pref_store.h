#pragma once
// A preference store that keeps its values only while the process runs.
#include <filesystem>
#include <memory>

#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_values.h"

namespace eng {

// Starts with `values`; `file` names the store file they were read from (empty for none).
std::unique_ptr<PrefStore> MakeMemoryPrefStore(PrefValues values = {}, std::filesystem::path file = {});

} // namespace eng
