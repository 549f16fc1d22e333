#pragma once
// The names of the engine layers and tags that scene objects carry, and the layer indices and masks that ray
// casts, overlaps and trigger filters use. The names bind; the indices follow the engine's layer table.
#include <array>
#include <string>
#include <string_view>
#include <vector>

class Constant {
public:
    Constant() = delete;

    static constexpr std::string_view Name_Basic = "Basic";
    static constexpr std::string_view Layer_Water = "Water";
    static constexpr std::string_view Layer_Collider = "Collider";
    static constexpr std::string_view Layer_Npc = "Npc";
    static constexpr std::string_view Layer_Player = "Player";
    static constexpr std::string_view Layer_Enemy = "Enemy";
    static constexpr std::string_view Layer_Trap = "Trap";
    static constexpr std::string_view Layer_PlayItem = "plyItem";
    static constexpr std::string_view Layer_PickUp = "Pickup";
    static constexpr std::string_view Layer_Card = "Card";
    static constexpr std::string_view Layer_Arrow = "Arrow";
    static constexpr std::string_view Layer_ClickObj = "ClickObj";
    static constexpr std::string_view Layer_Ladder = "Ladder";
    static constexpr std::string_view Layer_Obstacle = "Obstacle";
    static constexpr std::string_view Layer_Ground = "Ground";
    static constexpr std::string_view Layer_Platform = "Platform";
    static constexpr std::string_view Layer_Gap = "Gap";
    static constexpr std::string_view Layer_Door = "Door";
    static constexpr std::string_view Layer_AirWall = "AirWall";
    static constexpr std::string_view Layer_FX = "FX";
    static constexpr std::string_view Layer_Trigger = "Trigger";
    static constexpr std::string_view Layer_Confine = "Confine";
    static constexpr std::string_view Layer_APath = "APath";
    static constexpr std::string_view Tag_MainCamera = "MainCamera";
    static constexpr std::string_view Tag_Player = "Player";
    static constexpr std::string_view Tag_Enemy = "Enemy";
    static constexpr std::string_view Tag_Hit = "Hit";
    static constexpr std::string_view Tag_Weapon = "Weapon";
    static constexpr std::string_view Tag_Shield = "Shield";
    static constexpr std::string_view Tag_CameraPoint = "CameraPoint";

    // Every layer name above, in declaration order: the layer table the game's scenes need.
    static const std::vector<std::string_view>& LayerNames();

    // The layer table, index by index: by default "Default" at 0 and the names above from 1. Indices and
    // masks are computed again from it.
    static void SetLayerTable(std::vector<std::string> names);
    // The index of a layer by name; -1 when the table lacks it.
    static int NameToLayer(std::string_view name);
    // Bit i for layer i of each name; a missing name (-1) sets bit 31.
    static int MaskOf(std::initializer_list<std::string_view> names);

    struct Layers {
        int ILayer_Player, ILayer_Enemy, ILayer_Npc, ILayer_Ground, ILayer_Platform, ILayer_Gap, ILayer_AirWall,
            ILayer_APath, ILayer_Confine, ILayer_FX, ILayer_Collider, ILayer_Card;
        int Mask_Enemy, Mask_EnemyAndTile, Mask_Player, Mask_PlayerAndTile, Mask_Ground, Mask_Gap, Mask_Obstacle,
            Mask_AirWall, Mask_Unit, Mask_Platform, Mask_Card, Mask_Pile, Mask_PlayerEnemyNpc, Mask_PlayerEnemyObstacle;
    };
    // The indices and masks of the current layer table.
    static const Layers& Get();
};
