#pragma once
// Fills the texts of skills, buffs, relics, map events and dialogs with live values, names and line breaks, wraps
// them in rich-text colour tags, and hands back the ids of the cards and buffs a text names so that a view can
// offer their texts too. Static; every parse logs its own failure and returns the text as far as it got.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BaseBuff;
class BaseUnit;
class Card;

class SkillDescOverwriteUnit {
public:
    SkillDescOverwriteUnit() = delete;

    static constexpr std::string_view DmgPlaceholder = "!D!";
    static constexpr std::string_view BlockPlaceholder = "!B!";
    static constexpr std::string_view NextBlockPlaceholder = "!NB!";
    static constexpr std::string_view MovePlaceholder = "!M!";
    static constexpr std::string_view RrlicIdPlaceholder = "#R";
    static constexpr std::string_view CardIdPlaceholder = "#C";
    static constexpr std::string_view BuffIdPlaceholder = "#B";
    static constexpr std::string_view AttrIdPlaceholder = "#A";
    static constexpr std::string_view ViewPlaceholder = "#V";
    static constexpr std::string_view ViewEndPlaceholder = "V#";
    static constexpr char AttrSpacerPlaceholder = '*';
    static constexpr std::string_view AttrPlaceholderInBuff = "!BA!";
    static constexpr std::string_view PercentagePlaceholderInBuff = "!BP!";
    static constexpr std::string_view StackPlaceholderInBuff = "!BS!";
    static constexpr std::string_view DelayPlaceholderInBuff = "!BD!";
    static constexpr std::string_view DirectPlaceholderInBuff = "#D";
    static constexpr std::string_view NewlineSymbol42Line = "!RN!";
    static constexpr std::string_view NewlineSymbol41Line = "!R1N!";
    static constexpr std::string_view EndPlaceholder = "|";
    static constexpr std::string_view IntervalSymbol = " ";
    // Each kind of reference is filled at most this many times in one text.
    static constexpr int MaxReferencesPerKind = 10;

    // Above level 1 the name gets a "+" and is shown in yellow.
    static std::string GetSkillName(const std::string& name, int skillLevel);

    static std::string GetSkillDesc4Damage(const Card& fromCard, const std::string& oldText, float damage,
                                           float originDamage, float block, float originBlock);
    static std::string GetSkillDesc4Block(Card& fromCard, const std::string& oldText, float block, float originBlock);
    static std::string GetSkillDesc4Move(const Card& fromCard, const std::string& oldText, float ms, float originMs);

    // The lists may be null; when given, the ids the text names are appended in text order.
    static std::string ParseText4SkillDesc(const Card& fromCard, const std::string& text, std::vector<int>* cardIds,
                                           std::vector<int>* buffIds);
    static std::string ParseText4BuffDesc(const BaseBuff& baseBuff, const std::string& text,
                                          const std::shared_ptr<BaseUnit>& unit, std::vector<int>* cardIds,
                                          std::vector<int>* buffIds);
    static std::string ParseText4ItemDesc(int relicId, const std::string& text, std::vector<int>* cardIds = nullptr,
                                          std::vector<int>* buffIds = nullptr);
    static std::string ParseText4MapEventSelectDesc(int mapEventSelectId, const std::string& text,
                                                    std::vector<int>* relicIds, std::vector<int>* cardIds);
    static std::string ParseText4MapEventDesc(const std::string& text);
    static std::string ParseText4SundryDesc(const std::string& text);

    static std::string GetYellowText(std::string_view str);
    static std::string GetYellowText(float value);
    static std::string GetRedText(std::string_view str);
    static std::string GetRedText(float value);
    static std::string GetWhiteText(float value);
    static std::string GetBlueText(std::string_view str);
    static std::string GetGreenText(std::string_view str);
    // Yellow above the base value, red below it, white when equal.
    static std::string GetCompareText(float value, float originValue);
};
