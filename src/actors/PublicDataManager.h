#pragma once
// The one door between the logic of cards, turns, skills and buffs and the units' scene objects. The logic knows
// a unit only by its unit object id; the registry finds the unit's scene object by it and forwards the order, or
// answers none when the unit has no live scene object. It also keeps the summons, the colliders by owner and the
// flying weapons, serves the effect, velocity and hit-reaction data, plays sounds and shows the floating texts
// over units. It owns no unit: entries are weak and read as missing once their object is gone.
//
// One component per game scene sets `Instance`; the static doors below act on it and answer none without it.
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "actors/MyControllerMono.h"
#include "data/ObjMoveVelocityData.h"
#include "data/UseAssetsData.h"
#include "engine/assets/asset_catalog.h"
#include "engine/core/ordered_map.h"
#include "engine/world/handle.h"
#include "engine/world/singleton.h"

namespace engine {
class Collider;
class Object;
class Transform;
}  // namespace engine

class AttackData;
class BaseBuff;
class BaseSkill;
class BaseSummon;
class BaseUsableItem;
class Card;
class ObjSummon;
class PlayerUnit;
class TrapSummon;
struct AudioClipData;

class PublicDataManager : public engine::SingletonComponent<PublicDataManager> {
public:
    // Floating text gradients (top over bottom).
    static constexpr glm::vec4 redTop{1.0f, 0.3529412f, 0.0f, 1.0f};
    static constexpr glm::vec4 redBottom{1.0f, 0.0f, 0.08627451f, 1.0f};
    static constexpr glm::vec4 blueTop{0.0f, 0.8937979f, 1.0f, 1.0f};
    static constexpr glm::vec4 blueBottom{0.0f, 0.588377f, 1.0f, 1.0f};
    static constexpr glm::vec4 powerCardTop{0.157f, 1.0f, 0.0f, 1.0f};

    void Awake() override;

    // ---- Unit registry
    static void AddController(MyControllerMono& myController);
    // The live scene object of a unit; none for an unknown id or an object that is gone.
    static MyControllerMono* FindController(int instanceID);
    static void RemoveMyControllerMonoById(int instanceID);
    // Only a registered unit standing in Idle may play a card.
    static bool AllowUsedCard(int unitObjId);
    // The smallest Manhattan distance between the cells of two units; 999 when either is missing.
    static int Distance(int attackerId, int targetId);
    static void SetPlayer(int playerInstanceID);
    static std::shared_ptr<PlayerUnit> GetPlayerUnit();

    // ---- Orders forwarded to a unit's scene object
    static bool MonoUseItem(BaseUsableItem& baseItem, int objId, const std::string& itemUuid);
    // The unit's scene object casts a passive skill's fired skill, the event id as the cast's source.
    static void MonoUseSkillByPassive(int fromEventId, const std::shared_ptr<BaseSkill>& baseSkill, int objId,
                                      const std::string& itemUuid);
    static bool MonoSetPosition(int objId, glm::vec3 position);
    // Moves the victim's scene object into its death and ends the unit; whether the object was found.
    static bool KillMono(int killerObjId, int victimerObjId, const AttackData& attackData);
    static bool Powerless(int attackerId, int victimerObjId);
    // State, collision state, attack state, hit type, parry flag, rush cool-down, air action points or a stun;
    // false for an id it does not handle or without a scene object.
    static bool MomoSetSpecialValue(const AttackData& attackData, int objId, int stateName, float specialValue);
    static void SwitchActionToSheath(int objId);
    static void MomoToIdle(int objId);
    // The item uuid and skill unique id of the unit's own action for an animation ("Evade", "Block").
    static void GetBaseSkill(int objId, const std::string& animName, std::string& itemUuid, int& skillUniqueId);

    // ---- Summons: trap summons by their own component id, and every summon of the battle in summoning order
    static void AddSummon(int myInstanceID, TrapSummon& baseSummon);
    static TrapSummon* FindSummon(int instanceID);
    static void AddSummonAtRuntime(int instanceId, BaseSummon& summon);
    static BaseSummon* GetSummonAtRuntime(int instanceId);
    static void DelSummonAtRuntime(int instanceId);
    static std::vector<ObjSummon*> GetObjSummonsAtRuntime();
    // The traps that have not yet fired their last allowed time.
    static std::vector<TrapSummon*> GetTrapsAtRuntime();

    // ---- Colliders and flying weapons
    static void AddColliderMono(const engine::Collider* collider, const MyControllerMono* myControllerMono);
    static MyControllerMono* FindMonoByColliderId(int colliderInstanceID);
    // `objWeaponMove` is the weapon's ObjWeaponMove component.
    static void AddObjWeaponMove(const engine::Transform* transform, engine::Component* objWeaponMove);
    static void CloseObjWeaponMove(const engine::Transform* transform);
    static void DelObjWeaponMove(const engine::Transform* transform);

    // ---- End of a battle, in this order
    static void CleanPets();
    static void CleanTraps();
    static void CleanObjSummons();
    static void CleanControllerMono();

    // ---- Hit effects of a strike outside an animation
    static void FindHitEffectsAndShow(int attackerId, int victimerId);

    // ---- Data look-ups
    static ObjMoveVelocitys FindDataById(int id);
    static HitSetting FindDatasById(int id, std::vector<VelocitySet>& velocitySets);
    static bool FindBeHitDataBySkillId(int skillId, BeHitData& beHitData);
    // The hero animation data's hit steps, x and y scaled; empty without data or steps.
    static std::vector<VelocitySet> FindHitVelocityData(const std::string& animName, float xRate, float yRate);
    static UsebleCategory GetUsebleCategory(const BaseUsableItem* baseItem);
    static std::unique_ptr<std::vector<ItemUseData>> GetItemCategoryData(UsebleCategory category, int itemId);
    static std::vector<SkillUseData> GetSkillUseDatas(int skillId);
    static std::vector<SkillUseData> GetSkillUseDatas(int skillId, int skillLevel, int index);
    static std::vector<SkillUseData> GetBuffUseDatas(int id);
    static UseData ToUseData(const ItemUseData& itemUseData, const std::string& actName, int skillUniqueId);

    // ---- Sounds
    static void PlayAudioClip(int id);
    static void PlayBgAudioClip(int id);

    // ---- Floating texts over a unit
    static void SpawnAttrNumber(int attrId, float attrValue, int instanceID);
    static void SpawnBuffNumber(int buffId, int stackCount, int instanceID, bool isFromPowerCard);
    static void SpawnBuffOver(const BaseBuff& baseBuff, int instanceID);
    static void SpawnBuffOverImmunity(const BaseBuff& baseBuff, int instanceID);
    static void SpawnBuffByCard(const std::vector<std::shared_ptr<Card>>& selectCards, int instanceID);
    static void SpawnString(const std::string& str, int instanceID, bool gain);
    static glm::vec3 GetPosition4Show(const MyControllerMono& mono, glm::vec3 offset);

    // ---- Set with the scene
    // The engine's time scale, set when the component wakes.
    float timeScale = 1.0f;
    // The heroes' hit reactions to traps. Named by the persistent scene, which stands before the game's assets are
    // mounted, so it is found when first asked for.
    engine::AssetRef<PlayerActionData> publicActionData;
    std::shared_ptr<const ObjMoveVelocityData> objMoveVelocityData;
    std::shared_ptr<const ::CustomBeHitData> CustomBeHitData;
    // The template of every floating text.
    engine::Handle<engine::Object> floatText;
    // Written by the loading window from the bundle "gameassets".
    std::shared_ptr<const ItemUseAssetsData> itemUseAssetsData;
    std::shared_ptr<const AudioClipData> audioClipData;

    int playerInstanceID = 0;

    BOOST_DESCRIBE_CLASS(PublicDataManager, (), (timeScale, floatText, publicActionData), (), ())

private:
    // One floating text over a unit, coloured top over bottom.
    static void ShowFloatingText(const MyControllerMono& mono, glm::vec3 offset, const std::string& text, glm::vec4 top,
                                 glm::vec4 bottom);

    engine::OrderedMap<int, engine::Handle<MyControllerMono>> controllerDict;
    engine::OrderedMap<int, engine::Handle<TrapSummon>> summonDict;
    engine::OrderedMap<int, int> colliderMonoDict;
    engine::OrderedMap<int, engine::Handle<engine::Component>> weaponMovingDict;
    // Every summon of the battle; the summons act in this order.
    engine::OrderedMap<int, engine::Handle<BaseSummon>> runtimeSummonDict;
};
