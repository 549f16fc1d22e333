#pragma once
// The run between battles: heroes, run decks, relics and the run-wide player attributes such as gold.
class PlayerManager {
public:
    // Attribute 1 is gold: rounded to a whole number, refused while the player holds 90009, floored at 0.
    static void AddAttr4Player(int attrId, float value);

    // ---- End of a battle
    // The turn loop's verdict: every enemy is gone, or every hero.
    static void BattleOver();
    static void BattleOverByFail();
};
