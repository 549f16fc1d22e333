#pragma once
// How a skill or a summon chooses its targets.
#include "data/DataSkillRows.h"

class SkillRange : public DataSkillRange {};
