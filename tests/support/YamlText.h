#pragma once
// Writes tables as the content YAML that authors write: one section per table, enumerations by value name.
#include <string>

#include "data/GoableData.h"

namespace fixtures {

std::string TablesAsYaml(const GoableData& tables);

}  // namespace fixtures
