#include "playtest/Playtest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "app/ComponentTable.h"
#include "app/GameBoot.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/view/BaseClick.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/SkillRange.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/format.h"
#include "engine/platform/input.h"
#include "engine/platform/paths.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/presenter.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"
#include "playtest/Invariants.h"
#include "ui/WindowsDialog.h"
#include "ui/WindowsInofs.h"

namespace {

// The registered units; none when the registry is empty.
std::vector<std::shared_ptr<BaseUnit>> Registered(const DataManager& data) {
    auto units = data.GetUnitsAtRuntime();
    return units ? std::move(*units) : std::vector<std::shared_ptr<BaseUnit>>{};
}

// Game time advances in frames of a phone's rate.
constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr float kBootLimitSeconds = 30.0f;
// Nothing in the state moved for this long: the game hangs.
constexpr float kStuckSeconds = 120.0f;
// A battle longer than this is given up (the random policy's "limit").
constexpr float kBattleLimitSeconds = 3600.0f;
// Waits after a touch, in game seconds, so that flights, walks and clips play out.
constexpr float kAfterTouch = 0.2f;
constexpr float kAfterPlay = 2.5f;
// How far an untargeted card is dragged up, in card-camera units (the play threshold is 2.5).
constexpr float kPlayDrag = 4.0f;
constexpr int kFinger = 0;
// The hand is never busy for longer than this with dealing and rearranging.
constexpr float kHandSettleLimit = 5.0f;

std::uint64_t Fnv(const std::string& text, std::uint64_t hash = 1469598103934665603ull) {
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Plays the game: frames, touches and the checks after each action.
class Player {
public:
    Player(engine::World& world, RunReport& report) : world_(world), report_(report) {}

    // Advances game time, checking for progress; false once the run has an outcome.
    bool Wait(float seconds) {
        for (float t = 0; t < seconds; t += kFrameSeconds) {
            world_.Tick(kFrameSeconds);
            report_.gameSeconds += kFrameSeconds;
            // A unit flung off the board is caught on the frame it leaves, while the cause is still in view.
            if (std::string fault = playtest::UnitsStayOnTheBoard(); !fault.empty()) return Finish("broken", fault);
            const std::string state = playtest::StateText();
            if (state != lastState_) {
                lastState_ = state;
                lastProgress_ = report_.gameSeconds;
            } else if (report_.gameSeconds - lastProgress_ > kStuckSeconds) {
                return Finish("stuck", "nothing moved for 120 game seconds in " + state);
            }
            if (Ended()) return false;
        }
        return true;
    }

    // After every action: the invariants, then whether the battle is over.
    bool Check() {
        if (std::string fault = playtest::CheckInvariants(); !fault.empty()) return Finish("broken", fault);
        return !Ended();
    }

    void Tap(glm::vec2 screen) {
        engine::Input& input = engine::Input::Current();
        input.TouchDown(kFinger, screen);
        Wait(kFrameSeconds);
        input.TouchUp(kFinger, screen);
        Wait(kAfterTouch);
        CloseInformation();
    }

    // ---- Info windows
    // A double tap on a unit or a hand card opens the information popup over the battle; the player reads it and
    // closes it, as its close control does.
    void CloseInformation() {
        WindowsInofs* popup = WindowsInofs::Instance;
        if (!popup || !popup->gameObject().activeInHierarchy()) return;
        const engine::Object* close = popup->main ? popup->main->FindChild("Close") : nullptr;
        const auto* rect = close ? close->GetComponent<engine::ui::RectTransform>() : nullptr;
        const auto* canvas = popup->gameObject().GetComponentInParent<engine::ui::Canvas>();
        if (!rect || !canvas) return;
        const glm::vec2 at = canvas->CanvasToScreen(rect->canvasRect().Centre());
        engine::Input& input = engine::Input::Current();
        input.TouchDown(kFinger, at);
        Wait(kFrameSeconds);
        input.TouchUp(kFinger, at);
        Wait(kAfterTouch);
    }

    void Drag(glm::vec2 from, glm::vec2 to) {
        engine::Input& input = engine::Input::Current();
        input.TouchDown(kFinger, from);
        Wait(kFrameSeconds);
        constexpr int kSteps = 8;
        for (int i = 1; i <= kSteps; ++i) {
            input.TouchMove(kFinger, glm::mix(from, to, static_cast<float>(i) / kSteps));
            Wait(kFrameSeconds);
        }
        input.TouchUp(kFinger, to);
        Wait(kAfterTouch);
    }

    bool Ended() {
        if (!outcome_.empty()) return true;
        const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
        if (!loop || loop->et != EventTime::BattleEnd) return false;
        return Finish(SideAlive(true) ? "won" : "lost", {});
    }

    bool Finish(std::string outcome, std::string reason) {
        if (outcome_.empty()) {
            outcome_ = std::move(outcome);
            report_.reason = std::move(reason);
        }
        return false;
    }

    static bool SideAlive(bool heroes) {
        const DataManager* data = DataManager::Instance();
        if (!data) return false;
        for (const auto& unit : Registered(*data)) {
            if (unit && !unit->IsDying() && (dynamic_cast<PlayerUnit*>(unit.get()) != nullptr) == heroes) return true;
        }
        return false;
    }

    const std::string& outcome() const { return outcome_; }

private:
    engine::World& world_;
    RunReport& report_;
    std::string outcome_;
    std::string lastState_;
    float lastProgress_ = 0;
};

// Pictures of the kinds of screen a run passes through, drawn offscreen, when the options ask for them.
class Shots {
public:
    explicit Shots(const std::string& folder) : folder_(folder) {
        if (folder_.empty()) return;
        engine::WindowOptions options;
        options.offscreen = true;
        options.vsync = false;
        std::string error;
        presenter_ = engine::Presenter::Open(options, error);
        if (!presenter_) std::fprintf(stderr, "no pictures: %s\n", error.c_str());
        std::filesystem::create_directories(folder_);
    }
    // One picture of each kind: a later call with a kind already taken draws nothing.
    void Take(engine::World& world, const std::string& kind) {
        if (!presenter_ || std::find(taken_.begin(), taken_.end(), kind) != taken_.end()) return;
        taken_.push_back(kind);
        presenter_->Draw(world);
        presenter_->SaveFrame((std::filesystem::path(folder_) / (kind + ".png")).string());
    }

private:
    std::string folder_;
    std::unique_ptr<engine::Presenter> presenter_;
    std::vector<std::string> taken_;
};

// Where the player touches things: units and tiles through the scene camera, shown cards through the card
// camera, interface controls through the canvas.
struct Screen {
    static const engine::Camera* Named(const char* name) {
        engine::World* world = engine::World::Current();
        for (engine::Scene* scene : world ? world->scenes() : std::vector<engine::Scene*>{}) {
            if (engine::Object* object = scene->FindRoot(name)) return object->GetComponent<engine::Camera>();
        }
        return nullptr;
    }
    static std::optional<glm::vec2> OfWorld(const char* camera, glm::vec3 at) {
        const engine::Camera* lens = Named(camera);
        if (!lens) return std::nullopt;
        const glm::vec3 point = lens->WorldToScreenPoint(at);
        return glm::vec2(point.x, point.y);
    }
    static std::optional<glm::vec2> OfUnit(int unitObjId) {
        const MyControllerMono* mono = PublicDataManager::FindController(unitObjId);
        if (!mono) return std::nullopt;
        return OfWorld("Main Camera", mono->transform().position() + glm::vec3(0.0f, 0.6f, 0.0f));
    }
    static std::optional<glm::vec2> OfCell(glm::ivec2 cell) {
        return OfWorld("Main Camera", SqGrid::GetPhyPosition(cell.x, cell.y));
    }
    static std::optional<glm::vec2> OfControl(const engine::Object& control) {
        const auto* rect = control.GetComponent<engine::ui::RectTransform>();
        const engine::ui::Canvas* canvas = nullptr;
        for (const engine::Object* o = &control; o && !canvas; o = o->parent())
            canvas = o->GetComponent<engine::ui::Canvas>();
        if (!rect || !canvas) return std::nullopt;
        return canvas->CanvasToScreen(rect->canvasRect().Centre());
    }
};

// The greedy player: the selected hero plays the first card it can aim well, then the next hero, then the
// turn ends.
class Greedy {
public:
    Greedy(Player& player, RunReport& report, std::uint32_t seed) : player_(player), report_(report), random_(seed) {}

    void PlayHeroesTurn() {
        std::vector<int> tried;
        while (player_.outcome().empty() && InHeroesTurn()) {
            const int hero = Selected();
            if (hero && std::find(tried.begin(), tried.end(), hero) == tried.end()) {
                if (PlayOneCard(hero)) continue;
                tried.push_back(hero);
            }
            if (!SelectAnother(tried)) break;
        }
        if (player_.outcome().empty() && InHeroesTurn()) EndTurn();
    }

    bool random = false;

private:
    static bool InHeroesTurn() {
        const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
        return loop && loop->et == EventTime::YourRoundStart;
    }
    static int Selected() {
        return SelectUnitManager::Instance() ? SelectUnitManager::Instance()->selectInstanceID : 0;
    }

    // Tries the hand's cards, best first: attacks that reach a foe, then a walk toward one when no attack
    // reaches, then the rest; true when a card left the hand.
    bool PlayOneCard(int hero) {
        HandCardManager* hand = HandCardManager::Instance;
        if (!hand || !SettleHand()) return false;
        std::vector<engine::Handle<CardObject>> cards = hand->handCards;
        if (random) std::shuffle(cards.begin(), cards.end(), random_);
        std::stable_sort(cards.begin(), cards.end(),
                         [&](const auto& a, const auto& b) { return Preference(hero, a) < Preference(hero, b); });
        for (const auto& shown : cards) {
            if (!shown || !shown->interactable || Preference(hero, shown) == kNever) continue;
            const auto card = shown->GetRuntimeCard();
            const CardList* before = CardManager::GetHandCards(hero);
            const std::size_t count = before ? before->size() : 0;
            if (!card || !SettleHand() || !shown || !Aim(hero, *shown, *card)) continue;
            if (!player_.Wait(kAfterPlay) || !player_.Check()) return false;
            const CardList* after = CardManager::GetHandCards(hero);
            if (after && after->size() < count) {
                ++report_.cardsPlayed;
                return true;
            }
        }
        return false;
    }

    static constexpr int kNever = 99;

    // Waits while the hand deals or rearranges its cards, as a player waits before touching one.
    bool SettleHand() {
        for (float waited = 0; waited < kHandSettleLimit; waited += kAfterTouch) {
            const HandCardManager* hand = HandCardManager::Instance;
            if (!hand || !hand->IsAnimating()) return true;
            if (!player_.Wait(kAfterTouch)) return false;
        }
        return true;
    }

    // Lower is better: an attack in reach 0, a walk 1 (only when no attack reaches), a skill 2, an attack out
    // of reach never.
    int Preference(int hero, const engine::Handle<CardObject>& shown) const {
        const auto card = shown ? shown->GetRuntimeCard() : nullptr;
        const auto range = card ? RangeOf(*card) : nullptr;
        if (!range) return kNever;
        if (random) return 0;
        switch (card->CT) {
            case CardType::Attack:
                return Reaches(hero, *range) ? 0 : kNever;
            case CardType::Move:
                return AnyAttackReaches(hero) ? kNever : 1;
            default:
                return 2;
        }
    }

    static std::shared_ptr<SkillRange> RangeOf(const Card& card) {
        const DataManager* data = DataManager::Instance();
        return data && card.skill ? data->GetSkillRange(card.skill->RangId) : nullptr;
    }

    static bool Reaches(int hero, const SkillRange& range) {
        const std::vector<int> foes = Units(false);
        if (foes.empty()) return false;
        const int reach =
            static_cast<int>(range.Radius + (range.Type == TargetType::TileEnemy ? range.RadiusByTarget : 0));
        if (range.LaunchType == LaunchType::Auto) return Distance(Cells(hero), Cells(Nearest(hero, foes))) <= reach;
        return Distance(Cells(hero), Cells(Nearest(hero, foes))) <= reach;
    }

    bool AnyAttackReaches(int hero) const {
        HandCardManager* hand = HandCardManager::Instance;
        for (const auto& shown : hand ? hand->handCards : std::vector<engine::Handle<CardObject>>{}) {
            const auto card = shown ? shown->GetRuntimeCard() : nullptr;
            const auto range = card ? RangeOf(*card) : nullptr;
            if (range && card->CT == CardType::Attack && Reaches(hero, *range)) return true;
        }
        return false;
    }

    // Touches the card and its target the way a player would.
    bool Aim(int hero, const CardObject& shown, Card& card) {
        const auto at = Screen::OfWorld("Card Camera", shown.transform().position());
        const auto range = RangeOf(card);
        if (!at || !range) return false;
        if (range->LaunchType == LaunchType::Auto) {
            const auto to = Screen::OfWorld("Card Camera", shown.transform().position() + glm::vec3(0, kPlayDrag, 0));
            if (!to) return false;
            player_.Drag(*at, *to);
            return true;
        }
        const std::optional<glm::vec2> target = TargetOf(hero, *range);
        if (!target) return false;
        player_.Tap(*at);
        player_.Tap(*target);
        return true;
    }

    std::optional<glm::vec2> TargetOf(int hero, const SkillRange& range) {
        const std::vector<int> foes = Units(false);
        const std::vector<int> friends = Units(true);
        switch (range.Type) {
            case TargetType::Enemy:
            case TargetType::TileEnemy:
                return foes.empty() ? std::nullopt : Screen::OfUnit(Nearest(hero, foes));
            case TargetType::Teammate:
            case TargetType::TileTeammate:
                return Screen::OfUnit(MostHurt(friends));
            case TargetType::Tile:
            case TargetType::AnyTile:
                return foes.empty() ? std::nullopt : WalkToward(hero, Nearest(hero, foes), range.Radius);
            default:
                return Screen::OfUnit(hero);
        }
    }

    static std::vector<int> Units(bool heroes) {
        std::vector<int> ids;
        if (const DataManager* data = DataManager::Instance()) {
            for (const auto& unit : Registered(*data)) {
                if (unit && !unit->IsDying() && (dynamic_cast<PlayerUnit*>(unit.get()) != nullptr) == heroes) {
                    ids.push_back(unit->objInstanceId);
                }
            }
        }
        return ids;
    }

    static std::vector<glm::ivec2> Cells(int unitObjId) {
        const MyControllerMono* mono = PublicDataManager::FindController(unitObjId);
        const UnitPathFinding* path = mono ? mono->gameObject().GetComponent<UnitPathFinding>() : nullptr;
        return path ? path->positions : std::vector<glm::ivec2>{};
    }

    static int Distance(const std::vector<glm::ivec2>& a, const std::vector<glm::ivec2>& b) {
        int best = 999;
        for (const auto& p : a)
            for (const auto& q : b)
                best = std::min(best, std::abs(p.x - q.x) + std::abs(p.y - q.y));
        return best;
    }

    static int Nearest(int from, const std::vector<int>& others) {
        const auto mine = Cells(from);
        int best = others.front();
        for (const int id : others) {
            if (Distance(mine, Cells(id)) < Distance(mine, Cells(best))) best = id;
        }
        return best;
    }

    static int MostHurt(const std::vector<int>& ids) {
        int best = ids.empty() ? 0 : ids.front();
        float lowest = 1e9f;
        for (const int id : ids) {
            const auto unit = DataManager::Instance()->GetUnitAtRuntime(id);
            float hp = 0;
            if (unit && unit->GetAttr(AttrConstan::HP, hp, ValueChannel::Stat) && hp < lowest) {
                lowest = hp;
                best = id;
            }
        }
        return best;
    }

    // The free cell within the walk's reach that comes nearest to the foe.
    static std::optional<glm::vec2> WalkToward(int hero, int foe, float reach) {
        SqGrid* grid = SqGrid::Instance();
        const auto mine = Cells(hero);
        const auto theirs = Cells(foe);
        if (!grid || mine.empty()) return std::nullopt;
        std::optional<glm::ivec2> best;
        int bestDistance = Distance(mine, theirs);
        for (int x = 0; x < grid->width; ++x) {
            for (int y = 0; y < grid->height; ++y) {
                const MapNode* node = SqGrid::GetMapNode(x, y);
                const int away = Distance(mine, {{x, y}});
                if (!node || node->UnitId != MapNode::kFree || away < 1 || away > static_cast<int>(reach)) continue;
                const int toFoe = Distance({{x, y}}, theirs);
                if (toFoe < bestDistance) {
                    bestDistance = toFoe;
                    best = glm::ivec2(x, y);
                }
            }
        }
        return best ? Screen::OfCell(*best) : std::nullopt;
    }

    // Taps a hero not yet tried; false when every hero was.
    bool SelectAnother(const std::vector<int>& tried) {
        for (const int id : Units(true)) {
            if (std::find(tried.begin(), tried.end(), id) != tried.end()) continue;
            const auto at = Screen::OfUnit(id);
            if (!at) continue;
            player_.Tap(*at);
            if (Selected() == id) return player_.Check();
        }
        return false;
    }

    void EndTurn() {
        engine::World* world = engine::World::Current();
        const PlayEnd* end = nullptr;
        for (engine::Scene* scene : world->scenes()) {
            for (engine::Object* root : scene->roots()) {
                if (!end) end = root->GetComponentInChildren<PlayEnd>();
            }
        }
        const engine::Object* control = end && end->button ? &end->button->gameObject() : nullptr;
        const auto at = control ? Screen::OfControl(*control) : std::nullopt;
        if (!at) {
            player_.Finish("broken", "the end-turn button cannot be found on screen");
            return;
        }
        player_.Tap(*at);
        // A warning about heroes who can still act asks to confirm.
        const WindowsDialog* dialog = WindowsDialog::Instance;
        if (dialog && dialog->gameObject().activeInHierarchy() && dialog->confirmButton) {
            if (const auto confirm = Screen::OfControl(dialog->confirmButton->gameObject())) player_.Tap(*confirm);
        }
        player_.Check();
    }

    Player& player_;
    RunReport& report_;
    std::mt19937 random_;
};

}  // namespace

std::string RunReport::Json() const {
    return engine::Format(
        "{{\"seed\": {0}, \"outcome\": \"{1}\", \"level\": {2}, \"battles\": {3}, \"cards_played\": {4}, "
        "\"game_seconds\": {5}, \"cpu_seconds\": {6}, \"digest\": \"{7}\"}}",
        seed, outcome, level, battles, cardsPlayed, gameSeconds, cpuSeconds, digest);
}

RunReport PlayOneRun(const PlaytestOptions& options, std::uint32_t seed) {
    const std::clock_t cpuStart = std::clock();
    RunReport report;
    report.seed = seed;
    if (!options.dataDir.empty()) engine::Paths::SetDataPath(options.dataDir);

    static const bool registered = (RegisterComponentTypes(), true);
    (void)registered;
    engine::World world;
    Shots shots(options.shotsDir);
    BootOptions boot;
    boot.seed = seed;
    boot.difficultyId = options.difficulty;
    boot.language = options.language;
    GameBoot game(world, boot);
    while (!game.Ready() && !game.Failed() && report.gameSeconds < kBootLimitSeconds) {
        game.Update();
        world.Tick(kFrameSeconds);
        report.gameSeconds += kFrameSeconds;
    }
    Player player(world, report);
    if (!game.Ready()) {
        player.Finish(game.Failed() ? "broken" : "stuck",
                      game.Failed() ? game.error() : "the boot never reached the battle");
    } else {
        report.battles = 1;
        player.Wait(1.0f);
        shots.Take(world, "battle");
        Greedy greedy(player, report, seed);
        greedy.random = options.policy == "random";
        while (player.outcome().empty() && report.gameSeconds < kBattleLimitSeconds) {
            if (!player.Check()) break;
            const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
            if (loop && loop->et == EventTime::YourRoundStart) {
                greedy.PlayHeroesTurn();
            } else if (!player.Wait(kAfterTouch)) {
                break;
            }
        }
        if (player.outcome().empty()) player.Finish("limit", "the battle took too long " + playtest::StateText());
        shots.Take(world, "battle_end");
    }
    report.outcome = player.outcome();
    report.digest = engine::Format("{0}", Fnv(playtest::StateText() + report.outcome));
    report.cpuSeconds = static_cast<float>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return report;
}
