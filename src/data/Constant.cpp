/*
 * Turns layer names into indices and bit masks through one replaceable table, and keeps the
 * results ready to read. A name's position in the table is its index, and a mask sets the bit of
 * each index it is given. The results are computed on first request and again when the table is
 * replaced, in the same object, so a held reference shows the new values. The default table is
 * built from the declared names, which makes their order part of the numbering.
 */
#include "data/Constant.h"

#include <algorithm>

namespace {

// The game's layer table: layer 0 is every object's default layer, the named layers follow it.
std::vector<std::string> GameLayerTable() {
    std::vector<std::string> table{"Default"};
    for (const auto name : Constant::LayerNames())
        table.emplace_back(name);
    return table;
}

std::vector<std::string> layerTable = GameLayerTable();

Constant::Layers Compute() {
    const auto index = [](std::string_view name) { return Constant::NameToLayer(name); };
    const auto mask = [](std::initializer_list<std::string_view> names) { return Constant::MaskOf(names); };
    // Filled by position: twelve indices, then fourteen masks, in the field order of Layers. All
    // of them are int, so a swapped pair would still compile.
    return {
        index(Constant::Layer_Player),
        index(Constant::Layer_Enemy),
        index(Constant::Layer_Npc),
        index(Constant::Layer_Ground),
        index(Constant::Layer_Platform),
        index(Constant::Layer_Gap),
        index(Constant::Layer_AirWall),
        index(Constant::Layer_APath),
        index(Constant::Layer_Confine),
        index(Constant::Layer_FX),
        index(Constant::Layer_Collider),
        index(Constant::Layer_Card),
        mask({Constant::Layer_Enemy}),
        mask({Constant::Layer_Enemy, Constant::Layer_Platform}),
        mask({Constant::Layer_Player}),
        mask({Constant::Layer_Player, Constant::Layer_Platform}),
        mask({Constant::Layer_Ground, Constant::Layer_Platform, Constant::Layer_Gap}),
        mask({Constant::Layer_Gap}),
        mask({Constant::Layer_Obstacle}),
        mask({Constant::Layer_AirWall}),
        mask({Constant::Layer_Platform, Constant::Layer_Player, Constant::Layer_Enemy, Constant::Layer_Npc}),
        mask({Constant::Layer_Platform}),
        mask({Constant::Layer_Card}),
        // The card piles lie on the ClickObj layer.
        mask({Constant::Layer_ClickObj}),
        mask({Constant::Layer_Player, Constant::Layer_Enemy, Constant::Layer_Npc}),
        mask({Constant::Layer_Player, Constant::Layer_Enemy, Constant::Layer_Obstacle}),
    };
}

Constant::Layers& Current() {
    static Constant::Layers layers = Compute();
    return layers;
}

}  // namespace

const std::vector<std::string_view>& Constant::LayerNames() {
    static const std::vector<std::string_view> names = {
        Layer_Water,    Layer_Collider, Layer_Npc,      Layer_Player, Layer_Enemy,    Layer_Trap,
        Layer_PlayItem, Layer_PickUp,   Layer_Card,     Layer_Arrow,  Layer_ClickObj, Layer_Ladder,
        Layer_Obstacle, Layer_Ground,   Layer_Platform, Layer_Gap,    Layer_Door,     Layer_AirWall,
        Layer_FX,       Layer_Trigger,  Layer_Confine,  Layer_APath,
    };
    return names;
}

void Constant::SetLayerTable(std::vector<std::string> names) {
    layerTable = std::move(names);
    // Must follow the replacement of the table, because Compute looks the names up in it. Numbers
    // copied out of Get earlier keep their old values.
    Current() = Compute();
}

int Constant::NameToLayer(std::string_view name) {
    // The match is exact and case-sensitive; a name that occurs twice yields its first index.
    const auto found = std::find(layerTable.begin(), layerTable.end(), name);
    return found == layerTable.end() ? -1 : static_cast<int>(found - layerTable.begin());
}

int Constant::MaskOf(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // With the default table Enemy is 5 and Platform is 15, so the two together give 32 + 32768 =
    // 32800. The remainder keeps the shift below 32, so an index of 32 would land on bit 0.
    for (const auto name : names)
        mask |= 1u << (static_cast<unsigned>(NameToLayer(name)) % 32u);
    return static_cast<int>(mask);
}

const Constant::Layers& Constant::Get() {
    return Current();
}
