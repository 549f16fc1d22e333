#pragma once
// The battle part of the playtest's players: the greedy player plays the first card it can aim well with the
// selected hero, then the next hero, then ends the turn; the shuffled player tries the hand in a random order.
#include <random>

#include "playtest/Touch.h"

namespace playtest {

// Whether the heroes' turn is under way and the battle bar lets touches in.
bool InHeroesTurn();
// Plays the heroes' turn now under way, card by card, and ends it.
void PlayHeroesTurn(Player& player, RunReport& report, std::mt19937& random, bool shuffled);

}  // namespace playtest
