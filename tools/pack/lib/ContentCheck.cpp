/*
 * Checks that loaded content fits together, beyond being well formed, and collects the faults
 * instead of stopping at the first. CheckContent runs a Checker, whose passes read the same const
 * Content and write to one shared Diagnostics. Most of them go through EachRow, which hands a row
 * over together with its written place, so that a message points at the source. Passes that
 * resolve references gather the sets of known ids first and then walk the rows that name them.
 * SummaryJson stands apart: it counts entries and checks nothing.
 */
#include "tools/pack/lib/ContentCheck.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "data/AttrConstan.h"
#include "data/DataEnums.h"
#include "data/GameDataCodec.h"
#include "engine/core/format.h"
#include "tools/pack/lib/IconSet.h"

namespace pack {
namespace {

using IdSet = std::set<int>;

// Walks the rows of one table with the place each was written at.
template <class Row, class Fn>
void EachRow(const Content& content, const std::vector<Row>& rows, Fn fn) {
    const auto found = content.rowPlaces.find(Row::TableName);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Location where = found != content.rowPlaces.end() && i < found->second.size()
                                   ? found->second[i]
                                   : Location{std::string(Row::TableName), 0};
        fn(rows[i], where);
    }
}

// `seen` belongs to the caller, and that decides the scope: one set passed for several tables
// makes the key unique across all of them. The first holder of a key is accepted and each later
// one is reported at its own place.
template <class Row, class Key>
void UniqueKeys(const Content& content, const std::vector<Row>& rows, std::set<Key>& seen, Key (*key)(const Row&),
                const char* what, Diagnostics& diagnostics) {
    EachRow(content, rows, [&](const Row& row, const Location& where) {
        if (!seen.insert(key(row)).second) {
            diagnostics.Add(where, engine::Format("{0} {1} is given twice", what, engine::ToText(key(row))));
        }
    });
}

// A plain function, so that its address fits the `key` pointer of UniqueKeys and lets Row and Key
// be deduced.
template <class Row>
int IdOf(const Row& row) {
    return row.Id;
}

template <class Row>
IdSet Ids(const std::vector<Row>& rows) {
    // Repeated ids collapse here without a word; reporting them is the work of Keys.
    IdSet ids;
    for (const auto& row : rows)
        ids.insert(row.Id);
    return ids;
}

// Keeps references to the content and the diagnostics, never copies, so both must outlive it.
// Adding a table usually means touching several passes: its keys, its references, its paired
// arrays and, if the player sees it, its texts.
class Checker {
public:
    Checker(const Content& content, Diagnostics& diagnostics)
        : content_(content), d_(content.tables), out_(diagnostics) {}

    void Run() {
        // No pass leaves a result for the next, so the order decides just the order of the
        // messages.
        Keys();
        References();
        ParallelArrays();
        Texts();
        Pictures();
    }

private:
    // The six skill tables have different row types, so `fn` must be a generic callable that
    // compiles for each. Keys, References and ParallelArrays all come through here; a new skill
    // table added to this list gets their shared checks at once, provided its rows have the
    // columns they read.
    template <class Fn>
    void EachSkillTable(Fn fn) const {
        fn(d_.damgeSkillList);
        fn(d_.passiveSkillList);
        fn(d_.petSkillList);
        fn(d_.recoverySkillList);
        fn(d_.summonSkillList);
        fn(d_.moveSkillList);
    }
    // The same arrangement for the nine buff tables, which are treated as one family with a single
    // range of ids.
    template <class Fn>
    void EachBuffTable(Fn fn) const {
        fn(d_.buffList);
        fn(d_.specialBuffList);
        fn(d_.eventBuffList);
        fn(d_.switchBuffList);
        fn(d_.slideBuffList);
        fn(d_.continuedBuffList);
        fn(d_.cardBuffList);
        fn(d_.itemEventBuffList);
        fn(d_.stackBuffList);
    }

    void Keys() {
        // These sets outlive the single calls below, so their ids are unique across tables. A hero
        // role 7 and an enemy role 7 clash, and the enemy row is the one reported, because the
        // player table is walked first.
        std::set<int> roles, skills, buffs, items, cardRules;
        std::set<std::string> skillKeys;
        UniqueKeys(content_, d_.playerRoleList, roles, &IdOf<DataPlayerRole>, "role id", out_);
        UniqueKeys(content_, d_.enemyRoleList, roles, &IdOf<DataEnemyRole>, "role id", out_);
        // A skill row has two keys: its own Id, and the pair of SkillId and Level. Several rows
        // may share a SkillId as long as their levels differ, even when they stand in different
        // skill tables.
        const auto skillKey = [&](const auto& rows) {
            using Row = typename std::decay_t<decltype(rows)>::value_type;
            UniqueKeys(content_, rows, skills, &IdOf<Row>, "skill row id", out_);
            // The underscore keeps pairs apart: skill 1 level 21 gives "1_21" and skill 12 level 1
            // gives "12_1". Row and Key are spelled out because a lambda cannot be deduced against
            // a function pointer parameter, though it converts to one once the types are fixed.
            UniqueKeys<Row, std::string>(
                content_, rows, skillKeys, [](const Row& r) { return engine::Format("{0}_{1}", r.SkillId, r.Level); },
                "skill and level", out_);
        };
        EachSkillTable(skillKey);
        const auto buff = [&](const auto& rows) {
            using Row = typename std::decay_t<decltype(rows)>::value_type;
            UniqueKeys(content_, rows, buffs, &IdOf<Row>, "buff id", out_);
        };
        EachBuffTable(buff);
        const auto item = [&](const auto& rows) {
            using Row = typename std::decay_t<decltype(rows)>::value_type;
            UniqueKeys(content_, rows, items, &IdOf<Row>, "item id", out_);
        };
        // Props, equipment, materials and skill signs draw on one range of ids. Cards and relics
        // are not part of it and are checked separately below.
        item(d_.propList);
        item(d_.equipmentList);
        item(d_.materialsList);
        item(d_.skillSignList);
        // A card may have at most one use rule. This is in addition to the rule's own Id, which is
        // checked with the plain tables.
        UniqueKeys<DataCardUseRule, int>(
            content_, d_.cardUseRuleList, cardRules, [](const DataCardUseRule& r) { return r.CardId; },
            "use rule for card", out_);
        const auto plain = [&](const auto& rows, const char* what) {
            using Row = typename std::decay_t<decltype(rows)>::value_type;
            // A fresh set for each call, so ids may repeat between these tables: card 3 and relic
            // 3 do not clash.
            std::set<int> seen;
            UniqueKeys(content_, rows, seen, &IdOf<Row>, what, out_);
        };
        plain(d_.unitAttrList, "attribute row");
        plain(d_.cardUnitAttrList, "card attribute row");
        plain(d_.conversionList, "conversion");
        plain(d_.upgradeRuleList, "upgrade rule");
        plain(d_.skillRangeList, "skill range");
        plain(d_.relicList, "relic");
        plain(d_.cardList, "card");
        plain(d_.checkConditionList, "condition");
        plain(d_.cardEventList, "card event");
        plain(d_.cardEventConditionList, "card event condition");
        plain(d_.cardActionList, "card action");
        plain(d_.skillExtendActionList, "skill extend action");
        plain(d_.cardAddAttrList, "card-add-attribute record");
        plain(d_.cardUseRuleList, "use rule");
        plain(d_.mapEventList, "map event");
        plain(d_.mapEventSelectList, "map event option");
        plain(d_.priceInfoList, "price row");
        plain(d_.cardRelevanceList, "relevance row");
        plain(d_.attackAnimEventList, "attack animation event");
    }

    // `ids` must hold `id` unless it is 0 (none); negative condition ids name the condition by their size.
    void Ref(const Location& where, std::string_view column, int id, const IdSet& ids, const char* target,
             bool absolute = false) {
        // With `absolute`, -4 is looked up as 4, while the message still shows -4 as it was
        // written. Without it a negative id is looked up unchanged and reported if no row has it,
        // so callers whose column gives negatives another use turn them into 0 first.
        const int key = absolute ? std::abs(id) : id;
        if (key == 0 || ids.contains(key)) return;
        out_.Add(where, engine::Format("{0} names {1} {2}, which does not exist", column, target, id));
    }
    void Refs(const Location& where, std::string_view column, const std::vector<int>& ids, const IdSet& targets,
              const char* target) {
        // A 0 inside a list is passed over like a single 0, and negative entries are looked up as
        // they stand, since `absolute` is left off.
        for (const int id : ids)
            Ref(where, column, id, targets, target);
    }

    void References() {
        // skillIds holds SkillId, not the row's Id, because the columns checked against it name a
        // skill without a level. A reference to skill 12 is met as soon as any level of 12 has a
        // row. All tables must be gathered before the first lookup, since a row may name a skill
        // or buff from a table walked later.
        IdSet skillIds, buffIds;
        const auto addSkills = [&](const auto& rows) {
            for (const auto& r : rows)
                skillIds.insert(r.SkillId);
        };
        EachSkillTable(addSkills);
        EachBuffTable([&](const auto& rows) { buffIds.merge(Ids(rows)); });
        const IdSet cards = Ids(d_.cardList), relics = Ids(d_.relicList), conditions = Ids(d_.checkConditionList),
                    cardEvents = Ids(d_.cardEventList), cardConditions = Ids(d_.cardEventConditionList),
                    ranges = Ids(d_.skillRangeList), selects = Ids(d_.mapEventSelectList), attrs = Ids(d_.unitAttrList),
                    cardAttrs = Ids(d_.cardUnitAttrList), conversions = Ids(d_.conversionList),
                    rules = Ids(d_.upgradeRuleList);

        // The columns heroes and enemies have in common. Enemy rows go through this as well, and
        // then have their own skill and buff lists checked.
        const auto role = [&](const auto& r, const Location& where) {
            Ref(where, "CardUnitId", r.CardUnitId, cardAttrs, "card attribute row");
            Ref(where, "AttrsId", r.AttrsId, attrs, "attribute row");
            Ref(where, "ConversionId", r.ConversionId, conversions, "conversion");
            Refs(where, "RuleIds", r.RuleIds, rules, "upgrade rule");
        };
        EachRow(content_, d_.playerRoleList, role);
        EachRow(content_, d_.enemyRoleList, [&](const DataEnemyRole& r, const Location& where) {
            role(r, where);
            Refs(where, "SkillIds", r.SkillIds, skillIds, "skill");
            Refs(where, "BuffIds", r.BuffIds, buffIds, "buff");
        });
        EachRow(content_, d_.cardUnitAttrList, [&](const DataCardUnitAttr& r, const Location& where) {
            Refs(where, "InitCardIds", r.InitCardIds, cards, "card");
        });
        const auto skill = [&](const auto& rows) {
            EachRow(content_, rows, [&](const auto& r, const Location& where) {
                Ref(where, "RangId", r.RangId, ranges, "skill range");
                Refs(where, "BuffIds", r.BuffIds, buffIds, "buff");
                // Two condition columns with different rules: BuffConditionId -3 needs condition 3
                // to exist, whereas ConditionId is looked up only when positive, so -3 there
                // passes like 0.
                Ref(where, "BuffConditionId", r.BuffConditionId, conditions, "condition", true);
                Ref(where, "ConditionId", r.ConditionId > 0 ? r.ConditionId : 0, conditions, "condition");
            });
        };
        EachSkillTable(skill);
        // MySkillId is checked outside the shared walk, whose lambda has to compile for all six
        // row types. Zero and negative values pass without a lookup.
        EachRow(content_, d_.passiveSkillList, [&](const DataPassiveSkill& r, const Location& where) {
            Ref(where, "MySkillId", r.MySkillId > 0 ? r.MySkillId : 0, skillIds, "skill");
        });
        const auto buff = [&](const auto& rows) {
            EachRow(content_, rows, [&](const auto& r, const Location& where) {
                // Unlike the skill column of the same name, a buff's ConditionId is looked up by
                // its size when negative. OverConditionId follows the other rule and is looked up
                // only when positive.
                Ref(where, "ConditionId", r.ConditionId, conditions, "condition", true);
                Ref(where, "OverConditionId", r.OverConditionId > 0 ? r.OverConditionId : 0, conditions, "condition");
            });
        };
        EachBuffTable(buff);
        EachRow(content_, d_.eventBuffList, [&](const DataEventBuff& r, const Location& where) {
            Refs(where, "BuffIds", r.BuffIds, buffIds, "buff");
        });
        EachRow(content_, d_.switchBuffList, [&](const DataSwitchBuff& r, const Location& where) {
            // Both conditions are mandatory, so this asks the set directly instead of calling Ref,
            // which would let 0 pass as "none". An id of 0 is therefore reported unless a
            // condition 0 exists, and a negative id is not turned positive.
            for (const auto& [column, id] :
                 {std::pair{"EnableCondiId", r.EnableCondiId}, std::pair{"DisEnableCondiId", r.DisEnableCondiId}}) {
                if (!conditions.contains(id)) {
                    out_.Add(where, engine::Format("{0} names condition {1}, which does not exist", column, id));
                }
            }
        });
        EachRow(content_, d_.cardBuffList, [&](const DataCardBuff& r, const Location& where) {
            // These ids resolve against the card event conditions, a different table from the one
            // the buff's ConditionId points into. Mixing the two sets up would accept or reject
            // ids by chance.
            Refs(where, "ConditionIds", r.ConditionIds, cardConditions, "card event condition");
        });
        // Props, equipment and cards share these columns; a card additionally names its event.
        const auto usable = [&](const auto& r, const Location& where) {
            Ref(where, "SkillId", r.SkillId, skillIds, "skill");
            Refs(where, "BuffIds", r.BuffIds, buffIds, "buff");
        };
        EachRow(content_, d_.propList, usable);
        EachRow(content_, d_.equipmentList, usable);
        EachRow(content_, d_.cardList, [&](const DataCard& r, const Location& where) {
            usable(r, where);
            Ref(where, "CardEventId", r.CardEventId, cardEvents, "card event");
        });
        EachRow(content_, d_.relicList,
                [&](const DataRelic& r, const Location& where) { Refs(where, "BuffIds", r.BuffIds, buffIds, "buff"); });
        EachRow(content_, d_.cardEventList, [&](const DataCardEvent& r, const Location& where) {
            Refs(where, "ConditionIds", r.ConditionIds, cardConditions, "card event condition");
        });
        EachRow(content_, d_.cardActionList,
                [&](const DataCardAction& r, const Location& where) { Ref(where, "CardId", r.CardId, cards, "card"); });
        EachRow(content_, d_.skillExtendActionList, [&](const DataSkillExtendAction& r, const Location& where) {
            Refs(where, "BuffIds", r.BuffIds, buffIds, "buff");
        });
        EachRow(content_, d_.cardUseRuleList, [&](const DataCardUseRule& r, const Location& where) {
            Ref(where, "CardId", r.CardId, cards, "card");
            // Use rules take their conditions from checkConditionList, not from the card event
            // conditions that card events use.
            Refs(where, "ConditionIds", r.ConditionIds, conditions, "condition");
        });
        EachRow(content_, d_.mapEventList, [&](const DataMapEvent& r, const Location& where) {
            Refs(where, "SelectIds", r.SelectIds, selects, "map event option");
        });
        EachRow(content_, d_.cardRelevanceList, [&](const DataCardRelevance& r, const Location& where) {
            Ref(where, "KeyCardId", r.KeyCardId, cards, "card");
            Ref(where, "PartnerCardId", r.PartnerCardId, cards, "card");
            Ref(where, "KeyRelicId", r.KeyRelicId, relics, "relic");
            Refs(where, "CardIds", r.CardIds, cards, "card");
            Refs(where, "RelicIds", r.RelicIds, relics, "relic");
        });
    }

    // Two arrays read side by side must have equal length, and two empty ones are fine. Three
    // names against two values are reported once for the row, with both counts; which entry is the
    // odd one cannot be told from the lengths.
    void Pair(const Location& where, std::string_view first, std::size_t a, std::string_view second, std::size_t b) {
        if (a == b) return;
        out_.Add(where, engine::Format("{0} has {1} entries but {2} has {3}", first, a, second, b));
    }

    void ParallelArrays() {
        const auto skill = [&](const auto& rows) {
            EachRow(content_, rows, [&](const auto& r, const Location& where) {
                Pair(where, "EventAttrNames", r.EventAttrNames.size(), "EventArttValues", r.EventArttValues.size());
            });
        };
        EachSkillTable(skill);
        EachRow(content_, d_.damgeSkillList, [&](const DataDamgeSkill& r, const Location& where) {
            Pair(where, "DmgTypes", r.DmgTypes.size(), "DmgValues", r.DmgValues.size());
            Pair(where, "SpecialEffect", r.SpecialEffect.size(), "EffectValues", r.EffectValues.size());
        });
        EachRow(content_, d_.passiveSkillList, [&](const DataPassiveSkill& r, const Location& where) {
            Pair(where, "AttrNames", r.AttrNames.size(), "AttrValues", r.AttrValues.size());
        });
        EachRow(content_, d_.recoverySkillList, [&](const DataRecoverySkill& r, const Location& where) {
            Pair(where, "AttrNames", r.AttrNames.size(), "ArttValues", r.ArttValues.size());
            Pair(where, "SpecialEffect", r.SpecialEffect.size(), "EffectValues", r.EffectValues.size());
        });
        // Names and values must match in number for every buff, and SourceAttrs may not be empty
        // even when the buff has no attributes. A single 0 is enough to satisfy that last rule,
        // because the content of the list is not looked at here.
        const auto buff = [&](const auto& rows) {
            EachRow(content_, rows, [&](const auto& r, const Location& where) {
                Pair(where, "AttrNames", r.AttrNames.size(), "AttrValues", r.AttrValues.size());
                if (r.SourceAttrs.empty()) out_.Add(where, "SourceAttrs needs at least one entry (0 scales nothing)");
            });
        };
        EachBuffTable(buff);
        // Switch and continued buffs need one source for each attribute name. Three names, three
        // values and one source pass for a row of buffList, but are reported for these two tables.
        // Since the walk above also asks for a non-empty SourceAttrs, a row here needs at least
        // one attribute name.
        const auto fullSources = [&](const auto& rows) {
            EachRow(content_, rows, [&](const auto& r, const Location& where) {
                Pair(where, "SourceAttrs", r.SourceAttrs.size(), "AttrNames", r.AttrNames.size());
            });
        };
        fullSources(d_.switchBuffList);
        fullSources(d_.continuedBuffList);
        const auto usable = [&](const auto& r, const Location& where) {
            Pair(where, "NeedAttrName", r.NeedAttrName.size(), "NeedAttrValue", r.NeedAttrValue.size());
            Pair(where, "CsAtrrName", r.CsAtrrName.size(), "CsAtrrValue", r.CsAtrrValue.size());
            Pair(where, "AttrNames", r.AttrNames.size(), "AttrValues", r.AttrValues.size());
        };
        EachRow(content_, d_.propList, usable);
        EachRow(content_, d_.equipmentList, usable);
        EachRow(content_, d_.cardList, usable);
        EachRow(content_, d_.relicList, [&](const DataRelic& r, const Location& where) {
            Pair(where, "AttrNames", r.AttrNames.size(), "ArttValues", r.ArttValues.size());
        });
        EachRow(content_, d_.cardEventList, [&](const DataCardEvent& r, const Location& where) {
            Pair(where, "AttrIds", r.AttrIds.size(), "AttrValues", r.AttrValues.size());
        });
        EachRow(content_, d_.skillExtendActionList, [&](const DataSkillExtendAction& r, const Location& where) {
            Pair(where, "AttrIds", r.AttrIds.size(), "AttrValues", r.AttrValues.size());
        });
        EachRow(content_, d_.cardRelevanceList, [&](const DataCardRelevance& r, const Location& where) {
            Pair(where, "AttrIds", r.AttrIds.size(), "AttrValues", r.AttrValues.size());
        });
    }

    // Every language must name what the player sees: heroes, enemies, relics, map events and their options,
    // difficulties, and every level of every card's skill.
    void Texts() {
        // Without a language the loop below would not run and the lack of texts would go
        // unnoticed. One message stands for all of them, and content without cards is let through.
        if (content_.texts.languages.empty()) {
            if (!d_.cardList.empty()) out_.Add({"Texts", 0}, "there are no texts in any language");
            return;
        }
        for (const auto& language : content_.texts.languages) {
            // Id and type must both match, because ids repeat between kinds: relic 5 and map event
            // 5 need separate texts. The entry's presence is enough; its wording is not examined.
            const auto needText = [&](const Location& where, int id, int type, const char* what) {
                for (const auto& text : language.textInfos) {
                    if (text.Id == id && text.Type == type) return;
                }
                out_.Add(where, engine::Format("{0} {1} has no {2} text", what, id, language.type));
            };
            EachRow(content_, d_.playerRoleList, [&](const auto& r, const Location& w) {
                needText(w, r.Id, AttrConstan::Type_Character, "hero role");
            });
            EachRow(content_, d_.enemyRoleList, [&](const auto& r, const Location& w) {
                needText(w, r.Id, AttrConstan::Type_Character, "enemy role");
            });
            EachRow(content_, d_.relicList,
                    [&](const auto& r, const Location& w) { needText(w, r.Id, AttrConstan::Type_Item, "relic"); });
            EachRow(content_, d_.mapEventList, [&](const auto& r, const Location& w) {
                needText(w, r.Id, AttrConstan::Type_MapEvent, "map event");
            });
            EachRow(content_, d_.mapEventSelectList, [&](const auto& r, const Location& w) {
                needText(w, r.Id, AttrConstan::Type_MapEventSelect, "map event option");
            });
            // Difficulties are not a table with a TableName, so EachRow cannot walk them. The same
            // fallback is done by hand: a level beyond the end of levelPlaces gets a default
            // Location.
            for (std::size_t i = 0; i < content_.levels.levelConfs.size(); ++i) {
                const Location where = i < content_.levelPlaces.size() ? content_.levelPlaces[i] : Location{};
                needText(where, content_.levels.levelConfs[i].id, AttrConstan::Type_Level, "difficulty");
            }
            FeatureTexts(language);
            EachRow(content_, d_.cardList, [&](const DataCard& card, const Location& where) {
                // Skill texts are kept by skill and level, so a card with skill 12 at level 2 is
                // not served by a text for skill 12 at level 1.
                const bool found =
                    std::any_of(language.skillInfos.begin(), language.skillInfos.end(),
                                [&](const auto& s) { return s.SkillId == card.SkillId && s.Level == card.SkLevel; });
                if (!found) {
                    out_.Add(where, engine::Format("card {0}: skill {1} level {2} has no {3} text", card.Id,
                                                   card.SkillId, card.SkLevel, language.type));
                }
            });
        }
    }

    // A card's details explain each keyword it carries, so every keyword on a card needs a name and an
    // explanation in every language. The fault is named where the text is missing and at the first card that
    // carries the keyword.
    void FeatureTexts(const Languages& language) {
        // Both maps are keyed by the keyword's number and filled together: try_emplace succeeds
        // only for the first card with that keyword, so they hold the same keys and describe the
        // same card. Later carriers are ignored, which keeps one missing text from being reported
        // for every card.
        std::map<int, Location> carriers;
        std::map<int, int> carrierIds;
        EachRow(content_, d_.cardList, [&](const DataCard& card, const Location& where) {
            for (const int feature : card.Features) {
                if (carriers.try_emplace(feature, where).second) carrierIds[feature] = card.Id;
            }
        });
        const auto listed = content_.enumPlaces.find(language.type);
        // The loop goes over the enumerators and not over the numbers found on cards, because a
        // text is identified by the enumerator's name and the card by its value. Here both are at
        // hand. Keywords that no card carries need no text.
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<CardFeature>>([&](auto feature) {
            const auto carrier = carriers.find(static_cast<int>(feature.value));
            if (carrier == carriers.end()) return;
            // Id is compared with the enumerator's name, so renaming an enumerator cuts it off
            // from its texts. An entry that lacks either the name or the explanation counts as
            // missing.
            const auto info = std::find_if(language.enumInfos.begin(), language.enumInfos.end(),
                                           [&](const EnumInfo& e) { return e.Id == feature.name; });
            if (info != language.enumInfos.end() && !info->Name.empty() && !info->Desc.empty()) return;
            // Goes from the general place to the exact one: the language's keyword list by
            // default, replaced by the keyword's own entry when one is recorded, as with an entry
            // whose explanation is empty.
            Location text = TextPlace(language.type);
            if (listed != content_.enumPlaces.end()) {
                const auto entry = listed->second.find(feature.name);
                if (entry != listed->second.end()) text = entry->second;
            }
            const int card = carrierIds[carrier->first];
            // One fault gives two messages, each quoting the place of the other, so that it can be
            // followed from the text as well as from the card.
            out_.Add(text,
                     engine::Format("keyword {0} has no {1} name and explanation; card {2} carries it ({3}:{4})",
                                    feature.name, language.type, card, carrier->second.file, carrier->second.line));
            out_.Add(carrier->second,
                     engine::Format("card {0} carries the keyword {1}, which has no {2} name and explanation ({3}:{4})",
                                    card, feature.name, language.type, text.file, text.line));
        });
    }

    // Where a language's keyword texts are written, or the language itself when it has none.
    Location TextPlace(LanguageType type) const {
        const auto list = content_.enumListPlaces.find(type);
        if (list != content_.enumListPlaces.end()) return list->second;
        const auto place = content_.languagePlaces.find(type);
        return place != content_.languagePlaces.end() ? place->second : Location{"Texts", 0};
    }

    bool PictureFileExists(const std::string& name) const { return PictureExists(content_.folder, name); }

    // With pictures configured, every card and relic has an Item picture, every hero an Avatar and every map
    // event a MapEvent picture, and each named picture file exists.
    void GameAssetPictures() {
        // No picture groups means pictures are not configured, and then the demands on cards,
        // relics, heroes and events below are dropped too.
        if (content_.pictures.OccupationcardConfs.empty()) return;
        const auto place = content_.assetPlaces.find(game_data::kCardInfoDataName);
        const Location section = place != content_.assetPlaces.end() ? place->second : Location{};
        const auto& groups = content_.pictures.OccupationcardConfs;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const auto& group = groups[g];
            for (std::size_t i = 0; i < group.confs.size(); ++i) {
                const CardConf& conf = group.confs[i];
                const auto& places = content_.picturePlaces;
                // picturePlaces is nested like the groups, and either level may be shorter, so
                // both indexes are tested before use. Otherwise the place of the whole picture
                // section is named.
                const Location where = g < places.size() && i < places[g].size() ? places[g][i] : section;
                // An empty name is a fault by itself and is not looked up; the message then shows
                // empty parentheses.
                if (conf.sprite.empty() || !PictureFileExists(conf.sprite)) {
                    out_.Add(where,
                             engine::Format("the {0} picture {1} ({2}) is missing{3}", group.type, conf.id, conf.sprite,
                                            IsIconPicture(conf.sprite) ? " from the installed icon set" : ""));
                }
            }
        }
        // Asks whether an entry of the right type exists for the row's id. `conf` merely receives
        // the result and is dropped, since the files behind the entries were checked in the loop
        // above.
        const auto need = [&](const auto& rows, ImageType type, const char* what) {
            EachRow(content_, rows, [&](const auto& row, const Location& at) {
                CardConf conf;
                if (!content_.pictures.GetCardConf(row.Id, conf, type)) {
                    out_.Add(at, engine::Format("{0} {1} has no {2} picture", what, row.Id, type));
                }
            });
        };
        need(d_.cardList, ImageType::Item, "card");
        need(d_.relicList, ImageType::Item, "relic");
        need(d_.playerRoleList, ImageType::Avatar, "hero role");
        need(d_.mapEventList, ImageType::MapEvent, "map event");
    }

    // Every battle layout shows a picture on the run map.
    void Pictures() {
        GameAssetPictures();
        // Besides its picture, each layout has its enemies and obstacles checked. The template
        // sets are built anew for each scene, so a template in one scene does not serve a layout
        // in another.
        for (const auto& [name, scene] : content_.scenes) {
            std::set<int> enemyTemplates, obstacleTemplates;
            for (const auto& conf : scene.enemyConfs)
                enemyTemplates.insert(conf.id);
            for (const auto& conf : scene.obstacleConfs)
                obstacleTemplates.insert(conf.id);
            const IdSet enemyRoles = Ids(d_.enemyRoleList);
            for (std::size_t i = 0; i < scene.levelConfs.size(); ++i) {
                const LevelConfData& layout = scene.levelConfs[i];
                const Location where = content_.ScenePlace(name, "levelConfs", i);
                for (const auto& npc : layout.npcConfs) {
                    // An enemy needs both a role row, which is shared by all scenes, and a
                    // template in this scene. Lacking either gives the same message, and a layout
                    // that places the same faulty enemy five times gives it once, because
                    // Diagnostics drops exact repeats.
                    if (!enemyRoles.contains(npc.id) || !enemyTemplates.contains(npc.id)) {
                        out_.Add(where, engine::Format("layout {0} of {1} places enemy {2}, which has no enemy role "
                                                       "or no template in the scene",
                                                       layout.id, name, npc.id));
                    }
                }
                for (const auto& obstacle : layout.obstacleConfs) {
                    if (!obstacleTemplates.contains(obstacle.id)) {
                        out_.Add(where, engine::Format("layout {0} of {1} places obstacle {2}, which has no template",
                                                       layout.id, name, obstacle.id));
                    }
                }
                // With an error code is_regular_file returns false instead of throwing, so an
                // unreadable path becomes a message and the remaining layouts are still checked. A
                // directory of that name does not count as a picture.
                std::error_code failure;
                if (layout.sprite.empty()) {
                    out_.Add(where, engine::Format("layout {0} of {1} has no picture", layout.id, name));
                } else if (!std::filesystem::is_regular_file(std::filesystem::path(content_.folder) / layout.sprite,
                                                             failure)) {
                    out_.Add(where, engine::Format("layout {0} of {1}: the picture {2} is missing", layout.id, name,
                                                   layout.sprite));
                }
            }
        }
    }

    const Content& content_;
    // A shorthand for content_.tables, bound to the same object.
    const GoableData& d_;
    Diagnostics& out_;
};

}  // namespace

void CheckContent(const Content& content, Diagnostics& diagnostics) {
    Checker(content, diagnostics).Run();
}

// The caller supplies the number of layouts; the other counts are taken from the content as it
// stands, whether or not it passed the checks.
std::string SummaryJson(const Content& content, int layouts) {
    const auto& d = content.tables;
    // Not every row of playerRoleList has to be a hero: only ids that IsHeroByRoleId accepts are
    // counted, so this can be lower than the size of the table.
    int heroes = 0;
    for (const auto& role : d.playerRoleList)
        heroes += AttrConstan::IsHeroByRoleId(role.Id) ? 1 : 0;
    // Doubled braces come out as single ones, so the closing "{7}}}" is the last count followed by
    // the object's end. All values are numbers and need no JSON escaping.
    return engine::Format(
        "{{\"heroes\": {0}, \"cards\": {1}, \"relics\": {2}, \"enemies\": {3}, \"events\": {4}, \"layouts\": {5}, "
        "\"difficulties\": {6}, \"languages\": {7}}}",
        heroes, d.cardList.size(), d.relicList.size(), d.enemyRoleList.size(), d.mapEventList.size(), layouts,
        content.levels.levelConfs.size(), content.texts.languages.size());
}

}  // namespace pack
