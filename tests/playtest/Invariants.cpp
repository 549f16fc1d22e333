/*
 * Compares the battle's separate records of the same facts, card piles, grid cells, unit values
 * and scene positions, and words the first disagreement as a text. The checks walk the units
 * through Units(), whose order by id makes the reported fault and the state text independent of
 * the registry's order. CheckInvariants runs the checks in a fixed order and stops at the first
 * text that is not empty. StateText turns the same sources into one string that can be compared
 * with an earlier one. Nothing is remembered between calls.
 */
#include "playtest/Invariants.h"

#include <cmath>
#include <map>
#include <memory>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseUnit.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/format.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

namespace playtest {
namespace {

// The registered units; none when the registry is empty.
std::vector<std::shared_ptr<BaseUnit>> Registered(const DataManager& data) {
    // The list is moved out of the answer, which is right only as long as GetUnitsAtRuntime hands
    // out a list of the caller's own and not the registry's storage.
    auto units = data.GetUnitsAtRuntime();
    return units ? std::move(*units) : std::vector<std::shared_ptr<BaseUnit>>{};
}

// CardsInOnePile looks through these piles alone, and StateText prints their sizes in this order.
// A card in a pile not listed here goes unchecked.
constexpr EventPosition kPiles[] = {EventPosition::DrawPile,       EventPosition::YourHand,
                                    EventPosition::DiscardPile,    EventPosition::AshesPile,
                                    EventPosition::PowerCardGrave, EventPosition::StagingPile};

// The registered units, alive or dying, by unit object id.
std::map<int, std::shared_ptr<BaseUnit>> Units() {
    // Should two registered units share an id, the later one replaces the earlier. The shared
    // pointers keep the units alive while a check runs.
    std::map<int, std::shared_ptr<BaseUnit>> units;
    if (const DataManager* data = DataManager::Instance()) {
        for (const auto& unit : Registered(*data)) {
            if (unit) units[unit->objInstanceId] = unit;
        }
    }
    return units;
}

// How far a unit may stray past the outer tiles sideways or below (a knock-back, a stumble) before it counts as
// lost; leaps and flung bodies may rise higher before they come down again.
constexpr float kBoardMargin = 2.0f;
constexpr float kHeightAllowed = 8.0f;

}  // namespace

// Cards are told apart by address, not by Id, so two copies of the same card are fine. The record
// spans all units, so one card object held by two units is a fault, as is one listed twice in a
// single pile.
std::string CardsInOnePile() {
    std::map<const Card*, std::string> seen;
    for (const auto& [id, unit] : Units()) {
        for (const EventPosition pile : kPiles) {
            const CardList* cards = CardManager::GetPile(id, pile);
            if (!cards) continue;
            for (const auto& card : *cards) {
                if (!card) return engine::Format("unit {0} holds an empty card in {1}", id, pile);
                const std::string where = engine::Format("{0} of unit {1}", pile, id);
                // When the card is already known, emplace leaves the old entry alone, so
                // entry->second still names the place where it was first seen.
                const auto [entry, fresh] = seen.emplace(card.get(), where);
                if (!fresh) {
                    return engine::Format("card {0} ({1}) is both in {2} and in {3}", card->Id, card->itemUuid,
                                          entry->second, where);
                }
            }
        }
    }
    return {};
}

// Checks both directions, since each misses what the other finds. If unit 7 goes from 2_3 to 2_4
// and the grid still names it on 2_3, only the first pass sees that; if the grid never gave it
// 2_4, only the second does.
std::string GridAgreesWithUnits() {
    SqGrid* grid = SqGrid::Instance();
    if (!grid) return {};
    for (int x = 0; x < grid->width; ++x) {
        for (int y = 0; y < grid->height; ++y) {
            const MapNode* node = SqGrid::GetMapNode(x, y);
            if (!node || !node->HashUnit()) continue;
            const MyControllerMono* mono = PublicDataManager::FindController(node->UnitId);
            if (!mono) continue;  // a unit that died keeps no cell once its scene object is gone
            const UnitPathFinding* path = mono->gameObject().GetComponent<UnitPathFinding>();
            bool listed = false;
            // A controller without a UnitPathFinding counts as standing nowhere, so a cell that
            // names its unit is reported.
            for (const auto& cell : path ? path->positions : std::vector<glm::ivec2>{})
                listed = listed || (cell.x == x && cell.y == y);
            if (!listed)
                return engine::Format("cell {0}_{1} names unit {2}, which does not stand there", x, y, node->UnitId);
        }
    }
    for (const auto& [id, unit] : Units()) {
        const MyControllerMono* mono = PublicDataManager::FindController(id);
        const UnitPathFinding* path = mono ? mono->gameObject().GetComponent<UnitPathFinding>() : nullptr;
        // A dying unit may list cells the grid has already given up, so it is excused here; the
        // first pass makes no such exception.
        if (!path || unit->IsDying()) continue;
        for (const auto& cell : path->positions) {
            const MapNode* node = SqGrid::GetMapNode(cell.x, cell.y);
            if (!node || node->UnitId != id) {
                // A 0 as the last figure can also mean that the grid has no node at that place.
                return engine::Format("unit {0} stands on {1}_{2}, which the grid gives to {3}", id, cell.x, cell.y,
                                      node ? node->UnitId : 0);
            }
        }
    }
    return {};
}

// Stricter than its name: isfinite turns down infinities as well as NaN, both in the stat values
// and in the scene position. A unit without a controller has only its values checked.
std::string NoValueIsNaN() {
    for (const auto& [id, unit] : Units()) {
        for (const auto& [attr, value] : unit->statAttrDict) {
            if (!std::isfinite(value)) return engine::Format("attribute {0} of unit {1} is {2}", attr, id, value);
        }
        if (const MyControllerMono* mono = PublicDataManager::FindController(id)) {
            const glm::vec3 at = mono->transform().position();
            if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) {
                return engine::Format("unit {0} stands at no finite point", id);
            }
        }
    }
    return {};
}

std::string UnitsStayOnTheBoard() {
    const SqGrid* grid = SqGrid::Instance();
    // An empty grid has no corner tiles, and the code below would ask for tile -1.
    if (!grid || grid->width <= 0 || grid->height <= 0) return {};
    const glm::vec3 first = SqGrid::GetPhyPosition(0, 0);
    const glm::vec3 last = SqGrid::GetPhyPosition(grid->width - 1, grid->height - 1);
    // The corners are sorted axis by axis, as the grid may run towards smaller coordinates. With
    // corner tiles at x 0 and 9 and height 0, a unit may be anywhere from -2 to 11 in x and from
    // -2 to 8 in height.
    const glm::vec3 low = glm::min(first, last) - glm::vec3(kBoardMargin);
    const glm::vec3 high = glm::max(first, last) + glm::vec3(kBoardMargin, kHeightAllowed, kBoardMargin);
    for (const auto& [id, unit] : Units()) {
        const MyControllerMono* mono = PublicDataManager::FindController(id);
        if (!mono || unit->IsDying()) continue;
        const glm::vec3 at = mono->transform().position();
        // Comparisons with NaN are false, so a position that is not a number passes here;
        // NoValueIsNaN is the check that reports it.
        if (glm::any(glm::lessThan(at, low)) || glm::any(glm::greaterThan(at, high))) {
            return engine::Format("unit {0} left the board: it is at ({1}, {2}, {3})", id, at.x, at.y, at.z);
        }
    }
    return {};
}

std::string CheckInvariants() {
    // The list deduces one function pointer type, so a new check must also take nothing and return
    // a std::string.
    for (auto check : {CardsInOnePile, GridAgreesWithUnits, NoValueIsNaN, UnitsStayOnTheBoard}) {
        if (std::string fault = check(); !fault.empty()) return fault;
    }
    return {};
}

// World positions are left out, so a unit that merely moves in the scene without changing cells
// does not alter the text. A card that changes piles shows only through the pile sizes.
std::string StateText() {
    std::string text;
    if (const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance()) {
        text += engine::Format("r{0} p{1};", loop->round, static_cast<int>(loop->et));
    }
    for (const auto& [id, unit] : Units()) {
        float hp = 0, block = 0, points = 0;
        unit->GetAttr(AttrConstan::HP, hp, ValueChannel::Stat);
        unit->GetAttr(AttrConstan::DefensePhy, block, ValueChannel::Stat);
        unit->GetAttr(AttrConstan::ActionPoint, points, ValueChannel::Stat);
        text += engine::Format("u{0} {1} {2} {3}", id, hp, block, points);
        for (const EventPosition pile : kPiles) {
            const CardList* cards = CardManager::GetPile(id, pile);
            // A missing pile prints 0 like an empty one, so each unit has the same run of figures.
            // Five cards to draw, four in hand, one discarded and a body on 2_3 end the unit's
            // part with " 5 4 1 0 0 0 @2_3;".
            text += engine::Format(" {0}", cards ? cards->size() : 0);
        }
        if (const MyControllerMono* mono = PublicDataManager::FindController(id)) {
            if (const auto* path = mono->gameObject().GetComponent<UnitPathFinding>()) {
                for (const auto& cell : path->positions)
                    text += engine::Format(" @{0}_{1}", cell.x, cell.y);
            }
        }
        text += ";";
    }
    return text;
}

}  // namespace playtest
