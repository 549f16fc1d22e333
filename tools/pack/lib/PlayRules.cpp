/*
 * Walks the loaded content tables, scenes and asset files once and appends a message to the
 * diagnostics for each rule of play that the data breaks. One entry function builds a short-lived
 * checker that holds references to its input and runs its checks in a row. The checks share no
 * state but the diagnostics: each builds its own lookup maps, so their order decides only the
 * order of the messages. A scene is tied to a run level by a component in its asset JSON, while
 * its layouts come from the parsed content, so the scene name joins the two. Messages are placed
 * by a row's position in its table, not by its Id.
 */
#include "tools/pack/lib/PlayRules.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "data/DataEnums.h"
#include "engine/core/format.h"
#include "tools/pack/lib/JsonTree.h"

namespace pack {
namespace {

// Run levels count from 1 to this number; the level range of an event is cut to the same bounds.
constexpr int kRunLevels = 3;
// Compared for equality, so a layout with more hero cells is reported just like one with fewer.
constexpr int kHeroesInBattle = 3;
// Stands in a card's Occupation. It differs from 0, which OccupationOfRole answers when no hero is
// found.
constexpr int kCurseLibrary = -1;
// An option whose effect and cost are both this only leaves the event.
constexpr int kLeave = -1;
// A normal battle layout that an event may draw ends at this position.
constexpr int kEventBattleMaxStep = 9;

bool IsBattle(int id) {
    return id == AttrConstan::ME_GetNormalBattle || id == AttrConstan::ME_GetEliteBattle;
}
// A battle may stand in the effect or in the cost of an option, so both ids have to be asked.
bool IsBattleOption(const DataMapEventSelect& option) {
    return IsBattle(option.AttrId) || IsBattle(option.CsAttrId);
}
// Compares ids as numbers, both ends included; a list constant numbered outside these two would
// not be recognised here.
bool IsCardList(int id) {
    return id >= AttrConstan::ME_DrawFromDeck && id <= AttrConstan::ME_DrawPreciousCard;
}
// The upper bound is left out: the placeholder only marks the end of the run effects and is none
// itself.
bool IsRunEffect(int id) {
    return id >= AttrConstan::ME_Buff_GotGoldRate && id < AttrConstan::ME_Buff_Placeholder;
}
bool IsEveryHeroEffect(int id) {
    return id >= AttrConstan::ME_AllHerosChangeMaxHp && id <= AttrConstan::ME_AllHerosChangeAgility;
}

// The effects the event window applies itself, for an option without a hero choice.
bool ActsWithoutHero(int id) {
    return id == AttrConstan::GoldCoin || id == AttrConstan::ME_HerosDelAllCurseInDeck || IsEveryHeroEffect(id) ||
           IsBattle(id) || IsRunEffect(id);
}

// The effects the hero picker applies, for an option with a hero choice.
bool ActsWithHero(int id) {
    // Gold and battles are in this list and in ActsWithoutHero, so they pass with or without a
    // hero choice. The rest of this list is judged on its own, and its ranges depend on the
    // numeric order of the constants.
    return id == AttrConstan::GoldCoin ||
           (id >= AttrConstan::ME_AddCardToDeck && id <= AttrConstan::ME_GetCurseByRandom) ||
           id == AttrConstan::ME_DelAllCurseInDeck ||
           (id >= AttrConstan::ME_GetRelicById && id <= AttrConstan::ME_GetBoss1Relic) || IsBattle(id) ||
           id == AttrConstan::MaxHP || AttrConstan::IsOriginAttr(id);
}

// Only the lower end decides: a layout of 3 to 9 is normal because 3 lies below the elite mark.
// Elite and boss layouts must have both ends on their mark, so one that starts on the elite mark
// and ends elsewhere is none of the three kinds.
bool IsNormalLayout(const LevelConfData& layout) {
    return layout.minSetp < LevelConfData::kElite;
}
bool IsEliteLayout(const LevelConfData& layout) {
    return layout.minSetp == LevelConfData::kElite && layout.maxSetp == LevelConfData::kElite;
}
bool IsBossLayout(const LevelConfData& layout) {
    return layout.minSetp == LevelConfData::kBoss && layout.maxSetp == LevelConfData::kBoss;
}

// The run level a scene's SceneConfigure names, or 0.
int SceneLevel(const AssetFile& scene) {
    // 0 means that no level has been found yet, which works because run levels start at 1.
    int level = 0;
    EachObject(scene.json, [&](const Json& node, const std::string&) {
        const Json* configure = ComponentOf(node, "SceneConfigure");
        const Json* field = configure ? FieldOf(*configure, "level") : nullptr;
        // The first integer other than 0 wins, and later components cannot change it. A level
        // written as text or as a fraction is passed over, as if the scene named none.
        if (level == 0 && field && field->is_number_integer()) level = field->get<int>();
    });
    return level;
}

class PlayRules {
public:
    // Only references are kept, and d_ points into content, so all three arguments must outlive
    // the object.
    PlayRules(const Content& content, const ContentAssets& assets, Diagnostics& out)
        : content_(content), assets_(assets), d_(content.tables), out_(out) {}

    void Run() {
        Routes();
        EventBattles();
        Layouts();
        MapEvents();
        KeyCards();
        CurseLibrary();
        CardLevels();
        SkillEffects();
        CardRanges();
    }

private:
    // `index` is the position of the row in its table's list, so the recorded places must be in
    // the same order as the rows.
    Location Place(std::string_view table, std::size_t index) const {
        const auto found = content_.rowPlaces.find(table);
        if (found == content_.rowPlaces.end() || index >= found->second.size()) return {std::string(table), 0};
        return found->second[index];
    }

    // The configured scenes whose SceneConfigure names `level`, by name.
    std::vector<std::string> ScenesOfLevel(int level) const {
        std::vector<std::string> names;
        for (const auto& file : assets_.files) {
            // The test for a configured scene comes before SceneLevel, which walks the scene's
            // whole JSON. It also guarantees that callers can look the returned names up with
            // scenes.at() without an exception.
            if (file.type == "scene" && content_.scenes.contains(file.name) && SceneLevel(file) == level)
                names.push_back(file.name);
        }
        return names;
    }

    // The n-th normal battle draws an unused layout allowed at n; whatever the n - 1 before it took, one is left
    // only when at least n layouts allow position n.
    void Routes() {
        const auto& levels = content_.levels.levelConfs;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // levelPlaces runs parallel to levelConfs; where it is shorter, the message goes out
            // with an empty place.
            const Location where = i < content_.levelPlaces.size() ? content_.levelPlaces[i] : Location{};
            for (int level = 1; level <= kRunLevels; ++level) {
                const auto scenes = ScenesOfLevel(level);
                if (scenes.empty()) {
                    out_.Add(where, engine::Format("difficulty {0}: no level scene is set for run level {1}, so the "
                                                   "run could never load it",
                                                   levels[i].id, level));
                }
                // Several scenes may name the same level, and each has to satisfy the route on its
                // own. With no scene the loop does nothing, so the message above is the only one
                // for that level.
                for (const auto& name : scenes)
                    RouteOfScene(where, levels[i].id, level, levels[i].GetGameWayConf(level), name);
            }
        }
    }

    void RouteOfScene(const Location& where, int difficulty, int level, const GameWayConf& way,
                      const std::string& name) {
        const auto& layouts = content_.scenes.at(name).levelConfs;
        // Every position is tested, as a later one can fail where an earlier one passed. With
        // layouts 1 to 2, 1 to 3 and 2 to 5 and a battleMax of 4, the counts are 2, 3, 2 and 1:
        // positions 1 and 2 pass, 3 and 4 are reported. A battleMax of 0 asks for nothing.
        for (int position = 1; position <= way.battleMax; ++position) {
            const auto allowed = std::count_if(layouts.begin(), layouts.end(), [&](const LevelConfData& l) {
                return IsNormalLayout(l) && l.minSetp <= position && position <= l.maxSetp;
            });
            if (allowed < position) {
                out_.Add(where, engine::Format("difficulty {0}, level {1}: {2} has {3} normal layouts for battle {4} "
                                               "of {5}; the route draw could run out of them",
                                               difficulty, level, name, allowed, position, way.battleMax));
            }
        }
        // Elite layouts all carry the same mark instead of a span of positions, so one count
        // against the number of elite battles is enough.
        const auto elites = std::count_if(layouts.begin(), layouts.end(), IsEliteLayout);
        if (elites < way.eliteBattleMax) {
            out_.Add(where, engine::Format("difficulty {0}, level {1}: {2} has {3} elite layouts for {4} elite battles",
                                           difficulty, level, name, elites, way.eliteBattleMax));
        }
        if (std::none_of(layouts.begin(), layouts.end(), IsBossLayout)) {
            out_.Add(where, engine::Format("difficulty {0}, level {1}: {2} has no boss layout (1000 to 1000)",
                                           difficulty, level, name));
        }
    }

    // A normal event battle takes a layout ending at 9, an elite one an elite layout, in the scene of every run
    // level the event can appear on.
    void EventBattles() {
        // Maps an option's Id to its row. The pointers lead into the constant table and stay
        // valid; of two rows with one Id the later is used.
        std::map<int, const DataMapEventSelect*> options;
        for (const auto& option : d_.mapEventSelectList)
            options[option.Id] = &option;
        for (std::size_t i = 0; i < d_.mapEventList.size(); ++i) {
            const auto& event = d_.mapEventList[i];
            for (const int id : event.SelectIds) {
                const auto found = options.find(id);
                // An id without an option row is passed over here, since there is no effect to
                // judge.
                if (found == options.end() || !IsBattleOption(*found->second)) continue;
                // If one side of the option is an elite battle and the other a normal one, it is
                // checked as elite.
                const bool elite = found->second->AttrId == AttrConstan::ME_GetEliteBattle ||
                                   found->second->CsAttrId == AttrConstan::ME_GetEliteBattle;
                // The event's levels are cut to those a run has: 0 to 9 becomes 1 to 3, and a
                // range of 3 to 2 runs no check at all.
                for (int level = std::max(event.MinLv, 1); level <= std::min(event.MaxLv, kRunLevels); ++level)
                    EventBattleLayout(Place(DataMapEvent::TableName, i), event.Id, id, elite, level);
            }
        }
    }

    void EventBattleLayout(const Location& where, int eventId, int optionId, bool elite, int level) {
        // A level without any scene yields no message here; Routes reports that once for each
        // difficulty.
        for (const auto& name : ScenesOfLevel(level)) {
            const auto& layouts = content_.scenes.at(name).levelConfs;
            const bool found = std::any_of(layouts.begin(), layouts.end(), [&](const LevelConfData& l) {
                // The conditional binds weaker than &&, so the test on maxSetp belongs to the
                // normal case only. A layout of 5 to 9 fits a normal event battle, one of 5 to 10
                // does not, although it allows position 9.
                return elite ? IsEliteLayout(l) : IsNormalLayout(l) && l.maxSetp == kEventBattleMaxStep;
            });
            if (found) continue;
            out_.Add(where,
                     engine::Format("map event {0}: option {1} starts {2} battle, but {3} (level {4}) has no {5}",
                                    eventId, optionId, elite ? "an elite" : "a normal", name, level,
                                    elite ? "elite layout" : "normal layout with maxSetp exactly 9"));
        }
    }

    // A battle places three heroes; a body covers a square of 1, 4 or 9 cells. The route keeps a layout by its
    // id, so two layouts of one id would be used up together.
    void Layouts() {
        for (const auto& [name, scene] : content_.scenes) {
            // Started afresh for each scene: an id must be unique within its scene, while two
            // scenes may use the same one.
            std::set<int> ids;
            for (std::size_t i = 0; i < scene.levelConfs.size(); ++i) {
                const LevelConfData& layout = scene.levelConfs[i];
                const Location where = content_.ScenePlace(name, "levelConfs", i);
                // insert answers false in `second` when the id is already there, so the message
                // lands on the repeated layout and not on the first. The repeated one still goes
                // through the checks below.
                if (!ids.insert(layout.id).second) {
                    out_.Add(where, engine::Format("layout {0} of {1} is given twice", layout.id, name));
                }
                if (layout.heroPositions.size() != kHeroesInBattle) {
                    out_.Add(where, engine::Format("layout {0} of {1} has {2} hero cells; a battle places {3}",
                                                   layout.id, name, layout.heroPositions.size(), kHeroesInBattle));
                }
                for (const auto& npc : layout.npcConfs) {
                    // No cells at all fails the test as well, so an enemy without a place is
                    // reported with 0 cells.
                    const auto cells = npc.postions.size();
                    if (cells == 1 || cells == 4 || cells == 9) continue;
                    out_.Add(where, engine::Format("layout {0} of {1} places enemy {2} on {3} cells; a body "
                                                   "covers 1, 4 or 9",
                                                   layout.id, name, npc.id, cells));
                }
            }
        }
    }

    void MapEvents() {
        std::map<int, const DataMapEventSelect*> options;
        for (const auto& option : d_.mapEventSelectList)
            options[option.Id] = &option;
        for (std::size_t i = 0; i < d_.mapEventList.size(); ++i)
            EventCanBeLeft(Place(DataMapEvent::TableName, i), d_.mapEventList[i], options);
        for (std::size_t i = 0; i < d_.mapEventSelectList.size(); ++i)
            OptionActs(Place(DataMapEventSelect::TableName, i), d_.mapEventSelectList[i]);
    }

    // An option that costs gold is disabled while the run cannot pay; with every option so, the event could
    // never be left. The follow-up replaces the options by an exit, which a battle option never reaches.
    void EventCanBeLeft(const Location& where, const DataMapEvent& event,
                        const std::map<int, const DataMapEventSelect*>& options) {
        // One option that can be taken without gold is enough. A cost counts as paying only when
        // its value is negative: gold at -50 can be disabled, gold at 50 cannot. An id without an
        // option row does not count as a way out, and an event with no options is reported too,
        // because any_of over nothing is false.
        const bool open = std::any_of(event.SelectIds.begin(), event.SelectIds.end(), [&](int id) {
            const auto found = options.find(id);
            return found != options.end() &&
                   !(found->second->CsAttrId == AttrConstan::GoldCoin && found->second->CsAttrVale < 0);
        });
        if (!open) {
            out_.Add(where, engine::Format("map event {0}: every option costs gold, so with too little the event could "
                                           "never be left",
                                           event.Id));
        }
        // 0 means that the event has no follow-up.
        if (event.FollowUp == 0) return;
        const auto follow = options.find(event.FollowUp);
        const bool listed =
            std::find(event.SelectIds.begin(), event.SelectIds.end(), event.FollowUp) != event.SelectIds.end();
        // The follow-up must be both offered by this event and present in the option table. This
        // test has to come first, as the branch after it dereferences `follow`.
        if (!listed || follow == options.end()) {
            out_.Add(where, engine::Format("map event {0}: the follow-up names option {1}, which it does not offer",
                                           event.Id, event.FollowUp));
        } else if (IsBattleOption(*follow->second)) {
            out_.Add(where, engine::Format("map event {0}: the follow-up names the battle option {1}", event.Id,
                                           event.FollowUp));
        }
    }

    // The event window acts on some effects and the hero picker on others; an effect on the wrong kind of
    // option does nothing. A card choice needs a list to choose from.
    void OptionActs(const Location& where, const DataMapEventSelect& option) {
        // Both sides must be -1 to count as leaving; an option with only one of them at -1 still
        // has to pass the tests below.
        if (option.AttrId == kLeave && option.CsAttrId == kLeave) return;
        // A battle in the cost is accepted as an action of its own here, even if the effect does
        // nothing for the picked hero.
        if (option.NeedHero && !ActsWithHero(option.AttrId) && !IsBattle(option.CsAttrId)) {
            out_.Add(where, engine::Format("option {0}: the effect {1} does nothing after a hero is picked (NeedHero)",
                                           option.Id, option.AttrId));
        }
        if (!option.NeedHero && !ActsWithoutHero(option.AttrId)) {
            out_.Add(where, engine::Format("option {0}: the effect {1} acts only once a hero is picked; without "
                                           "NeedHero it does nothing",
                                           option.Id, option.AttrId));
        }
        // For this effect CsAttrId is no cost but names the list the cards are drawn from.
        if (option.AttrId == AttrConstan::ME_AddCardToDeck && !IsCardList(option.CsAttrId)) {
            out_.Add(where, engine::Format("option {0} adds a card from a list but names none (CsAttrId 20001 to "
                                           "20004), so it offers nothing",
                                           option.Id));
        }
    }

    int OccupationOfRole(int roleId) const {
        // Goes from the role to its card unit and from there to the unit's occupation. A role
        // whose unit has no row ends at 0 like an unknown role, so callers must treat 0 as "no
        // hero".
        for (const auto& role : d_.playerRoleList) {
            if (role.Id != roleId) continue;
            for (const auto& unit : d_.cardUnitAttrList) {
                if (unit.Id == role.CardUnitId) return unit.Occupation;
            }
        }
        return 0;
    }

    // A key card and its related cards are offered to their own hero only; of another occupation, the reward
    // panel never closes and the store's picker shows no hero.
    void KeyCards() {
        std::map<int, int> occupations;
        for (const auto& card : d_.cardList)
            occupations[card.Id] = card.Occupation;
        for (std::size_t i = 0; i < d_.cardRelevanceList.size(); ++i) {
            const auto& row = d_.cardRelevanceList[i];
            const int occupation = OccupationOfRole(row.RoleId);
            if (occupation == 0) {
                out_.Add(Place(DataCardRelevance::TableName, i),
                         engine::Format("relevance row {0} names role {1}, which is no hero", row.Id, row.RoleId));
                // Without an occupation there is nothing to compare the cards with, and each of
                // them would only repeat the same problem.
                continue;
            }
            // The key card, its partner and the related cards follow the same rule, so they are
            // checked as one list.
            std::vector<int> cards{row.KeyCardId, row.PartnerCardId};
            cards.insert(cards.end(), row.CardIds.begin(), row.CardIds.end());
            for (const int id : cards) {
                const auto found = occupations.find(id);
                // An id of 0 is an empty slot, and an id without a card row has no occupation to
                // compare. For a hero of occupation 2, a row with cards of occupation 2 and 3 and
                // a 0 gives one message, for the card of occupation 3.
                if (id == 0 || found == occupations.end() || found->second == occupation) continue;
                out_.Add(Place(DataCardRelevance::TableName, i),
                         engine::Format("relevance row {0}: card {1} is of occupation {2}, not of hero {3}'s {4}",
                                        row.Id, id, found->second, row.RoleId, occupation));
            }
        }
    }

    // A fallen hero takes a curse from library -1, and a random curse is drawn from all of it.
    void CurseLibrary() {
        bool anyCurse = false;
        for (std::size_t i = 0; i < d_.cardList.size(); ++i) {
            const auto& card = d_.cardList[i];
            if (card.Occupation != kCurseLibrary) continue;
            // A card of another type is reported by itself and does not count as filling the
            // library, so a library of such cards alone also gets the message after the loop.
            if (card.CT == CardType::Curse) {
                anyCurse = true;
            } else {
                out_.Add(Place(DataCard::TableName, i),
                         engine::Format("card {0} is in the curse library but is no curse", card.Id));
            }
        }
        if (!anyCurse && !d_.playerRoleList.empty()) {
            out_.Add({"Card", 0}, "the curse library (occupation -1) holds no curse for a fallen hero");
        }
    }

    // The lists have different row types, so `fn` has to be a generic callable that reads only
    // fields they all share. The lists are walked in a fixed order, on which CardRanges depends
    // when it keeps the first row of a skill.
    template <class Fn>
    void EachSkillRow(Fn fn) const {
        const auto walk = [&](const auto& rows) {
            for (const auto& row : rows)
                fn(row);
        };
        walk(d_.damgeSkillList);
        walk(d_.passiveSkillList);
        walk(d_.petSkillList);
        walk(d_.recoverySkillList);
        walk(d_.summonSkillList);
        walk(d_.moveSkillList);
    }

    // An upgrade raises a card's skill level up to the skill's maximum; a level without its row or its text
    // would leave the upgraded card doing nothing, or blank.
    void CardLevels() {
        std::map<int, int> maxLevels;
        // Pairs of skill id and level for which a row exists, whichever skill table it is in.
        std::set<std::pair<int, int>> rows;
        EachSkillRow([&](const auto& row) {
            rows.insert({row.SkillId, row.Level});
            // The indexing creates a missing entry as 0, so the first row of a skill is compared
            // with 0. If the rows of a skill disagree, the highest MaxLevel counts.
            maxLevels[row.SkillId] = std::max(maxLevels[row.SkillId], row.MaxLevel);
        });
        for (std::size_t i = 0; i < d_.cardList.size(); ++i) {
            const auto& card = d_.cardList[i];
            const auto found = maxLevels.find(card.SkillId);
            // A card whose skill has no row in these tables has no known maximum, so there are no
            // levels to walk.
            if (found == maxLevels.end()) continue;
            // Starts above the card's own level, as only upgrades are checked: a card at 1 with a
            // maximum of 3 is tested for 2 and 3, a card already at 3 for nothing.
            for (int level = card.SkLevel + 1; level <= found->second; ++level) {
                if (!rows.contains({card.SkillId, level})) {
                    out_.Add(Place(DataCard::TableName, i),
                             engine::Format("card {0}: skill {1} reaches level {2} but has no row for it", card.Id,
                                            card.SkillId, level));
                }
                // Asked even when the row is missing, so one level can give a message for the row
                // and one for each language without a text.
                LevelTexts(Place(DataCard::TableName, i), card, level);
            }
        }
    }

    void LevelTexts(const Location& where, const DataCard& card, int level) {
        // Each language is searched on its own, as a text in one does not help a player who reads
        // another.
        for (const auto& language : content_.texts.languages) {
            const bool found = std::any_of(language.skillInfos.begin(), language.skillInfos.end(), [&](const auto& s) {
                return s.SkillId == card.SkillId && s.Level == level;
            });
            if (!found) {
                out_.Add(where, engine::Format("card {0}: skill {1} level {2} has no {3} text", card.Id, card.SkillId,
                                               level, language.type));
            }
        }
    }

    // A card action or extend action that a skill names by id and that does not exist does nothing.
    void SkillEffects() {
        std::set<int> actions, extends;
        for (const auto& action : d_.cardActionList)
            actions.insert(action.Id);
        for (const auto& extend : d_.skillExtendActionList)
            extends.insert(extend.Id);
        // Generic because the two tables have different row types. `table` must be the name of the
        // table that `rows` comes from, or Place would point at the wrong row.
        const auto check = [&](const auto& rows, std::string_view table) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                for (const int effect : rows[i].SpecialEffect) {
                    // A card action may be named with a minus sign, so its id is looked up without
                    // it: -50 is searched as 50 if 50 is a card action id. Extend actions are
                    // looked up exactly as written.
                    const int id = std::abs(effect);
                    // Each set is asked only for ids of its own kind; a number that is neither
                    // kind is no reference and is never reported as missing.
                    const bool missing = (AttrConstan::IsCardAction(id) && !actions.contains(id)) ||
                                         (AttrConstan::IsSkillExtendAction(effect) && !extends.contains(effect));
                    if (!missing) continue;
                    out_.Add(Place(table, i), engine::Format("skill {0} level {1} runs {2}, which does not exist",
                                                             rows[i].SkillId, rows[i].Level, effect));
                }
            }
        };
        check(d_.damgeSkillList, DataDamgeSkill::TableName);
        check(d_.recoverySkillList, DataRecoverySkill::TableName);
    }

    // A range of Count 0 reaches nobody, unless it is the user's own cell.
    void CardRanges() {
        std::map<int, const DataSkillRange*> ranges;
        for (const auto& range : d_.skillRangeList)
            ranges[range.Id] = &range;
        // try_emplace keeps the first entry, so a skill with several rows is judged by the range
        // of the first row EachSkillRow meets.
        std::map<int, int> rangeOfSkill;
        EachSkillRow([&](const auto& row) { rangeOfSkill.try_emplace(row.SkillId, row.RangId); });
        for (std::size_t i = 0; i < d_.cardList.size(); ++i) {
            const auto& card = d_.cardList[i];
            const auto skill = rangeOfSkill.find(card.SkillId);
            if (skill == rangeOfSkill.end()) continue;
            const auto range = ranges.find(skill->second);
            // Only an existing range with a Count of exactly 0 goes on; a range id without a row
            // is left alone here.
            if (range == ranges.end() || range->second->Count != 0) continue;
            // Both conditions must hold: a range of Count 0 that launches by itself on its user
            // still has a target, the user.
            if (range->second->LaunchType == LaunchType::Auto && range->second->Type == TargetType::Slef) continue;
            out_.Add(Place(DataCard::TableName, i),
                     engine::Format("card {0}: its range {1} has Count 0 and reaches nobody", card.Id, range->first));
        }
    }

    // References only, the last of them to the diagnostics the caller owns; the checks change
    // nothing else.
    const Content& content_;
    const ContentAssets& assets_;
    const GoableData& d_;
    Diagnostics& out_;
};

}  // namespace

void CheckPlayRules(const Content& content, const ContentAssets& assets, Diagnostics& diagnostics) {
    // The checker lives just for this statement, so its references cannot outlast the arguments.
    // Messages are added to whatever the diagnostics already hold.
    PlayRules(content, assets, diagnostics).Run();
}

}  // namespace pack
