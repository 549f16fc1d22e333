#pragma once
// The one door through which card rules, the battle's pile buttons and the run's windows show a list of cards
// or the character information window. It picks the cards (from a pile of the selected hero, or as given) and
// opens the pile window, whose card widgets carry the pick.
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/DataEnums.h"
#include "data/LanguageData.h"
#include "engine/world/handle.h"
#include "engine/world/singleton.h"
#include "ui/IntoHandType.h"
#include "ui/WindowsCharacterInfo.h"
#include "ui/WindowsPile.h"

class Card;

class CardGameBattleUIManager : public engine::SingletonComponent<CardGameBattleUIManager> {
public:
    // A whole pile is listed up to this many cards.
    static constexpr int MaxListedCards = 999;

    // The card whose hover panel is shown; none at first.
    std::shared_ptr<Card> showUICard;
    engine::Handle<WindowsPile> windowsPile;
    engine::Handle<WindowsCharacterInfo> windowsCharacterInfo;
    BOOST_DESCRIBE_CLASS(CardGameBattleUIManager, (), (windowsPile, windowsCharacterInfo), (), ())

    void Awake() override;

    // Lists a whole pile of the selected hero.
    void ShowCard(EventPosition from);
    // Lists the cards of one battle pile of the selected unit, for viewing or for a pick.
    void SelectCard(int unitObjId, EventPosition from, CardType ct, IntoHandType selectType, int cardCs,
                    bool showGoBack);
    // Shows a list the caller built.
    void ShowCard(EventPosition from, IntoHandType selectType, std::vector<std::shared_ptr<Card>> selectCards,
                  int occupation, bool showGoBack);
    void ShowCharacterInfo(int objInstanceID);
    void CloseWindowsPile();
    void CloseWindowsCharacterInfo();
    void SetLanguage();

private:
    void OpenPile(EventPosition from, IntoHandType selectType, std::vector<std::shared_ptr<Card>> cards, int occupation,
                  bool showGoBack);

    std::shared_ptr<ILanguageLocalization> languageLink;
};
