#pragma once
// Team and difficulty selection before a run: a hero card per hero of the roster, three team slots, the
// difficulty switcher and a start button that hands the team and the difficulty to the run, or first to
// key-card selection when the difficulty asks for key cards.
#include <array>
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/LanguageData.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "ui/WindowRules.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class UISwitch;

// A hero's avatar and name; also the hero buttons of the collection.
class UIBaseHero : public engine::ComponentBase<UIBaseHero> {
public:
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Text> tvName;
    engine::Handle<engine::Object> mask;
    engine::Handle<engine::Object> lockImg;
    int roleId = 0;
    BOOST_DESCRIBE_CLASS(UIBaseHero, (), (image, tvName, mask, lockImg, roleId), (), ())

    void Start() override;
    void SetTextContent();
    // Shows the avatar of a role on an image; a role without a picture leaves a dark seat.
    static void ShowAvatar(engine::ui::Image& image, int roleId);
};

// A hero card of the roster, marked while the hero is in a team slot.
class UIHero : public engine::ComponentBase<UIHero, UIBaseHero> {
public:
    // The credit it takes to unlock a locked hero.
    static constexpr int UnlockCredit = 10000;
    static constexpr float ToastSeconds = 3.0f;

    bool select = false;
    // The mark shown while the hero is in a team slot.
    engine::Handle<engine::Object> selectImg;

    void Init();
    void TryInit(int roleId);
    void Click();
    void UnLockHero();
    bool IsLocked() const;

private:
    void SetSelect(bool selected);
};

class WindowsSelectTeam : public engine::SingletonComponent<WindowsSelectTeam, PageWindows> {
public:
    static constexpr int SlotCount = 3;
    static constexpr int TipTextId = 146;
    static constexpr int ConfirmTextId = 132;
    static constexpr int AllowUnlockTipId = 143;
    static constexpr int NeedCreditTipId = 142;
    static constexpr int StartGameTipId = 104;
    static constexpr int HeroInTeamTipId = 105;
    static constexpr int OverstaffingTipId = 106;
    static constexpr int WillUnlockHeroTipId = 146;
    static constexpr int RoleTextType = 0;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> tip;
    engine::Handle<engine::ui::Text> confirm;
    std::vector<engine::Handle<UIHero>> uIHeroes;
    std::vector<engine::Handle<engine::ui::Image>> heroImages;
    std::vector<engine::Handle<engine::ui::Text>> heroNames;
    engine::Handle<UISwitch> uISwitch;
    engine::Handle<engine::Object> unLockPanel;
    engine::Handle<engine::ui::Text> unLockText;
    BOOST_DESCRIBE_CLASS(WindowsSelectTeam, (),
                         (main, tip, confirm, uIHeroes, heroImages, heroNames, uISwitch, unLockPanel, unLockText), (),
                         ())

    // The role ids of the three slots in slot order; 0 marks an empty slot.
    std::array<int, SlotCount> selectRoleIds{};

    void Awake() override;

    void Open();
    bool AllowSelect() const;
    void AddSelect(int roleId);
    void Cancel(int index);
    void UpdateSelectHero();
    void StartGame();
    void Close();
    void UnLockButton2Defalut();
    void UnLockClick();
    void SetLanguage();

private:
    void FillTexts();

    std::shared_ptr<ILanguageLocalization> languageLink;
};
