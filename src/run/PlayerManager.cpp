#include "run/PlayerManager.h"

// TODO: the run-wide player attributes and the gold rules; waits for the run's state and saves.
void PlayerManager::AddAttr4Player(int, float) {}
