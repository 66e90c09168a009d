#include "engine/core/component.h"
#include "engine/scene/field_reader.h"

namespace eng {

// A component without editor-set fields reads nothing: any field given in scene data is
// reported by the loader as unknown.
void Component::ReadFields(FieldReader& /*reader*/) {}

} // namespace eng
