/*
 * Checks the card, skill, role and scene tables against the templates, animators and clips that
 * play them, and adds a diagnostic for each rule broken. CheckTableRules builds one Rules object,
 * whose Run first makes the checks that concern the tables and scenes, then walks the units. For a
 * unit the path goes from its template to the animator controller, from a card's UseAnim to a
 * state, from the state to its clip and from there to the clip's events. The methods share only
 * references to the content, the assets and the diagnostics, and a link that is missing ends that
 * path with a report.
 */
#include "tools/pack/lib/TableRules.h"

#include <algorithm>
#include <set>

#include "data/AttrConstan.h"
#include "data/DataEnums.h"
#include "engine/core/format.h"

namespace pack {
namespace {

using Json = nlohmann::ordered_json;

// A unit returns to rest at this fraction of its card clip; the attack must have ended by then.
constexpr float kReturnToRest = 0.85f;
constexpr int kCurseLibrary = -1;
constexpr int kColourlessLibrary = 0;
// The only number a card's AllowStates list may hold; curses may hold none at all.
constexpr int kIdleStateNumber = 1;

// These four names are compared exactly, case included, with the "function" text of a clip event.
// Events of other names are not counted, though their times still matter to ClipEvents.
constexpr const char* kAttackStart = "AttackStart";
constexpr const char* kAttackEnd = "AttackEnd";
constexpr const char* kTriggerSkill = "TriggerSkill";
constexpr const char* kTriggerBest = "TriggerBest";

// Where a unit's cards come from and which template plays them.
struct UnitPlays {
    std::string what;  // "hero 101", "enemy 901"
    std::string templateName;
    std::vector<int> cardIds;
    Location where;  // where the unit's template is named
};

// Answers null both for a missing key and for json that is no object, so callers test one result.
// The pointer leads into json and is good only while that value lives.
const Json* Member(const Json& json, const char* key) {
    if (!json.is_object()) return nullptr;
    const auto found = json.find(key);
    return found == json.end() ? nullptr : &*found;
}

// Accepts the null that Member may return. A missing or non-string value becomes an empty text
// instead of an exception.
std::string Text(const Json* json) {
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

// Holds references and copies nothing, so the content, assets and diagnostics must outlive it.
class Rules {
public:
    Rules(const Content& content, const ContentAssets& assets, Diagnostics& out)
        : content_(content), assets_(assets), d_(content.tables), out_(out) {}

    // No check uses the result of another, so a broken rule in one method does not keep the next
    // method from running.
    void Run() {
        ObstacleTemplates();
        CardsOfTheirKind();
        Projectiles();
        Occupations();
        for (const auto& unit : Units())
            UnitPlaysItsCards(unit);
    }

private:
    Location CardPlace(std::size_t index) const { return Place("Card", index); }
    Location Place(const char* table, std::size_t index) const {
        const auto found = content_.rowPlaces.find(table);
        if (found == content_.rowPlaces.end() || index >= found->second.size()) return {table, 0};
        return found->second[index];
    }

    const DataCard* FindCard(int id) const {
        for (const auto& card : d_.cardList) {
            if (card.Id == id) return &card;
        }
        return nullptr;
    }
    // Works by pointer distance, so the card must be an element of d_.cardList itself, as FindCard
    // returns it; a copy would give a meaningless index.
    std::size_t CardIndex(const DataCard& card) const { return static_cast<std::size_t>(&card - d_.cardList.data()); }

    // A skill's row may stand in any of six tables. They are searched in the order below and the
    // first RangId other than 0 wins, so a skill in both the damage and the move table gets the
    // damage row's range.
    const DataSkillRange* RangeOfSkill(int skillId) const {
        int rangeId = 0;
        // Generic because each table has its own row type; a table passed here needs only SkillId
        // and RangId in its rows.
        const auto look = [&](const auto& rows) {
            for (const auto& row : rows) {
                if (row.SkillId == skillId && rangeId == 0) rangeId = row.RangId;
            }
        };
        look(d_.damgeSkillList);
        look(d_.recoverySkillList);
        look(d_.moveSkillList);
        look(d_.summonSkillList);
        look(d_.passiveSkillList);
        look(d_.petSkillList);
        for (const auto& range : d_.skillRangeList) {
            if (range.Id == rangeId) return &range;
        }
        return nullptr;
    }

    // A layout's obstacles are placed from the scene's obstacle templates.
    void ObstacleTemplates() {
        for (const auto& [name, scene] : content_.scenes) {
            for (std::size_t i = 0; i < scene.obstacleConfs.size(); ++i) {
                const auto& conf = scene.obstacleConfs[i];
                if (!assets_.Find(conf.go, "template")) {
                    out_.Add(content_.ScenePlace(name, "obstacleConfs", i),
                             engine::Format("obstacle {0} of {1} names the template {2}, which does not exist", conf.id,
                                            name, conf.go));
                }
            }
        }
    }

    // Move cards walk from Idle, so they play no animation; curses act when drawn, with no animation and from
    // any state; every other card needs a clip to start, hit and end its action.
    void CardsOfTheirKind() {
        for (std::size_t i = 0; i < d_.cardList.size(); ++i) {
            const DataCard& card = d_.cardList[i];
            const Location where = CardPlace(i);
            if (card.CT == CardType::Move) {
                if (!card.UseAnim.empty()) {
                    out_.Add(where, engine::Format("move card {0} has the UseAnim {1}; a move card plays none, since "
                                                   "its walk starts from Idle",
                                                   card.Id, card.UseAnim));
                }
                // A skill whose range row is not found gives null and is passed over here; only a
                // range that exists and is of the wrong kind is reported.
                const DataSkillRange* range = RangeOfSkill(card.SkillId);
                if (range && (range->LaunchType != LaunchType::Select || range->Type != TargetType::Tile)) {
                    out_.Add(where, engine::Format("move card {0} needs a Select range of type Tile", card.Id));
                }
            } else if (card.CT == CardType::Curse) {
                if (!card.UseAnim.empty()) {
                    out_.Add(where, engine::Format("curse {0} has the UseAnim {1}; a curse plays none", card.Id,
                                                   card.UseAnim));
                }
                if (!card.AllowStates.empty()) {
                    out_.Add(where, engine::Format("curse {0} must leave AllowStates empty", card.Id));
                }
                const DataSkillRange* range = RangeOfSkill(card.SkillId);
                if (range && range->LaunchType != LaunchType::Auto) {
                    out_.Add(where, engine::Format("curse {0} needs an Auto range", card.Id));
                }
            } else {
                if (card.UseAnim.empty()) {
                    out_.Add(where, engine::Format("card {0} has no UseAnim; without one it stays staged and its "
                                                   "unit never hands back",
                                                   card.Id));
                }
                // An empty list and [1] pass; [2], [1, 2] and even [1, 1] are refused, because the
                // size is tested as well as the value.
                const bool idleOnly = card.AllowStates.size() == 1 && card.AllowStates[0] == kIdleStateNumber;
                if (!card.AllowStates.empty() && !idleOnly) {
                    out_.Add(where, engine::Format("card {0}: AllowStates must be empty or [1]", card.Id));
                }
            }
        }
    }

    // A projectile skill deals its damage through its shot; without a Bullet record it deals nothing, and with
    // one but no IsBullet it hits twice.
    void Projectiles() {
        const auto place = content_.assetPlaces.find("ItemUseAssetsData");
        const Location effects = place != content_.assetPlaces.end() ? place->second : Location{"ItemUseAssetsData", 0};
        // The skills that have a Bullet record of level 1 and index 0. A skill whose only Bullet
        // record is of level 2 is not in the set, so with IsBullet set it is reported as dealing
        // nothing.
        std::set<int> shot;
        for (const auto& record : content_.effects.skillDatas) {
            if (record.data.type != EffectType::Bullet) continue;
            for (const int id : record.ids)
                if (record.level == 1 && record.index == 0) shot.insert(id);
            // The template is checked for every Bullet record, also for those whose level or index
            // keeps them out of the set.
            ShotTemplate(record.data.template_, effects);
        }
        for (std::size_t i = 0; i < d_.damgeSkillList.size(); ++i) {
            const auto& skill = d_.damgeSkillList[i];
            const bool hasShot = shot.contains(skill.SkillId);
            if (skill.IsBullet && !hasShot) {
                out_.Add(Place("DamgeSkill", i), engine::Format("skill {0} is IsBullet but has no Bullet record of "
                                                                "level 1, index 0 in ItemUseAssetsData: it deals "
                                                                "nothing",
                                                                skill.SkillId));
            } else if (!skill.IsBullet && hasShot) {
                out_.Add(Place("DamgeSkill", i), engine::Format("skill {0} has a Bullet record but is not IsBullet: "
                                                                "it would hit twice",
                                                                skill.SkillId));
            }
        }
    }

    void ShotTemplate(const std::string& name, const Location& where) {
        const AssetFile* file = assets_.Find(name, "template");
        if (!file) {
            out_.Add(where, engine::Format("the Bullet record names the template {0}, which does not exist", name));
            return;
        }
        if (!HasComponent(file->json, "ObjBullet")) {
            out_.Add(where, engine::Format("the shot template {0} has no ObjBullet on its root", name));
        }
    }

    // Looks at the node's own components and not at its children, so a component on a child object
    // does not count.
    static bool HasComponent(const Json& node, const char* type) {
        const Json* components = Member(node, "components");
        if (!components || !components->is_array()) return false;
        return std::any_of(components->begin(), components->end(),
                           [&](const Json& c) { return Text(Member(c, "type")) == type; });
    }

    // The card libraries are built for occupations 1, 2... and stop at the first that is missing.
    void Occupations() {
        // A set, so the numbers come out in ascending order and two heroes of one occupation count
        // once. The gap search below relies on both.
        std::set<int> heroes;
        for (std::size_t i = 0; i < d_.playerRoleList.size(); ++i) {
            const int occupation = OccupationOf(d_.playerRoleList[i].CardUnitId);
            if (AttrConstan::IsHeroByRoleId(d_.playerRoleList[i].Id) && occupation >= AttrConstan::OccupationMin &&
                occupation <= AttrConstan::OccupationMax) {
                heroes.insert(occupation);
            }
        }
        // Counts up beside the sorted set. If heroes hold the minimum, the next number and the one
        // two above that, the third step finds a mismatch and reports the number skipped. An
        // unused tail is no gap.
        int expected = AttrConstan::OccupationMin;
        for (const int occupation : heroes) {
            if (occupation != expected) {
                out_.Add(Place("PlayerRole", 0), engine::Format("hero occupations must run from 1 without gaps; {0} "
                                                                "is missing, so the libraries after it are never built",
                                                                expected));
                // The first gap ends the method, so the enemy rows below are reached only when the
                // hero numbers have none.
                return;
            }
            ++expected;
        }
        for (std::size_t i = 0; i < d_.enemyRoleList.size(); ++i) {
            // An enemy whose CardUnitId matches no row also gets 0 here, and so is reported
            // together with those that carry a hero's number.
            const int occupation = OccupationOf(d_.enemyRoleList[i].CardUnitId);
            if (occupation == 0 ||
                (occupation >= AttrConstan::OccupationMin && occupation <= AttrConstan::OccupationMax)) {
                out_.Add(Place("EnemyRole", i), engine::Format("enemy {0} needs an occupation outside 0 to 9, not {1}",
                                                               d_.enemyRoleList[i].Id, occupation));
            }
        }
    }

    // Answers 0 when no row has the id, the same number that marks the colourless library; callers
    // that must tell the two apart cannot do it from this result.
    int OccupationOf(int cardUnitId) const {
        for (const auto& row : d_.cardUnitAttrList) {
            if (row.Id == cardUnitId) return row.Occupation;
        }
        return 0;
    }
    const DataCardUnitAttr* CardUnit(int id) const {
        for (const auto& row : d_.cardUnitAttrList) {
            if (row.Id == id) return &row;
        }
        return nullptr;
    }

    // Heroes hold the cards of their library and the colourless ones; enemies their starting deck.
    std::vector<UnitPlays> Units() const {
        std::vector<UnitPlays> units;
        for (const auto& hero : content_.heroes.selectCharacters) {
            const auto place = content_.assetPlaces.find("HeroData");
            UnitPlays unit{engine::Format("hero {0}", hero.roleId),
                           hero.template_,
                           {},
                           place != content_.assetPlaces.end() ? place->second : Location{"HeroData", 0}};
            // Starts at a number that is neither the curse library (-1) nor the colourless one
            // (0). A hero without a PlayerRole row keeps -2 and so collects the cards of
            // occupation 0, without taking the curses.
            int occupation = -2;
            for (const auto& role : d_.playerRoleList) {
                if (role.Id == hero.roleId) occupation = OccupationOf(role.CardUnitId);
            }
            for (const auto& card : d_.cardList) {
                if (card.Occupation == occupation || card.Occupation == kColourlessLibrary)
                    unit.cardIds.push_back(card.Id);
            }
            units.push_back(std::move(unit));
        }
        // Enemy templates already taken, over all scenes. A template that many scenes place is
        // checked once and reported at the first place that names it.
        std::set<std::string> seen;
        for (const auto& [name, scene] : content_.scenes) {
            for (std::size_t i = 0; i < scene.enemyConfs.size(); ++i) {
                const auto& conf = scene.enemyConfs[i];
                if (!seen.insert(conf.go).second) continue;
                UnitPlays unit{
                    engine::Format("enemy {0}", conf.id), conf.go, {}, content_.ScenePlace(name, "enemyConfs", i)};
                for (const auto& role : d_.enemyRoleList) {
                    // Without a role or card-unit row the deck stays empty, but the unit is still
                    // returned, so that its template is checked.
                    const DataCardUnitAttr* cards = role.Id == conf.id ? CardUnit(role.CardUnitId) : nullptr;
                    if (cards) unit.cardIds = cards->InitCardIds;
                }
                units.push_back(std::move(unit));
            }
        }
        return units;
    }

    // The unit's template must exist and carry an animator whose states play each of its cards.
    void UnitPlaysItsCards(const UnitPlays& unit) {
        const AssetFile* file = assets_.Find(unit.templateName, "template");
        if (!file) {
            out_.Add(unit.where,
                     engine::Format("{0} names the template {1}, which does not exist", unit.what, unit.templateName));
            return;
        }
        // Points into the template's json, at the fields of an Animator on the root. It stays null
        // when there is no such component or it has no fields.
        const Json* animator = nullptr;
        if (const Json* components = Member(file->json, "components"); components && components->is_array()) {
            for (const auto& component : *components) {
                if (Text(Member(component, "type")) == "Animator") animator = Member(component, "fields");
            }
        }
        // The conditional makes a temporary Json, and Member's pointer leads into it. Text copies
        // the string out before the statement ends; keeping the pointer for a later line would
        // leave it dangling.
        const std::string controllerName = Text(Member(animator ? *animator : Json(), "controller"));
        const AssetFile* controller = assets_.Find(controllerName, "animator");
        // A deck may list a card more than once: with the ids 5, 5 and 7, card 5 is examined once
        // for this unit. Another unit holding card 5 examines it again, against its own animator.
        std::set<int> checked;
        for (const int cardId : unit.cardIds) {
            const DataCard* card = FindCard(cardId);
            if (!card || card->UseAnim.empty() || !checked.insert(cardId).second) continue;
            const Location where = CardPlace(CardIndex(*card));
            // Reported for each card that has a UseAnim, not for the unit, so a unit whose cards
            // play no animation needs no controller.
            if (!controller) {
                out_.Add(where, engine::Format("card {0} is played by {1}, whose template {2} has no animator "
                                               "controller on its root",
                                               card->Id, unit.what, unit.templateName));
                continue;
            }
            UseState(*card, where, unit, *controller);
        }
    }

    // Searches layer 0 alone; a state of that name on a higher layer is not found. Missing or
    // malformed layers give null, like a missing state.
    const Json* FindState(const AssetFile& controller, const std::string& stateName) const {
        const Json* layers = Member(controller.json, "layers");
        if (!layers || !layers->is_array() || layers->empty()) return nullptr;
        const Json* states = Member((*layers)[0], "states");
        if (!states || !states->is_array()) return nullptr;
        for (const auto& state : *states) {
            if (Text(Member(state, "name")) == stateName) return &state;
        }
        return nullptr;
    }

    void UseState(const DataCard& card, const Location& where, const UnitPlays& unit, const AssetFile& controller) {
        const Json* state = FindState(controller, card.UseAnim);
        if (!state) {
            out_.Add(where, engine::Format("card {0} plays {1}, which is no state of layer 0 of {2}, the animator of "
                                           "{3}: the unit would never be Idle again",
                                           card.Id, card.UseAnim, controller.name, unit.what));
            return;
        }
        const std::string clipName = Text(Member(*state, "clip"));
        const AssetFile* clip = assets_.Find(clipName, "clip");
        if (!clip) {
            out_.Add(where, engine::Format("card {0}: the state {1} of {2} plays no clip of the content", card.Id,
                                           card.UseAnim, controller.name));
            return;
        }
        ClipEvents(card, where, *clip);
    }

    // AttackStart first, one trigger per hit, AttackEnd once before the return to rest; the row they name
    // allows exactly that many hits.
    void ClipEvents(const DataCard& card, const Location& where, const AssetFile& clip) {
        // A clip without a numeric length counts as 0 s long, which makes an AttackEnd at 0 s or
        // later fail the test against the return to rest.
        const float length = Member(clip.json, "length") && Member(clip.json, "length")->is_number()
                                 ? Member(clip.json, "length")->get<float>()
                                 : 0.0f;
        const Json* events = Member(clip.json, "events");
        int starts = 0, ends = 0, triggers = 0, row = 0;
        // Start values that lie outside real event times: the first event lowers firstTime from
        // 1e9, and -1 stands until an AttackStart or AttackEnd is met.
        float endTime = -1, firstTime = 1e9f, startTime = -1;
        if (events && events->is_array()) {
            for (const auto& event : *events) {
                const std::string function = Text(Member(event, "function"));
                const float time = Member(event, "time") && Member(event, "time")->is_number()
                                       ? Member(event, "time")->get<float>()
                                       : 0.0f;
                // Taken over all events, also those of unknown names. AttackStart at 0.1 s with
                // another event at 0.05 s gives 0.05 here and fails below; an event at the same
                // time as AttackStart passes.
                firstTime = std::min(firstTime, time);
                const Json* number = Member(event, "int");
                const int id = number && number->is_number_integer() ? number->get<int>() : 0;
                if (function == kAttackStart) {
                    ++starts;
                    startTime = time;
                    // The row number comes from AttackStart's "int" alone. Without a whole number
                    // there, row is 0 and the lookup below searches for row 0.
                    row = id;
                } else if (function == kAttackEnd) {
                    ++ends;
                    endTime = time;
                } else if (function == kTriggerSkill || function == kTriggerBest) {
                    // Both trigger names count as hits, so one TriggerSkill and two TriggerBest
                    // need a row with an ActionMaxHit of 3.
                    ++triggers;
                }
            }
        }
        const auto fail = [&](const std::string& reason) {
            out_.Add(where, engine::Format("card {0} ({1}, clip {2}): {3}", card.Id, card.UseAnim, clip.name, reason));
        };
        // The later checks need a single start, since it supplies the row, so this failure ends
        // the method. The failures after it do not, and one clip can give several reports.
        if (starts != 1 || startTime > firstTime) {
            fail("the clip needs exactly one AttackStart, before its other events");
            return;
        }
        if (triggers < 1) fail("the clip never triggers the skill");
        // For a clip of 2 s the limit is 0.85 * 2 = 1.7 s: an AttackEnd at 1.6 s passes, one at
        // 1.8 s fails. Reaching the limit exactly fails too.
        if (ends != 1) {
            fail("the clip needs exactly one AttackEnd");
        } else if (endTime >= kReturnToRest * length) {
            fail(engine::Format("AttackEnd at {0} s comes after the return to rest at {1} s", endTime,
                                kReturnToRest * length));
        }
        const DataAttackAnimEvent* event = nullptr;
        for (const auto& candidate : d_.attackAnimEventList) {
            if (candidate.Id == row) event = &candidate;
        }
        if (!event) {
            fail(engine::Format("its events name the attack animation row {0}, which does not exist", row));
        } else if (event->ActionMaxHit != triggers) {
            // The counts must be equal; fewer triggers than the row allows is reported just like
            // more.
            fail(engine::Format("row {0} allows {1} hits but the clip triggers {2} times", row, event->ActionMaxHit,
                                triggers));
        }
    }

    const Content& content_;
    const ContentAssets& assets_;
    const GoableData& d_;
    Diagnostics& out_;
};

}  // namespace

// Findings are added to what diagnostics already holds, and there is no other result; the caller
// learns of failure by looking there.
void CheckTableRules(const Content& content, const ContentAssets& assets, Diagnostics& diagnostics) {
    Rules(content, assets, diagnostics).Run();
}

}  // namespace pack
