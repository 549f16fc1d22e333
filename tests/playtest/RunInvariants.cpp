// The run's rules as the playtest checks them after every action.
#include <algorithm>
#include <set>

#include "cards/Card.h"
#include "data/AttrConstan.h"
#include "engine/core/format.h"
#include "playtest/Invariants.h"
#include "playtest/Touch.h"
#include "run/PlayerManager.h"

namespace playtest {
namespace {

// Looks the id up with find, so a const map can be read and a missing attribute gives the fallback
// instead of an error. The callers here pass 0, which makes a missing attribute count as 0.
float Attr(const engine::OrderedMap<int, float>& attrs, int id, float fallback) {
    const auto found = attrs.find(id);
    return found == attrs.end() ? fallback : found->second;
}

}  // namespace

// Returns the first broken rule as text, or an empty string when none is broken or no run exists
// yet. The null checks come before the reads that depend on them, so keep that order when adding a
// rule.
std::string CheckRun() {
    const PlayerManager* run = PlayerManager::Instance;
    if (!run || !run->playerData) return {};
    if (Attr(run->playerData->playerAttrDict, AttrConstan::GoldCoin, 0) < 0) return "the run's gold is negative";
    for (const auto& hero : run->playerData->occupationsData) {
        const float maxHp = Attr(hero.occupationAttrDict, AttrConstan::MaxHP, 0);
        const float hp = Attr(hero.occupationAttrDict, AttrConstan::HP, 0);
        // HP equal to max HP passes. A hero with no MaxHP entry is held to 0, so any HP above 0 is
        // reported.
        if (hp > maxHp) return engine::Format("hero {0} has HP {1} above its max HP {2}", hero.roleId, hp, maxHp);
        const auto* deck = run->GetDeckByOccupation(hero.occupationId);
        if (!deck) return engine::Format("hero {0} of the run has no run deck", hero.roleId);
        // Made anew for each hero: a uuid must be unique within one deck, and two heroes may share
        // one.
        std::set<std::string> uuids;
        for (const auto& card : *deck) {
            if (!card) return engine::Format("the run deck of hero {0} holds an empty card", hero.roleId);
            if (!uuids.insert(card->itemUuid).second)
                return engine::Format("two cards of hero {0} share the uuid {1}", hero.roleId, card->itemUuid);
        }
    }
    const auto& route = run->sceneInfo.gameWays;
    for (std::size_t i = 0; i < route.size(); ++i) {
        if (!route[i]) return engine::Format("the route has no node at {0}", i);
        // A node's seq must equal its index in the route: with seqs 0, 1, 3 the check fails at
        // index 2, which carries the place 3.
        if (route[i]->seq != static_cast<int>(i))
            return engine::Format("the route's node {0} carries the place {1}", i, route[i]->seq);
    }
    return {};
}

std::string GameStateText() {
    std::string text;
    for (const std::string& window : Screen::ShownWindows())
        text += window + ",";
    if (const PlayerManager* run = PlayerManager::Instance; run && run->playerData) {
        for (const auto& [id, value] : run->playerData->playerAttrDict) {
            // This attribute is left out so that a change in it alone leaves the text the same.
            if (id != AttrConstan::GameTotleTime) text += engine::Format(" a{0}={1}", id, value);
        }
        for (const auto& way : run->sceneInfo.gameWays) {
            // A node with index 4 that is done but not used adds " 4d-". Empty nodes are skipped
            // here, as CheckRun reports them.
            if (way) text += engine::Format(" {0}{1}{2}", way->index, way->isDone ? "d" : "-", way->isUsed ? "u" : "-");
        }
        for (const auto& hero : run->playerData->occupationsData) {
            const auto* deck = run->GetDeckByOccupation(hero.occupationId);
            text += engine::Format(" h{0}:{1}:{2}", Attr(hero.occupationAttrDict, AttrConstan::HP, 0),
                                   deck ? deck->size() : 0, hero.relicIds.size());
        }
    }
    return text + "|" + StateText();
}

std::string HeroesText() {
    const PlayerManager* run = PlayerManager::Instance;
    if (!run || !run->playerData) return "no run";
    std::string text = engine::Format("gold {0}", Attr(run->playerData->playerAttrDict, AttrConstan::GoldCoin, 0));
    for (const auto& hero : run->playerData->occupationsData) {
        text += engine::Format(" hero {0} {1}/{2} relics {3} deck", hero.occupationId,
                               Attr(hero.occupationAttrDict, AttrConstan::HP, 0),
                               Attr(hero.occupationAttrDict, AttrConstan::MaxHP, 0), hero.relicIds.size());
        if (const auto* deck = run->GetDeckByOccupation(hero.occupationId)) {
            for (const auto& card : *deck) {
                // A card with Id 7 and SkLevel 2 adds " 7.2". Cards follow deck order, so the same
                // cards in another order give another text.
                if (card) text += engine::Format(" {0}.{1}", card->Id, card->SkLevel);
            }
        }
    }
    return text;
}

}  // namespace playtest
