/*
 * Expands placeholders in description texts in two ways: fixed marks such as "!D!" become a
 * coloured number, and references made of a marker, an argument and "|" become a looked-up name or
 * a computed value. The parsers that handle references chain their steps with &&, each taking the
 * text the one before it left, so a failing step leaves the later placeholders as written. The
 * damage, block and move entry points fill their own marks first and then meet in
 * ParseText4SkillDesc, which works in a shared buffer. The other parsers work on a string of their
 * own.
 */
#include "cards/SkillDescOverwriteUnit.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <system_error>

#include "cards/Card.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace {

using SDOU = SkillDescOverwriteUnit;

// Must match what Wrap builds for "yellow" character for character, because
// ReplaceDirectReferences strips this exact string before it parses the number.
constexpr std::string_view kYellowOpen = "<b><color=yellow>";
constexpr std::string_view kColourClose = "</color></b>";
constexpr std::string_view kCrLf = "\r\n";
constexpr std::size_t kBufferCapacity = 1000;

// The keywords a card text ends with, in the order they are shown.
constexpr std::array kShownFeatures = {
    CardFeature::Summon,        CardFeature::Trap,       CardFeature::Gain,        CardFeature::Defense,
    CardFeature::Combinatorial, CardFeature::Thump,      CardFeature::Shape,       CardFeature::Teleport,
    CardFeature::Exhaust,       CardFeature::Ethereal,   CardFeature::Lifeless,    CardFeature::Retain,
    CardFeature::Innate,        CardFeature::SpringBack, CardFeature::Immortality, CardFeature::IgnoreObstacles,
};

// Which level's name a card reference shows.
enum class CardNameLevel : int { First = 0, Template = 1 };

// The buffer the card texts are built in; reused so that a hand of texts does not reallocate every frame.
std::string& SharedBuffer() {
    // Built on the first call and shared by every later one, so one parse must be done with the
    // text before another starts.
    static std::string buffer = [] {
        std::string text;
        text.reserve(kBufferCapacity);
        return text;
    }();
    return buffer;
}

// Swaps every occurrence in one pass over the old text and collects the result in a second string.
// Inserted text is not searched again, so a replacement that contains the searched string cannot
// loop. With "!D!" and "7", "a!D!b!D!" becomes "a7b7".
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty search string is found without moving pos on, so the loop below would not end.
    if (from.empty()) return;
    std::string result;
    std::size_t pos = 0;
    for (std::size_t hit = text.find(from); hit != std::string::npos; hit = text.find(from, pos)) {
        result.append(text, pos, hit - pos);
        result.append(to);
        pos = hit + from.size();
    }
    // Since from is not empty, a hit leaves pos at 1 or more; 0 means there was none and the text
    // stays untouched.
    if (pos == 0) return;
    result.append(text, pos, std::string::npos);
    text = std::move(result);
}

// Returns a view into the caller's characters, valid only as long as they are. Text made of blanks
// alone gives an empty view, which both number parsers reject.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A whole number with optional sign and surrounding blanks; anything else fails.
bool ParseInt(std::string_view text, int& value) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12x" stops at the x and fails, although value
    // already holds 12. A number too large for int fails through the error code.
    return error == std::errc{} && end == text.data() + text.size();
}

// Works as ParseInt does, for decimals: " 1.5 " gives 1.5 and "1.5%" fails.
bool ParseFloat(std::string_view text, float& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// One reference as it stands in the text: marker, inner part and the closing "|".
struct Reference {
    // Copies rather than views, so they stay valid once ReplaceAll has given the text new
    // contents, and so the "#D" step can strip tags from inner without touching the text.
    std::string whole;
    std::string inner;
};

// The first reference of the marker at or after `from`. False when a marker has no "|" after it.
bool FindReference(const std::string& text, std::string_view marker, std::size_t from, std::size_t& start,
                   Reference& reference) {
    // Callers must look at start as well as the result: true with npos means no marker is left,
    // and the reference is filled only when true comes with a position.
    start = text.find(marker, from);
    if (start == std::string::npos) return true;
    const auto end = text.find(SDOU::EndPlaceholder, start + marker.size());
    if (end == std::string::npos) return false;
    // In "xx#C12|yy" start is 2 and end is 6, so whole is the five characters "#C12|" and inner
    // the two characters "12".
    reference.whole = text.substr(start, end + SDOU::EndPlaceholder.size() - start);
    reference.inner = text.substr(start + marker.size(), end - start - marker.size());
    return true;
}

// Replaces up to ten references "marker id |" by the yellow name `nameOf` gives for the id, appending each id to
// `ids` when given. False on a reference without end, an unparsable id or an id without a name.
bool ReplaceIdReferences(std::string& text, std::string_view marker, std::vector<int>* ids,
                         const std::function<bool(int, std::string&)>& nameOf) {
    // The search restarts at the front each time because the reference just handled is gone from
    // the text. An eleventh distinct reference stays as written, and the result is still true.
    for (int n = 0; n < SDOU::MaxReferencesPerKind; ++n) {
        std::size_t start = 0;
        Reference reference;
        if (!FindReference(text, marker, 0, start, reference)) return false;
        if (start == std::string::npos) return true;
        int id = 0;
        if (!ParseInt(reference.inner, id)) return false;
        std::string name;
        if (!nameOf(id, name)) return false;
        // Identical copies are replaced together, so "#C5|" written twice takes one round and adds
        // its id once. The spelling counts: "#C5|" and "#C 5|" are two references and add the id 5
        // twice.
        ReplaceAll(text, reference.whole, SDOU::GetYellowText(name));
        if (ids) ids->push_back(id);
    }
    return true;
}

bool CardName(int cardId, CardNameLevel level, std::string& name) {
    const auto* data = DataManager::Instance();
    if (!data) return false;
    const auto card = data->GetCardById(cardId, false);
    if (!card) return false;
    // The name is found through the card entry's SkillId. First reads it at level 1 whatever level
    // the entry has, Template at the entry's own SkLevel.
    const auto* info = data->GetSkillInfo(card->SkillId, level == CardNameLevel::First ? 1 : card->SkLevel);
    if (!info) return false;
    name = info->Name;
    return true;
}

bool BuffName(int buffId, std::string& name) {
    const auto* data = DataManager::Instance();
    const BuffInfo* info = nullptr;
    // The pointer is tested as well as the result, so a lookup that reports success without an
    // entry still counts as no name.
    if (!data || !data->GetBuffInfo(buffId, info) || !info) return false;
    name = info->Name;
    return true;
}

bool RelicName(int relicId, std::string& name) {
    constexpr int kItemTexts = 2;
    const auto* data = DataManager::Instance();
    const TextInfo* info = nullptr;
    if (!data || !data->GetTextInfo(relicId, kItemTexts, info) || !info) return false;
    name = info->Name;
    return true;
}

// Binds the level into the name lookup, since ReplaceIdReferences passes only the id.
bool ReplaceCardReferences(std::string& text, CardNameLevel level, std::vector<int>* cardIds) {
    return ReplaceIdReferences(text, SDOU::CardIdPlaceholder, cardIds,
                               [level](int id, std::string& name) { return CardName(id, level, name); });
}

bool ReplaceBuffReferences(std::string& text, std::vector<int>* buffIds) {
    return ReplaceIdReferences(text, SDOU::BuffIdPlaceholder, buffIds, BuffName);
}

// The attribute id and factor of an "#A" reference's inner part, split at '*'.
bool ParseAttrReference(const std::string& inner, int& attrId, float& factor) {
    // The factor ends at a second '*' if there is one, and the rest is ignored: "12*0.5" and
    // "12*0.5*x" both give id 12 and factor 0.5. Without a '*' the reference is refused.
    const auto spacer = inner.find(SDOU::AttrSpacerPlaceholder);
    if (spacer == std::string::npos) return false;
    const auto factorEnd = inner.find(SDOU::AttrSpacerPlaceholder, spacer + 1);
    const std::string_view whole(inner);
    return ParseInt(whole.substr(0, spacer), attrId) &&
           ParseFloat(whole.substr(spacer + 1,
                                   factorEnd == std::string::npos ? std::string_view::npos : factorEnd - spacer - 1),
                      factor);
}

// Fills "#A" references with the unit's live values. A reference that cannot be filled stays, and so do those
// after it, since the search keeps finding it first.
bool ReplaceAttrReferences(std::string& text, const std::shared_ptr<BaseUnit>& unit) {
    for (int n = 0; n < SDOU::MaxReferencesPerKind; ++n) {
        std::size_t start = 0;
        Reference reference;
        if (!FindReference(text, SDOU::AttrIdPlaceholder, 0, start, reference)) return false;
        if (start == std::string::npos) return true;
        int attrId = 0;
        float factor = 0;
        // The form is checked before the unit is, so a malformed reference fails even when there
        // is no unit to read.
        if (!ParseAttrReference(reference.inner, attrId, factor)) return false;
        float value = 0;
        // A missing unit, attribute id 0 or an attribute the unit does not yield is no failure, so
        // the steps after this one still run.
        if (!unit || attrId == 0 || !unit->GetAttr(attrId, value, ValueChannel::Stat)) return true;
        // A factor of 0.5 on a value of 30 shows 15; a product below zero shows 0.
        const float shown = std::max(0.0f, CommonUtil::Round(factor * value, 0));
        ReplaceAll(text, reference.whole, SDOU::GetYellowText(shown));
    }
    return true;
}

// A relic has no unit to read from: its "#A" references are checked and left as written.
bool CheckAttrReferences(const std::string& text) {
    std::size_t from = 0;
    for (int n = 0; n < SDOU::MaxReferencesPerKind; ++n) {
        std::size_t start = 0;
        Reference reference;
        if (!FindReference(text, SDOU::AttrIdPlaceholder, from, start, reference)) return false;
        if (start == std::string::npos) return true;
        int attrId = 0;
        float factor = 0;
        if (!ParseAttrReference(reference.inner, attrId, factor)) return false;
        // The text does not change here, so the search has to move past the reference itself; from
        // the front it would find the same one again.
        from = start + reference.whole.size();
    }
    return true;
}

// In battle the passage markers vanish and the passage stays; outside battle the first passage goes entirely.
bool ApplyBattlePassages(std::string& text, bool inBattle) {
    if (inBattle) {
        ReplaceAll(text, SDOU::ViewPlaceholder, "");
        ReplaceAll(text, SDOU::ViewEndPlaceholder, "");
        return true;
    }
    // Only a complete pair is cut, markers included: "Deal 5#V now 7V#." becomes "Deal 5.". With
    // one marker missing the text stays as it is, while an end before its start fails.
    const auto start = text.find(SDOU::ViewPlaceholder);
    const auto end = text.find(SDOU::ViewEndPlaceholder);
    if (start == std::string::npos || end == std::string::npos) return true;
    if (end < start) return false;
    text.erase(start, end + SDOU::ViewEndPlaceholder.size() - start);
    return true;
}

// Walks kShownFeatures rather than the card's own list, so the order is fixed and a feature listed
// twice on the card shows once. A missing enum entry stops the appending, and the keywords already
// added remain.
bool AppendFeatureKeywords(std::string& text, const Card& card) {
    const auto* data = DataManager::Instance();
    for (const CardFeature feature : kShownFeatures) {
        if (std::ranges::find(card.Features, static_cast<int>(feature)) == card.Features.end()) continue;
        const EnumInfo* info = nullptr;
        if (!data || !data->GetEnumInfo(engine::ToText(feature), info) || !info) return false;
        text.append(SDOU::IntervalSymbol);
        text.append(SDOU::GetYellowText(info->Name));
    }
    return true;
}

// Holds the order of the card steps; a unit that is not found means the card is outside battle.
// Ids are collected before passages are cut, so the lists also name cards and buffs from a passage
// that is then removed. Keywords go last, behind whatever text remains.
bool FillCardText(std::string& text, const Card& card, std::vector<int>* cardIds, std::vector<int>* buffIds) {
    const auto* data = DataManager::Instance();
    const auto unit = data ? data->GetUnitAtRuntime(card.unitObjId) : nullptr;
    return ReplaceCardReferences(text, CardNameLevel::First, cardIds) && ReplaceBuffReferences(text, buffIds) &&
           ReplaceAttrReferences(text, unit) && ApplyBattlePassages(text, unit != nullptr) &&
           AppendFeatureKeywords(text, card);
}

// "#D" references: the number inside, shorn of any yellow tags, times the stacks.
bool ReplaceDirectReferences(std::string& text, int stacks) {
    for (int n = 0; n < SDOU::MaxReferencesPerKind; ++n) {
        std::size_t start = 0;
        Reference reference;
        if (!FindReference(text, SDOU::DirectPlaceholderInBuff, 0, start, reference)) return false;
        if (start == std::string::npos) return true;
        // An earlier step may have filled the inner part with yellow text, as for an "#A"
        // reference nested in a "#D", and the tags must go before the number can be parsed. A
        // yellow 15 at 2 stacks becomes a yellow 30.
        ReplaceAll(reference.inner, kYellowOpen, "");
        ReplaceAll(reference.inner, kColourClose, "");
        int number = 0;
        if (!ParseInt(reference.inner, number)) return false;
        ReplaceAll(text, reference.whole, SDOU::GetYellowText(engine::ToText(number * stacks)));
    }
    return true;
}

bool Contains(const std::string& text, std::string_view mark) {
    return text.find(mark) != std::string::npos;
}

// A buff that does not stack returns early and keeps its marks as written, which counts as
// success.
bool FillStackValues(std::string& text, const BaseBuff& buff) {
    if (buff.StackType != StackType::Stack) return true;
    // Without StackEffect the values count once, however many stacks the buff holds.
    const int stacks = buff.StackEffect ? buff.GetStackCount() : 1;
    if (Contains(text, SDOU::DelayPlaceholderInBuff)) {
        // For a buff of another kind the mark stays and the parse goes on. This number is not
        // multiplied by the stacks.
        if (const auto* delayed = dynamic_cast<const Buff*>(&buff)) {
            ReplaceAll(text, SDOU::DelayPlaceholderInBuff,
                       SDOU::GetYellowText(engine::ToText(delayed->GetRemainDate())));
        }
    }
    if (Contains(text, SDOU::AttrPlaceholderInBuff)) {
        // The first value is read below, and front on an empty vector is undefined, so an empty
        // list fails here.
        if (buff.AttrValues.empty()) return false;
        ReplaceAll(text, SDOU::AttrPlaceholderInBuff,
                   SDOU::GetYellowText(buff.AttrValues.front() * static_cast<float>(stacks)));
    }
    if (Contains(text, SDOU::PercentagePlaceholderInBuff)) {
        if (buff.AttrValues.empty()) return false;
        // The value is a fraction: 0.25 at 2 stacks shows 50%.
        const float percent = buff.AttrValues.front() * static_cast<float>(stacks) * 100.0f;
        ReplaceAll(text, SDOU::PercentagePlaceholderInBuff, SDOU::GetYellowText(engine::Format("{0}%", percent)));
    }
    if (Contains(text, SDOU::StackPlaceholderInBuff)) {
        // An EventBuff's first BuffStacks entry is multiplied by the stacks, so 3 at 2 stacks
        // shows 6. Other kinds keep the mark without failing.
        if (const auto* handing = dynamic_cast<const EventBuff*>(&buff)) {
            if (handing->BuffStacks.empty()) return false;
            ReplaceAll(text, SDOU::StackPlaceholderInBuff,
                       SDOU::GetYellowText(engine::ToText(stacks * handing->BuffStacks.front())));
        }
    }
    return ReplaceDirectReferences(text, stacks);
}

std::string Wrap(std::string_view colour, std::string_view str) {
    std::string text = "<b><color=";
    text.append(colour).append(">").append(str).append(kColourClose);
    return text;
}

}  // namespace

std::string SkillDescOverwriteUnit::GetSkillName(const std::string& name, int skillLevel) {
    if (skillLevel > 1) return GetYellowText(name + "+");
    return name;
}

std::string SkillDescOverwriteUnit::GetSkillDesc4Damage(const Card& fromCard, const std::string& oldText, float damage,
                                                        float originDamage, float block, float originBlock) {
    std::string text = oldText;
    ReplaceAll(text, DmgPlaceholder, GetCompareText(damage, originDamage));
    // The mark includes both exclamation signs, so it does not match inside "!NB!", which this
    // entry point leaves as written.
    ReplaceAll(text, BlockPlaceholder, GetCompareText(block, originBlock));
    return ParseText4SkillDesc(fromCard, text, nullptr, nullptr);
}

std::string SkillDescOverwriteUnit::GetSkillDesc4Block(Card& fromCard, const std::string& oldText, float block,
                                                       float originBlock) {
    std::string text = oldText;
    ReplaceAll(text, BlockPlaceholder, GetCompareText(block, originBlock));
    // The attributes are read only when the text shows them. Both numbers start at 0, so if
    // neither call writes one, the comparison sees equal values and gives a white 0.
    if (Contains(text, NextBlockPlaceholder)) {
        AttackData record;
        record.attackerId = fromCard.unitObjId;
        record.targetCount = 1;
        record.itemUuid = fromCard.itemUuid;
        float nextBlock = 0;
        float originNextBlock = 0;
        fromCard.GetAttrValue(AttrConstan::Card_NextBlock, nextBlock, record, false);
        fromCard.GetOriginAttrValue(AttrConstan::Card_NextBlock, originNextBlock, true);
        ReplaceAll(text, NextBlockPlaceholder, GetCompareText(nextBlock, originNextBlock));
    }
    return ParseText4SkillDesc(fromCard, text, nullptr, nullptr);
}

std::string SkillDescOverwriteUnit::GetSkillDesc4Move(const Card& fromCard, const std::string& oldText, float ms,
                                                      float originMs) {
    std::string text = oldText;
    ReplaceAll(text, MovePlaceholder, GetCompareText(ms, originMs));
    return ParseText4SkillDesc(fromCard, text, nullptr, nullptr);
}

// The three entry points above pass null lists because they return only the text; a caller that
// needs the ids calls this directly.
std::string SkillDescOverwriteUnit::ParseText4SkillDesc(const Card& fromCard, const std::string& text,
                                                        std::vector<int>* cardIds, std::vector<int>* buffIds) {
    auto& buffer = SharedBuffer();
    buffer.clear();
    buffer.append(text);
    if (!FillCardText(buffer, fromCard, cardIds, buffIds)) {
        engine::Log::Error("Card SkillId {0} Level is {1} ParseText4SkillDesc Error", fromCard.SkillId,
                           fromCard.SkLevel);
    }
    // Copied out before the clear, since the buffer belongs to the next call as well.
    std::string result = buffer;
    buffer.clear();
    return result;
}

std::string SkillDescOverwriteUnit::ParseText4BuffDesc(const BaseBuff& baseBuff, const std::string& text,
                                                       const std::shared_ptr<BaseUnit>& unit, std::vector<int>* cardIds,
                                                       std::vector<int>* buffIds) {
    std::string result = text;
    // Without a unit the attribute step is skipped altogether, so even a malformed "#A" passes
    // here, unlike in a card text. Stack values come last because a "#D" may wrap a value filled
    // by an earlier step.
    const bool filled = ReplaceCardReferences(result, CardNameLevel::First, cardIds) &&
                        ReplaceBuffReferences(result, buffIds) && (!unit || ReplaceAttrReferences(result, unit)) &&
                        FillStackValues(result, baseBuff);
    if (!filled) engine::Log::Error("Buff Id {0} ParseText4BuffDesc Error", baseBuff.Id);
    return result;
}

std::string SkillDescOverwriteUnit::ParseText4ItemDesc(int relicId, const std::string& text, std::vector<int>* cardIds,
                                                       std::vector<int>* buffIds) {
    std::string result = text;
    // Card names come at the card entry's own level here, where card and buff texts use level 1.
    const bool filled = ReplaceCardReferences(result, CardNameLevel::Template, cardIds) &&
                        ReplaceBuffReferences(result, buffIds) && CheckAttrReferences(result);
    if (!filled) engine::Log::Error("RelicId Is {0} ParseText4ItemDesc Error", relicId);
    return result;
}

std::string SkillDescOverwriteUnit::ParseText4MapEventSelectDesc(int mapEventSelectId, const std::string& text,
                                                                 std::vector<int>* relicIds,
                                                                 std::vector<int>* cardIds) {
    std::string result = text;
    // Cards are resolved before relics, so an unknown card id leaves the relic references unfilled
    // and adds nothing to relicIds.
    const bool filled = ReplaceCardReferences(result, CardNameLevel::Template, cardIds) &&
                        ReplaceIdReferences(result, RrlicIdPlaceholder, relicIds, RelicName);
    if (!filled) engine::Log::Error("MapEventSelectId Is {0} ParseText4MapEventSelectDesc Error", mapEventSelectId);
    return result;
}

std::string SkillDescOverwriteUnit::ParseText4MapEventDesc(const std::string& text) {
    std::string result = text;
    // One mark gives two line breaks and thus an empty line; ParseText4SundryDesc has its own mark
    // for a single break. Neither mark contains the other, so each parser leaves the other's
    // alone.
    ReplaceAll(result, NewlineSymbol42Line, std::string(kCrLf) + std::string(kCrLf));
    return result;
}

std::string SkillDescOverwriteUnit::ParseText4SundryDesc(const std::string& text) {
    std::string result = text;
    ReplaceAll(result, NewlineSymbol41Line, kCrLf);
    return result;
}

std::string SkillDescOverwriteUnit::GetYellowText(std::string_view str) {
    return Wrap("yellow", str);
}
std::string SkillDescOverwriteUnit::GetYellowText(float value) {
    return Wrap("yellow", engine::ToText(value));
}
std::string SkillDescOverwriteUnit::GetRedText(std::string_view str) {
    return Wrap("red", str);
}
std::string SkillDescOverwriteUnit::GetRedText(float value) {
    return Wrap("red", engine::ToText(value));
}
std::string SkillDescOverwriteUnit::GetWhiteText(float value) {
    return Wrap("white", engine::ToText(value));
}
std::string SkillDescOverwriteUnit::GetBlueText(std::string_view str) {
    return Wrap("blue", str);
}
std::string SkillDescOverwriteUnit::GetGreenText(std::string_view str) {
    return Wrap("green", str);
}

// The number shown is the current value and the base only picks the colour: 8 against 6 is a
// yellow 8, 4 against 6 a red 4.
std::string SkillDescOverwriteUnit::GetCompareText(float value, float originValue) {
    if (value > originValue) return GetYellowText(value);
    if (value < originValue) return GetRedText(value);
    return GetWhiteText(value);
}
