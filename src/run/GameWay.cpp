#include "run/RunRecords.h"

// TODO: roll the node's content (win rewards, store stock, event rolls) unless it has some; waits for the
// node content.
void GameWay::CreateData() {}
