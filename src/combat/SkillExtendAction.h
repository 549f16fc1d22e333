#pragma once
// An extra effect of a skill or buff, named by id (920001-929999) from an effect list.
#include "data/DataSkillRows.h"

class SkillExtendAction : public DataSkillExtendAction {};
