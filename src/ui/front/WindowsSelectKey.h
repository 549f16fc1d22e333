#pragma once
// Key-card selection, for difficulties that ask for it: one panel per team slot with the hero and its
// candidate key cards. A candidate shown in the information window brings its style tip and its partner card
// and relic; the confirm starts the run with the chosen key cards and their bonuses.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/LanguageData.h"
#include "engine/core/ordered_map.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "ui/WindowRules.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Card;
class CardRelevance;
class UICard;
class UIRelic;

// One hero's panel: its avatar and name, the candidates, and the chosen key card.
class UISelectKey : public engine::ComponentBase<UISelectKey> {
public:
    static constexpr int RewardTextId = 151;
    static constexpr int KeyTipTextType = 98;
    static constexpr int AttrTextType = 1;
    static constexpr int RoleTextType = 0;

    engine::Handle<engine::ui::Image> heroImg;
    engine::Handle<engine::ui::Text> heroName;
    engine::Handle<engine::Object> keyGroup;
    std::vector<engine::Handle<UICard>> uICards;
    engine::Handle<UICard> keyCard;
    BOOST_DESCRIBE_CLASS(UISelectKey, (), (heroImg, heroName, keyGroup, uICards, keyCard), (), ())

    int roleId = 0;
    // The candidates shown, by key card id.
    engine::OrderedMap<int, std::shared_ptr<CardRelevance>> cardReleDict;
    std::shared_ptr<CardRelevance> selectCardRelevance;

    void Open(int roleId);
    void SelectCard(const std::shared_ptr<Card>& card);
    // The style tip of a candidate of this panel, with its record; nothing for a card that is none.
    std::optional<std::string> GetTipSchoolTip(const Card& card, std::shared_ptr<CardRelevance>& relevance) const;
    std::shared_ptr<CardRelevance> GetSelectCardRelevance() const { return selectCardRelevance; }
    void SetTextContent();

    // The style tip of a relevance record: its tip text, then its bonuses.
    static std::string StyleTip(const CardRelevance& relevance);
};

class WindowsSelectKey : public engine::SingletonComponent<WindowsSelectKey, PageWindows> {
public:
    static constexpr int TitleTextId = 131;
    static constexpr int PartnerTipTextId = 154;
    static constexpr int ConfirmTextId = 132;
    static constexpr int NeedSelectKeyTipId = 112;
    static constexpr int RelicTextType = 2;
    static constexpr float ToastSeconds = 3.0f;
    // The hero attribute that holds the key card's id, and the run attribute of gold.
    static constexpr int KeyCardAttr = 7;
    static constexpr int GoldAttr = 1;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::ui::Text> partnerTip;
    engine::Handle<engine::ui::Text> confirm;
    std::vector<engine::Handle<UISelectKey>> uISelectKeys;
    engine::Handle<engine::ui::Text> styleTip;
    engine::Handle<engine::Object> partnerPanel;
    engine::Handle<UICard> partnerCard;
    engine::Handle<UIRelic> partnerRelic;
    engine::Handle<engine::ui::Text> relicText;
    BOOST_DESCRIBE_CLASS(WindowsSelectKey, (),
                         (main, title, partnerTip, confirm, uISelectKeys, styleTip, partnerPanel, partnerCard,
                          partnerRelic, relicText),
                         (), ())

    void Awake() override;
    // Follows the card shown in the information window.
    void Update() override;

    void Open();
    void SelectCard(const std::shared_ptr<Card>& card);
    void Confirm();
    void Close();
    void SetLanguage();

    // Shows the style tip and partner of the card shown in the information window; none clears them.
    void ShowPartnerOf(const std::shared_ptr<Card>& shown);

private:
    void FillLabels();
    void GrantKeyCards();

    std::shared_ptr<ILanguageLocalization> languageLink;
    // The partner last shown, so that a card kept in view is not redrawn every frame.
    int shownPartnerOf = 0;
};
