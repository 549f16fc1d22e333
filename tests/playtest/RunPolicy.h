#pragma once
// The playtest's players between and around battles. The greedy player walks the front end, picks a team,
// enters sensible nodes of the map, takes rewards and leaves each window the way a careful player would; the
// random player taps, drags and presses Back anywhere.
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "playtest/Touch.h"

namespace playtest {

class RunPolicy {
public:
    RunPolicy(Player& player, RunReport& report, std::mt19937& random, int difficultyId)
        : player_(player), report_(report), random_(random), difficultyId_(difficultyId) {}

    // One considered action on whatever the screen shows; false when there was nothing to do.
    bool GreedyStep();
    // One random action anywhere.
    void RandomStep();

private:
    bool OnTitle();
    bool OnTeam();
    bool OnSelectKey();
    bool OnMap();
    bool OnEvent();
    bool OnCampfire();
    // A window that asks which hero takes something: each hero in turn, then its close control.
    bool OnHeroChoice(const std::vector<Tappable>& controls);
    bool OnCardChoice(const std::vector<Tappable>& controls);
    // What counts as getting on: battles fought, the place of the route, the round and phase of a battle.
    std::string Progress() const;
    // Taps the frontmost control whose name holds one of the words, in the order of the words.
    bool TapNamed(std::initializer_list<const char*> words);
    // Taps the control that holds this object (a label, a picture) when it can be reached.
    bool TapHolding(const engine::Object* object);
    bool Shown(const char* window) const;

    Player& player_;
    RunReport& report_;
    std::mt19937& random_;
    int difficultyId_;
    // Options tried in the event window shown now, and heroes tried for the option being taken.
    static constexpr int kEventTries = 6;
    int eventTries_ = 0;
    int heroTries_ = 0;
    // The progress at the last step, and for how many steps in a row it stayed.
    static constexpr int kStepsBeforeTryingElse = 40;
    std::string lastProgress_;
    int frontSteps_ = 0;
    // The named controls tapped in each window shown now.
    std::vector<std::pair<std::string, const engine::Object*>> tappedHere_;
};

}  // namespace playtest
