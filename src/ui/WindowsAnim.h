#pragma once
// The reward animations: floating texts for attribute and gold changes, and cards and relics flying to a hero.
// It stays in front and takes no touches.
#include <memory>

#include "engine/world/singleton.h"

class Card;

class WindowsAnim : public engine::SingletonComponent<WindowsAnim> {
public:
    void AddCardToDeck(int occupation, const std::shared_ptr<Card>& card);
    void DelCardInDeck(int occupation, const std::shared_ptr<Card>& card, bool random);
    void UpadgerInDeck(int occupation, const std::shared_ptr<Card>& card, bool random);
    void AddRelic(int occupation, int relicId);
    void OccupationAddAttr(int index, int attrId, float value);
    void AddGold(int attrId, float value);
};
