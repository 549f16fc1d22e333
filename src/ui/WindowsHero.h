#pragma once
// The hero page between battles: a hero's saved attributes, its relics, and a button that lists its run deck.
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "ui/UICard.h"

class ILanguageLocalization;

class WindowsHero : public engine::SingletonComponent<WindowsHero> {
public:
    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> nameTMP;
    engine::Handle<engine::ui::Text> hpTMP;
    engine::Handle<engine::ui::Text> apTMP;
    engine::Handle<engine::ui::Text> defenseTMP;
    engine::Handle<engine::ui::Text> strengthTMP;
    engine::Handle<engine::ui::Text> agilityTMP;
    engine::Handle<engine::ui::Text> moveSpeedTMP;
    engine::Handle<engine::ui::Text> rangeTMP;
    engine::Handle<engine::ui::Text> SummonTMP;
    engine::Handle<engine::ui::Text> TrapTMP;
    engine::Handle<engine::Object> relicGroup;
    // As many icons as the page shows relics at most.
    std::vector<engine::Handle<UIRelic>> uIRelics;
    engine::Handle<engine::ui::Text> deckTMP;
    int occupationId = 0;
    BOOST_DESCRIBE_CLASS(WindowsHero, (),
                         (main, nameTMP, hpTMP, apTMP, defenseTMP, strengthTMP, agilityTMP, moveSpeedTMP, rangeTMP,
                          SummonTMP, TrapTMP, relicGroup, uIRelics, deckTMP, occupationId),
                         (), ())

    void Awake() override;
    void Open(int occupation);
    void SetTextContent();
    // The hero's run deck in the pile window.
    void OpenDeck();
    void Close();
    void SetLanguage();

private:
    std::shared_ptr<ILanguageLocalization> languageLink;
};
