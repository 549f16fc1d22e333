#include "ui/WindowsAnim.h"

// TODO: the reward animations themselves (floating texts, flying cards and relics); wait for the run's windows.
void WindowsAnim::AddCardToDeck(int, const std::shared_ptr<Card>&) {}
void WindowsAnim::DelCardInDeck(int, const std::shared_ptr<Card>&, bool) {}
void WindowsAnim::UpadgerInDeck(int, const std::shared_ptr<Card>&, bool) {}
void WindowsAnim::AddRelic(int, int) {}
void WindowsAnim::OccupationAddAttr(int, int, float) {}
void WindowsAnim::AddGold(int, float) {}
