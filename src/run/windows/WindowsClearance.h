#pragma once
// The run summary: the run's time and, per hero, its avatar, name, relics and final deck. At the end of a run it
// also moves the run's credit into the collection; from the collection it pages through the won runs. Closing
// it returns to the title.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "run/RunRecords.h"

class ILanguageLocalization;
class UIRelic;

// One hero's panel of the summary.
class UIHeroClearanceInfo : public engine::ComponentBase<UIHeroClearanceInfo> {
public:
    static constexpr std::size_t DeckTextCapacity = 3000;
    // A blank that never breaks a line, and what joins a card's name to its count.
    static constexpr std::string_view UnbrokenBlank = "\u00A0";
    static constexpr std::string_view GroupJoint = "\u00A0x\u00A0";
    // Invisible; keeps an upgraded card's plus on its name's line, where a break would otherwise be allowed.
    static constexpr std::string_view WordJoiner = "\u2060";
    // Between the relics' last row and the deck.
    static constexpr float DeckGap = 18.0f;

    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Text> tvName;
    std::vector<engine::Handle<UIRelic>> uiRelics;
    engine::Handle<engine::ui::Text> tvCard;
    std::string stringBuilder;
    BOOST_DESCRIBE_CLASS(UIHeroClearanceInfo, (), (image, tvName, tvCard), (), ())

    void Awake() override;
    void Init(const OccupationData& data);
    // The deck as one text: equal cards grouped in the order of their first copy, upgraded ones marked.
    std::string DeckText(const std::vector<SimpleCard>& cards);

private:
    void ShowRelics(const std::vector<int>& relicIds);
    void PlaceDeckBelowRelics(std::size_t shown);
};

class WindowsClearance : public engine::SingletonComponent<WindowsClearance> {
public:
    // The persistent credit above which a locked hero may be unlocked.
    static constexpr int UnlockCredit = 10000;
    // The panel's height with the paging arrows below the heroes, and the band they take, which the panel gives
    // up when there is only one record to show.
    static constexpr float FullHeight = 1000.0f;
    static constexpr float PagingBand = 110.0f;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> title;
    std::vector<engine::Handle<UIHeroClearanceInfo>> clearanceInfos;
    engine::Handle<engine::Object> next;
    engine::Handle<engine::Object> previous;
    std::vector<PlayerData> winDatas;
    bool fail = false;
    int index = 0;
    BOOST_DESCRIBE_CLASS(WindowsClearance, (), (main, title, next, previous), (), ())

    void Awake() override;

    // Shows the records; at the end of a run (not `formWiki`) the run's credit joins the collection.
    void Open(std::vector<PlayerData> records, bool isFail, bool formWiki);
    void InitInfo();
    void UpdateTitle(const PlayerData& record);
    void UpdateWinData(const PlayerData& record);
    void UpdateArrow();
    void Next();
    void Previous();
    // Back to the title.
    void Close();
    void SetLanguage() { InitInfo(); }

private:
    void BankCredit(const PlayerData& record);
    void OfferUnlock();
    static void HideCollection();
    static void OpenTitle();

    std::shared_ptr<ILanguageLocalization> languageLink;
};
