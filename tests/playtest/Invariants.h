#pragma once
// What must hold after every action of a played game: each card lies in exactly one pile, the grid and the
// units agree on who stands where, no unit's value is not a number, and no unit leaves the board. Each check answers
// the first fault it finds, or an empty text.
#include <string>

namespace playtest {

std::string CardsInOnePile();
std::string GridAgreesWithUnits();
std::string NoValueIsNaN();
std::string UnitsStayOnTheBoard();
// All of the above, the first fault found.
std::string CheckInvariants();

// A short text of the battle's state (round, phase, values, piles, cells); a change in it is progress.
std::string StateText();

// The run's own rules between and during battles: decks without twin cards, gold never negative, HP within
// max HP, a route whose places run without gaps. The first fault found, or an empty text.
std::string CheckRun();
// A short text of the whole game's state: shown windows, the run's figures and the battle; a change in it is
// progress.
std::string GameStateText();
// The run's gold and each hero's HP, relic count and deck, for the run's history.
std::string HeroesText();

}  // namespace playtest
