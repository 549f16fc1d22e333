#pragma once
// What the playtest's battle players read off the battle to decide where to touch: who stands where, how hurt
// and shielded each unit is, what each hand card costs, reaches and does, and which cells the game highlights.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/DataEnums.h"
#include "engine/world/handle.h"

class Card;
class CardObject;

namespace playtest {

// A unit on the board, alive.
struct UnitSight {
    int id = 0;
    bool hero = false;
    std::vector<glm::ivec2> cells;
    float hp = 0;
    float block = 0;
};

// A shown hand card as a player reads it.
struct CardSight {
    // Reads null once the shown card is gone: a touch may send it away.
    engine::Handle<CardObject> shown;
    std::shared_ptr<Card> card;
    std::string itemUuid;
    CardType type = CardType::All;
    TargetType target = TargetType::Slef;
    LaunchType launch = LaunchType::Auto;
    // Cells from the user's body to the target; for an area card, the area's own reach around its centre.
    int reach = 0;
    int area = 0;
    // Hits every foe in reach at once (an untargeted attack).
    bool hitsAll = false;
    float cost = 0;
    float damage = 0;
    float block = 0;
    bool playable = false;

    bool Targeted() const { return launch == LaunchType::Select; }
    bool AimsAtTile() const;
    bool AimsAtFriend() const;
    // Raises its user's own values (strength and the like) without blocking or hurting anyone.
    bool IsBuff() const { return type != CardType::Attack && type != CardType::Move && block <= 0 && damage <= 0; }
};

// The living units of one side, in registration order.
std::vector<UnitSight> UnitsOf(bool heroes);
std::optional<UnitSight> UnitById(int id);
// The unit's cells on the grid; none when it has no body there.
std::vector<glm::ivec2> CellsOf(int unitObjId);
// The fewest grid steps between any cell of one body and any cell of the other.
int Distance(const std::vector<glm::ivec2>& a, const std::vector<glm::ivec2>& b);
// The fewest steps over free cells (up, down, left, right) from `from` to a cell within `reach` of one of the
// foes' cells; a body walks around obstacles and other bodies. A large number when no such cell can be reached.
int StepsIntoReach(glm::ivec2 from, const std::vector<UnitSight>& foes, int reach);
// The unit's current action points.
float ActionPoints(int unitObjId);
// The hand cards shown for the unit now, in hand order.
std::vector<CardSight> HandOf(int unitObjId);
// The free cells the grid highlights now: where a walk order is accepted.
std::vector<glm::ivec2> HighlightedFreeCells();
// Whether a tap at this screen point lands on a hand card, which takes the touch before the board behind it.
bool HandCovers(glm::vec2 screen);

}  // namespace playtest
