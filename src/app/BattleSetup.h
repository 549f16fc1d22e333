#pragma once
// The battle the boot starts until the run's windows stand: a run of the chosen heroes with their starting
// decks, the layout's obstacles and enemies from the scene's templates, the heroes from theirs, each on its
// cells and facing across the board.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

struct HeroConfData;
struct LevelConfData;
struct SceneConfData;

namespace battle_setup {

// The layout of that id, or (id 0) the scene's first ordinary one; null when there is none.
const LevelConfData* ChooseLayout(const SceneConfData& scene, int layoutId);

// A run holding each hero's starting deck, in a shuffled draw order. False, with `error`, when a role is not a
// hero of the tables or there is no run manager.
bool PrepareRun(const std::vector<int>& heroRoles, std::string& error);

// Obstacles and enemies of the layout on their cells; false, with `error`, when a template is missing.
bool PlaceLayout(const SceneConfData& scene, const LevelConfData& layout, std::string& error);

// Each hero on the layout's hero cell of its index; false, with `error`, when a template is missing or the
// layout has too few hero cells.
bool PlaceHeroes(const HeroConfData& heroes, const std::vector<int>& heroRoles, const LevelConfData& layout,
                 std::string& error);

}  // namespace battle_setup
