#include "ui/WindowsCharacterInfo.h"

#include "data/LanguageData.h"

SimpleBuffDesc SimpleBuffDesc::GetSimpleBuffDesc(const BuffInfo& buffInfo, float stackCount, bool originAttr) {
    SimpleBuffDesc line;
    line.name = buffInfo.Name;
    line.desc = buffInfo.Desc;
    line.stackCount = static_cast<int>(stackCount);
    line.originAttr = originAttr;
    return line;
}

void WindowsCharacterInfo::ShowInfo(int) {
    // TODO: the unit's attributes and buffs.
}

void WindowsCharacterInfo::SetDeafult() {
    // TODO: the empty view.
}

void WindowsCharacterInfo::FillAttributes(int, int) {}
void WindowsCharacterInfo::CollectBuffLines(int) {}
void WindowsCharacterInfo::ShowBuffLines() {}
std::string WindowsCharacterInfo::LineText(const SimpleBuffDesc&) const {
    return {};
}
