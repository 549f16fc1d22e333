#pragma once
// Small data sets for tests, built through the same row structures the game loads.
#include "data/GameLevelConf.h"
#include "data/GoableData.h"
#include "data/LanguageData.h"

#include <string>

namespace fixtures {

// A text row of one language: `id` of text type `type`, with its name and description.
TextInfo Text(int id, int type, std::string name, std::string desc = "");

// `rowsPerTable` rows in each of the 40 tables with every column set to a value of its own: every number
// differs from every other, so ids and skill keys never repeat and a swapped column shows.
GoableData FilledTables(int rowsPerTable);

// Texts in English and one other language, and two difficulty levels.
LanguageData SmallTexts();
GameLevelConf SmallLevels();

}  // namespace fixtures
