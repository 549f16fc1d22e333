#pragma once
// Map events of the run's route and their options: what an option offers, what it is worth for a hero and
// what it costs. Options are shared by every node that offers them; a node binds its options to itself when it
// rolls its content, and its saved event data wins over anything an option kept.
#include <memory>
#include <vector>

#include "data/DataRunRows.h"
#include "engine/core/ordered_map.h"

class Card;
class GameWay;

class MapEvent : public DataMapEvent {};

class MapEventSelect : public DataMapEventSelect {
public:
    void SetGameWay(const std::shared_ptr<GameWay>& way) { gameWay = way; }
    // Binds the option to a new node and forgets what it rolled for an earlier one.
    void BindToNewWay(const std::shared_ptr<GameWay>& way);
    // The option's value for a hero: scaled by the hero's source attribute when it has one.
    float GetAttrValue(int occupation) const;
    // Applies the option's cost to the hero at that place of the team, or to the run.
    void Consume(int selectIndex);
    // The card, relic and battle layout the option names; 0 for none.
    int GetCardId();
    int GetRelicId();
    int GetBattleId();
    // The cards the option offers to a hero; none when it offers none.
    const std::vector<std::shared_ptr<Card>>* GetCards(int occupation);
    std::vector<std::shared_ptr<Card>> GetCards(int occupation, int rarity, int count) const;

    engine::OrderedMap<int, std::vector<std::shared_ptr<Card>>> occupationCards;
    std::vector<int> relicIds;
    std::vector<int> cardIds;
    std::vector<int> battleIds;
    std::weak_ptr<GameWay> gameWay;
};
