#include "run/windows/WindowsStartBattle.h"

#include "run/RunRecords.h"

// TODO: the resting layout.
void WindowsStartBattle::TakeRestingLayout() {}

// TODO: the banner.
void WindowsStartBattle::Open(std::shared_ptr<GameWay> gameWay) {}

// TODO: cutting the banner short.
void WindowsStartBattle::Cancel() {}

// TODO: the battle begins.
void WindowsStartBattle::Finish(std::shared_ptr<GameWay> gameWay) {}

// TODO: the layout at rest.
void WindowsStartBattle::RestoreLayout() {}
