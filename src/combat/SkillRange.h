#pragma once
// How a skill chooses its targets: who may be targeted, whether the player picks the target or the skill finds its
// targets around the user, the radius and the number of targets.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "data/DataSkillRows.h"

class BaseUnit;

class SkillRange : public DataSkillRange {
public:
    bool TargetIsTile() const;
    bool TargetIsEnemy() const;
    bool TargetIsPlayer() const;

    // The units a use hits. No list at all for a bare tile (the caller uses the tile itself); `target` is unused.
    std::optional<std::vector<std::shared_ptr<BaseUnit>>> GetTargets(const std::shared_ptr<BaseUnit>& self,
                                                                     const std::shared_ptr<BaseUnit>& target,
                                                                     glm::vec3& attackPosition, int rangeOffset) const;
    // The same, with a chosen tile in place of the battle selection for ranges the player aims at a tile: a
    // shot that lands after another card was aimed still strikes round its own cell.
    std::optional<std::vector<std::shared_ptr<BaseUnit>>> GetTargetsAroundTile(const std::shared_ptr<BaseUnit>& self,
                                                                               glm::ivec2 tile,
                                                                               glm::vec3& attackPosition,
                                                                               int rangeOffset) const;
    // The real-time mode's direction test.
    bool DirLegal(glm::vec3 self, glm::vec3 target, glm::vec3 selfForward) const;

private:
    std::optional<std::vector<std::shared_ptr<BaseUnit>>> FindTargets(const std::shared_ptr<BaseUnit>& self,
                                                                      const glm::ivec2* tile, glm::vec3& attackPosition,
                                                                      int rangeOffset) const;
    std::vector<std::shared_ptr<BaseUnit>> GetSelectedTargets(const std::shared_ptr<BaseUnit>& self,
                                                              const glm::ivec2* tile, glm::vec3& attackPosition,
                                                              bool& isBareTile) const;
    std::vector<std::shared_ptr<BaseUnit>> GetTileTargets(const std::shared_ptr<BaseUnit>& self, glm::ivec2 tile,
                                                          glm::vec3& attackPosition, bool& isBareTile) const;
    std::vector<std::shared_ptr<BaseUnit>> GetGridTargets(const std::shared_ptr<BaseUnit>& self, int rangeOffset) const;
    std::vector<std::shared_ptr<BaseUnit>> GetRealTimeTargets(const std::shared_ptr<BaseUnit>& self) const;
    void ReduceAtRandom(std::vector<std::shared_ptr<BaseUnit>>& units) const;
};
