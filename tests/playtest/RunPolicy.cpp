#include "playtest/RunPolicy.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "battle/TurnBaseAnalyzeManager.h"
#include "data/AttrConstan.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/format.h"
#include "engine/world/object.h"
#include "run/PlayerManager.h"
#include "run/RunRecords.h"
#include "run/windows/WindowsCampfire.h"
#include "run/windows/WindowsEvents.h"
#include "run/windows/WindowsGaming.h"
#include "ui/UICard.h"
#include "ui/UISwitch.h"
#include "ui/front/WindowsSelectKey.h"
#include "ui/front/WindowsSelectTeam.h"
#include "ui/front/WindowsStart.h"

namespace playtest {
namespace {

// The share of a hero's max HP below which the greedy player looks for a campfire.
constexpr float kRestBelow = 0.6f;
// Gold enough to make a store worth a visit.
constexpr float kStoreGold = 120.0f;
constexpr int kDragSteps = 3;

bool Holds(const std::string& name, const char* word) {
    std::string lower = name;
    std::string wanted = word;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::transform(wanted.begin(), wanted.end(), wanted.begin(), [](unsigned char c) { return std::tolower(c); });
    // A whole word of the name: "Take" is in "TakeGold" but not in "Taken".
    for (std::size_t at = lower.find(wanted); at != std::string::npos; at = lower.find(wanted, at + 1)) {
        const std::size_t end = at + wanted.size();
        if (end == name.size() || !std::islower(static_cast<unsigned char>(name[end]))) return true;
    }
    return false;
}

bool IsInside(const engine::Object* object, const engine::Object* ancestor) {
    for (const engine::Object* at = object; at; at = at->parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

template <class Window>
bool IsShown(const Window* window) {
    return window && window->gameObject().activeInHierarchy();
}

float RunAttr(int id) {
    float value = 0;
    if (const PlayerManager* run = PlayerManager::Instance) run->GetAttr(id, value);
    return value;
}

// The lowest share of max HP among the run's heroes.
float LowestHealth() {
    const PlayerManager* run = PlayerManager::Instance;
    float lowest = 1.0f;
    for (const auto& hero : run && run->playerData ? run->playerData->occupationsData : std::vector<OccupationData>{}) {
        const auto maxHp = hero.occupationAttrDict.find(AttrConstan::MaxHP);
        const auto hp = hero.occupationAttrDict.find(AttrConstan::HP);
        if (maxHp == hero.occupationAttrDict.end() || hp == hero.occupationAttrDict.end() || maxHp->second <= 0)
            continue;
        lowest = std::min(lowest, hp->second / maxHp->second);
    }
    return lowest;
}

}  // namespace

bool RunPolicy::Shown(const char* window) const {
    const auto shown = Screen::ShownWindows();
    return std::find(shown.begin(), shown.end(), window) != shown.end();
}

bool RunPolicy::TapHolding(const engine::Object* object) {
    if (!object) return false;
    for (const Tappable& control : Screen::Controls()) {
        if (IsInside(object, control.object) || IsInside(control.object, object)) {
            player_.Tap(control.screen);
            return true;
        }
    }
    return false;
}

bool RunPolicy::TapNamed(std::initializer_list<const char*> words) {
    const std::vector<Tappable> controls = Screen::Controls();
    if (controls.empty()) return false;
    const std::string front = controls.front().window;
    const Tappable* again = nullptr;
    for (const char* word : words) {
        for (const Tappable& control : controls) {
            if (control.window != front || !Holds(control.name, word)) continue;
            // A control that did not take the player on is not tapped again while the window stays in front,
            // unless nothing else of the kind is left.
            const std::pair<std::string, const engine::Object*> tapped{front, control.object};
            if (std::find(tappedHere_.begin(), tappedHere_.end(), tapped) != tappedHere_.end()) {
                if (!again) again = &control;
                continue;
            }
            tappedHere_.push_back(tapped);
            player_.Tap(control.screen);
            return true;
        }
    }
    if (!again) return false;
    player_.Tap(again->screen);
    return true;
}

bool RunPolicy::GreedyStep() {
    const std::vector<Tappable> controls = Screen::Controls();
    if (controls.empty()) return false;
    const std::string& front = controls.front().window;
    // A careful player who gets nowhere (the same place of the route, no new battle) for long tries something
    // else in whatever window is in front.
    const std::string progress = Progress();
    if (progress == lastProgress_) {
        ++frontSteps_;
    } else {
        lastProgress_ = progress;
        frontSteps_ = 0;
    }
    // What was tapped in a window is forgotten once that window closes.
    const std::vector<std::string> shown = Screen::ShownWindows();
    std::erase_if(tappedHere_, [&](const auto& tapped) {
        return std::find(shown.begin(), shown.end(), tapped.first) == shown.end();
    });
    if (frontSteps_ > kStepsBeforeTryingElse && frontSteps_ % 2 == 0) {
        std::vector<const Tappable*> own;
        for (const Tappable& control : controls) {
            if (control.window == front) own.push_back(&control);
        }
        player_.Tap(own[std::uniform_int_distribution<std::size_t>(0, own.size() - 1)(random_)]->screen);
        return true;
    }
    if (front == "WindowsStart") return OnTitle();
    if (front == "WindowsSelectTeam") return OnTeam();
    if (front == "WindowsSelectKey") return OnSelectKey();
    if (front == "WindowsGaming") return OnMap();
    if (front == "WindowsEvents") return OnEvent();
    if (front == "WindowsCampfire") return OnCampfire();
    if (front == "WindowsEventSelectHeros" || front == "WindowsSelectHeros") return OnHeroChoice(controls);
    if (front == "WindowsPile") return OnCardChoice(controls);
    // Anything else: the control a careful player reaches for first, by what it is called.
    return TapNamed({"Confirm", "Accept", "Agree", "Take", "Get", "Gold", "Continue", "Next", "Rest", "Select", "Ok",
                     "PlayAd", "Leave", "Skip", "Close", "Back", "Exit"}) ||
           (player_.Tap(controls.front().screen), true);
}

std::string RunPolicy::Progress() const {
    const PlayerManager* run = PlayerManager::Instance;
    const auto& way = run && run->playerData ? run->playerData->currentGameWay : nullptr;
    const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
    return engine::Format("{0} {1} {2} {3} {4}", report_.battles, way ? way->level : 0, way ? way->seq : -1,
                          loop ? loop->round : 0, loop ? static_cast<int>(loop->et) : 0);
}

bool RunPolicy::OnCardChoice(const std::vector<Tappable>& controls) {
    // A pile shown to choose from: one card, once; then the way out.
    std::vector<const Tappable*> cards;
    for (const Tappable& control : controls) {
        if (control.window == controls.front().window && Holds(control.name, "Card")) cards.push_back(&control);
    }
    const std::pair<std::string, const engine::Object*> chose{controls.front().window, nullptr};
    if (!cards.empty() && std::find(tappedHere_.begin(), tappedHere_.end(), chose) == tappedHere_.end()) {
        tappedHere_.push_back(chose);
        player_.Tap(cards[std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(random_)]->screen);
        return true;
    }
    return TapNamed({"Confirm", "Ok", "Select", "GoBack", "Back", "Close"});
}

bool RunPolicy::OnTitle() {
    const WindowsStart* title = WindowsStart::Instance;
    if (!title) return false;
    // A run left unfinished is continued.
    const engine::ui::Button* load = title->loadButton.get();
    if (load && load->IsInteractable() && load->gameObject().activeInHierarchy() && TapHolding(&load->gameObject()))
        return true;
    return TapHolding(title->newGame ? &title->newGame->gameObject() : nullptr);
}

bool RunPolicy::OnTeam() {
    const WindowsSelectTeam* team = WindowsSelectTeam::Instance;
    if (!team) return false;
    // The difficulty asked for, by the switcher's arrows. The window shows the first difficulty each time it
    // opens (back from the key cards, say), so the arrows are tapped from what it shows, not counted once.
    if (const UISwitch* level = team->uISwitch.get(); level && difficultyId_ != 0) {
        const auto wanted = std::find_if(level->levelConfs.begin(), level->levelConfs.end(),
                                         [&](const LevelConf& conf) { return conf.id == difficultyId_; });
        if (wanted != level->levelConfs.end()) {
            const auto wantedIndex = static_cast<int>(wanted - level->levelConfs.begin());
            if (level->index < wantedIndex) return TapNamed({"Right"});
            if (level->index > wantedIndex) return TapNamed({"Left"});
        }
    }
    const auto chosen =
        std::count_if(team->selectRoleIds.begin(), team->selectRoleIds.end(), [](int roleId) { return roleId != 0; });
    if (chosen < WindowsSelectTeam::SlotCount) {
        // Any free hero, so that the seeds play different teams.
        std::vector<const engine::Object*> free;
        for (const auto& hero : team->uIHeroes) {
            if (hero && !hero->select && !hero->IsLocked()) free.push_back(&hero->gameObject());
        }
        std::shuffle(free.begin(), free.end(), random_);
        for (const engine::Object* hero : free) {
            if (TapHolding(hero)) return true;
        }
    }
    return TapHolding(team->confirm ? &team->confirm->gameObject() : nullptr);
}

bool RunPolicy::OnSelectKey() {
    const WindowsSelectKey* keys = WindowsSelectKey::Instance;
    if (!keys) return false;
    // Each hero's panel without a key card: one of its candidates, any, so that the seeds play different keys.
    // Tapping a candidate shows it in the information window, whose confirm makes it the key card.
    for (const auto& handle : keys->uISelectKeys) {
        const UISelectKey* panel = handle.get();
        if (!panel || panel->roleId == 0 || panel->GetSelectCardRelevance()) continue;
        std::vector<const engine::Object*> candidates;
        for (const auto& card : panel->uICards) {
            if (card && card->gameObject().activeInHierarchy()) candidates.push_back(&card->gameObject());
        }
        if (candidates.empty()) continue;
        const auto pick = std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random_);
        if (TapHolding(candidates[pick])) return true;
    }
    return TapHolding(keys->confirm ? &keys->confirm->gameObject() : nullptr);
}

bool RunPolicy::OnMap() {
    const WindowsGaming* map = WindowsGaming::Instance;
    if (!map) return false;
    const bool tired = LowestHealth() < kRestBelow;
    const bool rich = RunAttr(AttrConstan::GoldCoin) >= kStoreGold;
    // Lower is better: a campfire when tired, a store when rich, then battles and events; the boss last.
    const auto rank = [&](const GameWay& way) {
        switch (way.type) {
            case WayType::Campfire:
                return tired ? 0 : 4;
            case WayType::Store:
                return rich ? 1 : 5;
            case WayType::Battle:
            case WayType::EliteBattle:
                return 2;
            case WayType::MapEvent:
                return 3;
            case WayType::BossBattle:
                return 6;
        }
        return 7;
    };
    const UISelectGameWay* best = nullptr;
    for (const auto& button : map->selectWays) {
        if (!button || !button->clickable || !button->gameWay || !button->gameObject().activeInHierarchy()) continue;
        if (!best || rank(*button->gameWay) < rank(*best->gameWay)) best = button.get();
    }
    if (!best) {
        // Buttons still sliding: wait for them.
        return player_.Wait(kAfterTouch);
    }
    return TapHolding(best->image ? &best->image->gameObject() : &best->gameObject());
}

bool RunPolicy::OnEvent() {
    const WindowsEvents* events = WindowsEvents::Instance;
    if (!events) return false;
    // An option that came back (its hero choice was given up) gives way to the next one on the next try.
    std::vector<const engine::Object*> allowed;
    for (std::size_t i = 0; i < events->selects.size(); ++i) {
        const auto& option = events->selects[i];
        if (i < events->allowSelects.size() && events->allowSelects[i] && option)
            allowed.push_back(&option->gameObject());
    }
    if (!allowed.empty() && eventTries_ < kEventTries) {
        const engine::Object* option = allowed[static_cast<std::size_t>(eventTries_) % allowed.size()];
        ++eventTries_;
        if (TapHolding(option)) return true;
    }
    eventTries_ = 0;
    if (TapNamed({"Exit", "Leave", "Continue", "Close"})) return true;
    // After a choice the window keeps only the way on, whatever it is called.
    const std::vector<Tappable> controls = Screen::Controls();
    if (controls.empty()) return false;
    player_.Tap(controls.front().screen);
    return true;
}

bool RunPolicy::OnHeroChoice(const std::vector<Tappable>& controls) {
    // Each hero in turn; when none can take the option, the choice is given up by its close control.
    std::vector<const Tappable*> heroes;
    for (const Tappable& control : controls) {
        if (control.window == controls.front().window && Holds(control.name, "Hero")) heroes.push_back(&control);
    }
    if (!heroes.empty() && heroTries_ < static_cast<int>(heroes.size())) {
        player_.Tap(heroes[static_cast<std::size_t>(heroTries_++)]->screen);
        return true;
    }
    heroTries_ = 0;
    return TapNamed({"Close", "Back"});
}

bool RunPolicy::OnCampfire() {
    const WindowsCampfire* campfire = WindowsCampfire::Instance;
    if (!campfire) return false;
    for (const auto& action : campfire->actions) {
        if (action && TapHolding(&action->gameObject())) return true;
    }
    return TapNamed({"Leave", "Close", "Back"});
}

void RunPolicy::RandomStep() {
    const glm::vec2 size = Screen::Size();
    std::uniform_real_distribution<float> x(0.0f, size.x);
    std::uniform_real_distribution<float> y(0.0f, size.y);
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (roll < 45) {
        const std::vector<Tappable> controls = Screen::Controls();
        if (!controls.empty()) {
            const auto pick = std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(random_);
            player_.Tap(controls[pick].screen);
            return;
        }
    }
    if (roll < 75) {
        player_.Tap({x(random_), y(random_)});
    } else if (roll < 92) {
        glm::vec2 from{x(random_), y(random_)};
        for (int i = 0; i < kDragSteps; ++i)
            from = (from + glm::vec2{x(random_), y(random_)}) * 0.5f;
        player_.Drag(from, {x(random_), y(random_)});
    } else {
        player_.PressBack();
    }
}

}  // namespace playtest
