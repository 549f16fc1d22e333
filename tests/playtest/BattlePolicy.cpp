#include "playtest/BattlePolicy.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/view/BaseClick.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "combat/BaseSkill.h"
#include "engine/canvas/controls.h"
#include "engine/core/format.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"
#include "playtest/BattleSight.h"
#include "ui/WindowsAction.h"
#include "ui/WindowsDialog.h"
#include "ui/WindowsInofs.h"

namespace playtest {
namespace {

constexpr float kAfterPlay = 2.5f;
// How far an untargeted card is dragged up, in card-camera units (the play threshold is 2.5).
constexpr float kPlayDrag = 4.0f;
// The hand is never busy for longer than this with dealing and rearranging.
constexpr float kHandSettleLimit = 5.0f;
// A foe this close (in cells) may strike the hero in its next turn: block is worth its points.
constexpr int kThreatDistance = 6;
// A hero tries at most this many actions in one turn; a guard against a loop of refused touches.
constexpr int kActionsPerHero = 24;

// One action the greedy player may take, and how good it looks.
struct Choice {
    explicit Choice(const CardSight* card, int unit = 0, std::optional<glm::ivec2> cell = std::nullopt, float score = 0)
        : card(card), unit(unit), cell(cell), score(score) {}

    const CardSight* card = nullptr;
    // The foe or friend aimed at, or 0; the cell aimed at when the card aims at a tile.
    int unit = 0;
    std::optional<glm::ivec2> cell;
    float score = 0;
};

// How many cells short of its nearest foe in reach a body at these cells is with this reach; 0 when in reach.
int Shortfall(const std::vector<glm::ivec2>& cells, const std::vector<UnitSight>& foes, int reach) {
    int best = 1 << 20;
    for (const UnitSight& foe : foes)
        best = std::min(best, std::max(0, Distance(cells, foe.cells) - reach));
    return best;
}

class BattlePolicy {
public:
    BattlePolicy(Player& player, RunReport& report, std::mt19937& random, bool shuffled)
        : player_(player), report_(report), random_(random), shuffled_(shuffled) {}

    // Plays the heroes' turn now under way, hero by hero, and ends it.
    void PlayHeroesTurn() {
        std::vector<int> done;
        while (!player_.Over() && InHeroesTurn()) {
            const int hero = Selected();
            if (hero && std::find(done.begin(), done.end(), hero) == done.end()) {
                PlayHero(hero);
                done.push_back(hero);
                continue;
            }
            if (!SelectAnother(done)) break;
        }
        if (!player_.Over() && InHeroesTurn()) EndTurn();
    }

private:
    static int Selected() {
        return SelectUnitManager::Instance() ? SelectUnitManager::Instance()->selectInstanceID : 0;
    }

    // Acts with the selected hero until it has nothing sensible left to do.
    void PlayHero(int hero) {
        refused_.clear();
        plainWalkFailed_ = false;
        walkIntoReachFailed_ = false;
        for (int actions = 0; actions < kActionsPerHero; ++actions) {
            if (player_.Over() || !InHeroesTurn() || Selected() != hero) return;
            DismissPopup();
            if (!SettleHand(hero)) return;
            if (ModeOpen()) {
                if (!PickForMode(hero)) return;
                continue;
            }
            if (!(shuffled_ ? ActAtRandom(hero) : ActGreedily(hero))) return;
        }
    }

    // ---- The greedy choice

    // Lower values first: a buff that costs nothing, the best blow in reach, a walk into reach, block when a foe
    // is near, any other skill, and last a walk toward the foes.
    bool ActGreedily(int hero) {
        const std::vector<UnitSight> foes = UnitsOf(false);
        if (foes.empty()) return false;
        const std::vector<glm::ivec2> mine = CellsOf(hero);
        const std::vector<CardSight> hand = Usable(HandOf(hero));
        for (const CardSight& card : hand) {
            if (card.IsBuff() && card.cost <= 0 && !card.Targeted()) return Play(Choice(&card), hero);
        }
        if (const auto blow = BestBlow(mine, hand, foes)) return Play(*blow, hero);
        // A walk that was tried touched the game: what was read before it may be gone, so read again.
        const int touches = player_.Touches();
        if (HasAttack(hand) && !plainWalkFailed_ && !walkIntoReachFailed_ && WalkIntoReach(hero, hand, foes))
            return true;
        if (player_.Touches() != touches) {
            // The walk went nowhere: trying it again with the same hand would go nowhere too.
            walkIntoReachFailed_ = true;
            return true;
        }
        const bool threatened = Shortfall(mine, foes, kThreatDistance) == 0;
        for (const CardSight& card : hand) {
            if (card.type == CardType::Attack || card.type == CardType::Move) continue;
            if (card.block > 0 && !threatened) continue;
            if (IsSummon(card)) {
                if (PlaceSummon(hero, card, foes)) return true;
                continue;
            }
            if (const auto choice = AimSupport(hero, card)) return Play(*choice, hero);
        }
        return Approach(hero, hand, foes);
    }

    // The hand's cards that may be played now and were not refused this turn.
    std::vector<CardSight> Usable(std::vector<CardSight> hand) const {
        std::erase_if(hand, [&](const CardSight& card) {
            return !card.playable || card.type == CardType::Curse ||
                   std::find(refused_.begin(), refused_.end(), card.itemUuid) != refused_.end();
        });
        return hand;
    }

    static bool HasAttack(const std::vector<CardSight>& hand) {
        return std::any_of(hand.begin(), hand.end(), [](const CardSight& c) { return c.type == CardType::Attack; });
    }

    // The attack that does most, aimed at the foe it hurts most: a kill first (cheapest), then damage for each
    // point spent, the weakest foe on a tie.
    static std::optional<Choice> BestBlow(const std::vector<glm::ivec2>& mine, const std::vector<CardSight>& hand,
                                          const std::vector<UnitSight>& foes) {
        std::optional<Choice> best;
        const auto consider = [&](Choice choice) {
            if (!best || choice.score > best->score) best = choice;
        };
        for (const CardSight& card : hand) {
            if (card.type != CardType::Attack) continue;
            if (!card.Targeted()) {
                float total = 0;
                for (const UnitSight& foe : foes) {
                    if (Distance(mine, foe.cells) <= card.reach) total += Worth(card, foe);
                }
                if (total > 0) consider(Choice(&card, 0, std::nullopt, total / std::max(1.0f, card.cost)));
                continue;
            }
            for (const UnitSight& foe : foes) {
                if (card.AimsAtTile()) {
                    // The cell of the foe nearest to the hero that lies in reach; the blast takes those around it.
                    for (const glm::ivec2& cell : foe.cells) {
                        if (Distance(mine, {cell}) > card.reach) continue;
                        float total = 0;
                        for (const UnitSight& other : foes) {
                            if (Distance({cell}, other.cells) <= card.area) total += Worth(card, other);
                        }
                        consider(Choice(&card, foe.id, cell, total / std::max(1.0f, card.cost)));
                        break;
                    }
                    continue;
                }
                if (Distance(mine, foe.cells) <= card.reach)
                    consider(Choice(&card, foe.id, std::nullopt, Worth(card, foe) / std::max(1.0f, card.cost)));
            }
        }
        return best;
    }

    // What a blow is worth against one foe: the HP it takes, much more when it kills, a little more against the
    // weaker foe.
    static float Worth(const CardSight& card, const UnitSight& foe) {
        constexpr float kKill = 100.0f;
        const float taken = std::max(0.0f, card.damage - foe.block);
        const float kill = card.damage >= foe.hp + foe.block ? kKill : 0.0f;
        return std::min(taken, foe.hp) + kill + 1.0f / (1.0f + foe.hp + foe.block);
    }

    // A card that helps the hero's side: the user itself, or the most hurt friend in reach.
    static std::optional<Choice> AimSupport(int hero, const CardSight& card) {
        if (!card.Targeted()) return Choice(&card);
        if (!card.AimsAtFriend() && card.target != TargetType::Slef && card.target != TargetType::Anybody)
            return std::nullopt;
        const std::vector<glm::ivec2> mine = CellsOf(hero);
        std::optional<Choice> best;
        for (const UnitSight& friendly : UnitsOf(true)) {
            if (card.target == TargetType::TeammateNoMe && friendly.id == hero) continue;
            if (card.target == TargetType::Slef && friendly.id != hero) continue;
            if (Distance(mine, friendly.cells) > card.reach) continue;
            const float need = 1.0f / (1.0f + friendly.hp + friendly.block);
            if (!best || need > best->score)
                best = Choice(&card, friendly.id,
                              card.AimsAtTile() ? std::optional(friendly.cells.front()) : std::nullopt, need);
        }
        return best;
    }

    // Walks so that an attack in hand reaches a foe, with the move card if there is one, else by a plain walk
    // that leaves points enough for the blow.
    bool WalkIntoReach(int hero, const std::vector<CardSight>& hand, const std::vector<UnitSight>& foes) {
        const float points = ActionPoints(hero);
        const CardSight* move = nullptr;
        for (const CardSight& card : hand) {
            if (card.type == CardType::Move && card.AimsAtTile()) move = &card;
        }
        // With a plain walk costing a point, only blows still affordable afterwards count.
        const float spare = move ? points - move->cost : points - 1.0f;
        std::vector<int> reaches;
        for (const CardSight& card : hand) {
            if (card.type == CardType::Attack && card.cost <= spare) reaches.push_back(card.reach);
        }
        if (reaches.empty()) return false;
        // Steps still to walk, around what stands in the way, before some blow reaches.
        const auto gap = [&](glm::ivec2 cell) {
            int best = 1 << 20;
            for (const int reach : reaches)
                best = std::min(best, StepsIntoReach(cell, foes, reach));
            return best;
        };
        const std::vector<glm::ivec2> mine = CellsOf(hero);
        if (mine.empty()) return false;
        const int now = gap(mine.front());
        if (now == 0) return false;
        const int longest = *std::max_element(reaches.begin(), reaches.end());
        return Walk(hero, move, [&](glm::ivec2 cell) {
            const int left = gap(cell);
            if (left >= now) return -1.0f;
            // In reach, a body that shoots stands back as far as its reach allows; one that strikes goes in.
            const int nearest = Distance({cell}, NearestFoe(cell, foes).cells);
            return 1000.0f - 100.0f * static_cast<float>(left) + (longest > 1 ? nearest : -nearest);
        });
    }

    // With nothing better to do, a hero closes in on the foes for the next turn, by a free move card only.
    bool Approach(int hero, const std::vector<CardSight>& hand, const std::vector<UnitSight>& foes) {
        const CardSight* move = nullptr;
        for (const CardSight& card : hand) {
            if (card.type == CardType::Move && card.AimsAtTile() && card.cost <= 0) move = &card;
        }
        const std::vector<glm::ivec2> mine = CellsOf(hero);
        if (!move || mine.empty()) return false;
        // Counted in steps around obstacles: a straight line may lead into a dead end.
        const int now = StepsIntoReach(mine.front(), foes, 1);
        if (now == 0) return false;
        return Walk(hero, move, [&](glm::ivec2 cell) {
            const int away = StepsIntoReach(cell, foes, 1);
            return away < now ? static_cast<float>(100 - away) : -1.0f;
        });
    }

    static const UnitSight& NearestFoe(glm::ivec2 cell, const std::vector<UnitSight>& foes) {
        const UnitSight* best = &foes.front();
        for (const UnitSight& foe : foes) {
            if (Distance({cell}, foe.cells) < Distance({cell}, best->cells)) best = &foe;
        }
        return *best;
    }

    // Walks to the highlighted cell that the rating likes best (a negative rating never); by the move card when
    // one is given, else by tapping a cell of the hero's own walk. True when the hero moved.
    template <class Rating>
    bool Walk(int hero, const CardSight* move, Rating rating) {
        const std::vector<glm::ivec2> before = CellsOf(hero);
        if (move) {
            if (!TapCard(*move)) return false;
        } else if (HighlightedFreeCells().empty()) {
            // The walk cells show again when the selected hero is touched.
            if (const auto at = Screen::OfUnit(hero)) player_.Tap(*at);
        }
        std::optional<glm::ivec2> best;
        float bestRating = -1.0f;
        for (const glm::ivec2& cell : HighlightedFreeCells()) {
            // A cell behind the hand cannot be tapped: the card in front takes the touch.
            const auto screen = Screen::OfCell(cell);
            if (!screen || HandCovers(*screen)) continue;
            const float value = rating(cell);
            if (value > bestRating) {
                bestRating = value;
                best = cell;
            }
        }
        const auto at = best ? Screen::OfCell(*best) : std::nullopt;
        if (!at) {
            if (move) Unselect(*move);
            return false;
        }
        const std::size_t handBefore = HandCount(hero);
        player_.Tap(*at);
        if (!player_.Wait(kAfterPlay) || !player_.Check()) return false;
        if (move && HandCount(hero) < handBefore) Played(*move, *best);
        if (CellsOf(hero) != before) return true;
        if (move) {
            refused_.push_back(move->itemUuid);
            Unselect(*move);
        } else {
            plainWalkFailed_ = true;
        }
        return false;
    }

    // A card that puts a trap, a pet or an object summon on a cell.
    static bool IsSummon(const CardSight& card) {
        return card.card && dynamic_cast<const SummonSkill*>(card.card->skill.get()) && card.AimsAtTile();
    }

    // Sets the summon on the free cell in reach that lies nearest the foes: a trap where they will walk, a pet
    // or a post where they will be in its reach. True when the card left the hand.
    bool PlaceSummon(int hero, const CardSight& card, const std::vector<UnitSight>& foes) {
        const std::string uuid = card.itemUuid;
        if (!TapCard(card)) return Refuse(uuid);
        std::optional<glm::ivec2> best;
        int bestDistance = 1 << 20;
        for (const glm::ivec2& cell : HighlightedFreeCells()) {
            const auto screen = Screen::OfCell(cell);
            if (!screen || HandCovers(*screen)) continue;
            int nearest = 1 << 20;
            for (const UnitSight& foe : foes)
                nearest = std::min(nearest, Distance({cell}, foe.cells));
            if (nearest < bestDistance) {
                bestDistance = nearest;
                best = cell;
            }
        }
        const auto at = best ? Screen::OfCell(*best) : std::nullopt;
        if (!at) {
            for (const CardSight& still : HandOf(hero)) {
                if (still.itemUuid == uuid) Unselect(still);
            }
            return Refuse(uuid);
        }
        const std::size_t before = HandCount(hero);
        player_.Tap(*at);
        if (!player_.Wait(kAfterPlay) || !player_.Check()) return false;
        if (HandCount(hero) < before) {
            Played(card, *best);
            return true;
        }
        for (const CardSight& still : HandOf(hero)) {
            if (still.itemUuid == uuid) Unselect(still);
        }
        return Refuse(uuid);
    }

    // ---- Touches

    // Plays a card the way a player does: an untargeted card is dragged up out of the hand; a targeted one is
    // tapped, then its target. True when the card left the hand.
    bool Play(const Choice& choice, int hero) {
        const CardSight& card = *choice.card;
        const std::string uuid = card.itemUuid;
        const std::size_t before = HandCount(hero);
        if (!card.Targeted()) {
            const auto from = CardOnScreen(card, 0.0f);
            const auto to = CardOnScreen(card, kPlayDrag);
            if (!from || !to) return Refuse(uuid);
            player_.Drag(*from, *to);
        } else {
            const std::optional<glm::vec2> target =
                choice.cell ? Screen::OfCell(*choice.cell) : Screen::OfUnit(choice.unit ? choice.unit : hero);
            if (!target || !TapCard(card)) return Refuse(uuid);
            player_.Tap(*target);
        }
        if (!player_.Wait(kAfterPlay) || !player_.Check()) return false;
        if (HandCount(hero) < before) {
            Played(card, choice.cell ? *choice.cell : TargetCell(choice.unit));
            return true;
        }
        // Refused: put it back the way a player does, and do not try it again this turn.
        for (const CardSight& still : HandOf(hero)) {
            if (still.itemUuid == uuid) Unselect(still);
        }
        return Refuse(uuid);
    }

    void Played(const CardSight& card, glm::ivec2 at) {
        ++report_.cardsPlayed;
        report_.Note(engine::Format("card {0} {1}_{2}", card.card ? card.card->Id : 0, at.x, at.y));
    }

    // Where a unit stands, for the history; off the board for none.
    static glm::ivec2 TargetCell(int unit) {
        const std::vector<glm::ivec2> cells = unit ? CellsOf(unit) : std::vector<glm::ivec2>{};
        return cells.empty() ? glm::ivec2(-1) : cells.front();
    }

    // Not to be tried again this turn; the hero goes on with its other cards.
    bool Refuse(const std::string& uuid) {
        refused_.push_back(uuid);
        return !player_.Over();
    }

    // Taps a hand card to select it; true when it is the selected card then.
    bool TapCard(const CardSight& card) {
        const auto at = CardOnScreen(card, 0.0f);
        if (!at) return false;
        player_.Tap(*at);
        const SelectUnitManager* input = SelectUnitManager::Instance();
        return card.shown && input && input->selectedCard.get() == card.shown.get();
    }

    // A selected targeted card is put back by tapping it again.
    void Unselect(const CardSight& card) {
        const SelectUnitManager* input = SelectUnitManager::Instance();
        if (!card.shown || !input || input->selectedCard.get() != card.shown.get()) return;
        if (const auto at = CardOnScreen(card, 0.0f)) player_.Tap(*at);
    }

    // Where a shown card is on the screen, raised by `lift` card-camera units; none once it is gone.
    static std::optional<glm::vec2> CardOnScreen(const CardSight& card, float lift) {
        if (!card.shown) return std::nullopt;
        return Screen::OfWorld("Card Camera", card.shown->transform().position() + glm::vec3(0, lift, 0));
    }

    static std::size_t HandCount(int hero) {
        const CardList* cards = CardManager::GetHandCards(hero);
        return cards ? cards->size() : 0;
    }

    // ---- Hand-selection modes

    static bool ModeOpen() {
        const SelectUnitManager* input = SelectUnitManager::Instance();
        return input && input->state != SelectState::Normal;
    }

    // Picks the card the mode does the most good with: the best card to keep, copy or upgrade, the least useful
    // to throw away, the dearest to spend for points.
    bool PickForMode(int hero) {
        const SelectState mode = SelectUnitManager::Instance()->state;
        std::vector<CardSight> hand = HandOf(hero);
        if (hand.empty()) return false;
        const auto value = [&](const CardSight& card) {
            const float use = card.type == CardType::Curse ? -100.0f : card.damage + card.block + 1.0f;
            switch (mode) {
                case SelectState::DiscardCard:
                case SelectState::ExhaustCard:
                    return -use;
                case SelectState::DiscardCardAndGetAp:
                case SelectState::ExhaustCardAndGetAp:
                    return card.cost - use / 100.0f;
                default:
                    return use;
            }
        };
        const CardSight* best = &hand.front();
        for (const CardSight& card : hand) {
            if (value(card) > value(*best)) best = &card;
        }
        const auto at = CardOnScreen(*best, 0.0f);
        if (!at) return false;
        player_.Tap(*at);
        return player_.Wait(kAfterTouch) && !ModeOpen();
    }

    // ---- The shuffled player: any playable card at any target of its kind

    bool ActAtRandom(int hero) {
        std::vector<CardSight> hand = Usable(HandOf(hero));
        if (hand.empty()) return false;
        const CardSight& card = hand[std::uniform_int_distribution<std::size_t>(0, hand.size() - 1)(random_)];
        Choice choice(&card);
        if (card.Targeted() && card.type == CardType::Move) {
            return Walk(hero, &card,
                        [&](glm::ivec2) { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); });
        }
        if (card.Targeted()) {
            std::vector<UnitSight> units =
                UnitsOf(!(card.target == TargetType::Enemy || card.target == TargetType::TileEnemy));
            if (units.empty()) return Refuse(card.itemUuid);
            const UnitSight& unit = units[std::uniform_int_distribution<std::size_t>(0, units.size() - 1)(random_)];
            choice.unit = unit.id;
            if (card.AimsAtTile()) choice.cell = unit.cells.front();
        }
        Play(choice, hero);
        return true;
    }

    // ---- Around the hand

    // Closes the information popup the way a player does, by its close control; true when it was open.
    bool DismissPopup() {
        WindowsInofs* popup = WindowsInofs::Instance;
        if (!popup || !popup->gameObject().activeInHierarchy()) return false;
        for (const Tappable& control : Screen::Controls()) {
            if (control.window != popup->gameObject().name()) continue;
            if (control.name.find("Close") == std::string::npos) continue;
            player_.Tap(control.screen);
            if (!popup->gameObject().activeInHierarchy()) return true;
        }
        // Its close control is not in reach (the popup sits half off the screen): close it as its button does.
        popup->Close();
        player_.Wait(kAfterTouch);
        return true;
    }

    // Waits while the hand deals or rearranges, until it shows the hero's cards, as a player waits before
    // touching one.
    bool SettleHand(int hero) {
        for (float waited = 0; waited < kHandSettleLimit; waited += kAfterTouch) {
            const HandCardManager* hand = HandCardManager::Instance;
            if (!hand) return true;
            const bool dealt = HandOf(hero).size() == HandCount(hero);
            if (!hand->IsAnimating() && dealt) return true;
            if (!player_.Wait(kAfterTouch)) return false;
        }
        return true;
    }

    // Taps a hero not yet done; false when every hero was.
    bool SelectAnother(const std::vector<int>& done) {
        DismissPopup();
        for (const UnitSight& hero : UnitsOf(true)) {
            if (std::find(done.begin(), done.end(), hero.id) != done.end()) continue;
            const auto at = Screen::OfUnit(hero.id);
            if (!at) continue;
            player_.Tap(*at);
            if (Selected() == hero.id) return player_.Check();
        }
        return false;
    }

    void EndTurn() {
        DismissPopup();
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
    std::mt19937& random_;
    bool shuffled_;
    // Cards the game refused this turn, by item uuid.
    std::vector<std::string> refused_;
    // A plain walk was refused this turn: not tried again.
    bool plainWalkFailed_ = false;
    // A walk into reach touched the game but left the hero where it was: not tried again this turn.
    bool walkIntoReachFailed_ = false;
};

}  // namespace

bool InHeroesTurn() {
    const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
    const WindowsAction* bar = WindowsAction::Instance;
    return loop && loop->et == EventTime::YourRoundStart && bar && bar->IsOpen();
}

void PlayHeroesTurn(Player& player, RunReport& report, std::mt19937& random, bool shuffled) {
    BattlePolicy policy(player, report, random, shuffled);
    policy.PlayHeroesTurn();
}

}  // namespace playtest
