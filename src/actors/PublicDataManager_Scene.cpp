// The registry's scene services: flying weapons, the end of a battle, hit effects outside an animation, sounds on
// the battle camera and the floating texts over units.
#include <algorithm>
#include <iterator>

#include "actors/PublicDataManager.h"
#include "actors/anim/CollisionManager.h"
#include "actors/controllers/FllowCamera.h"
#include "cards/Card.h"
#include "combat/buffs/BaseBuff.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/AudioClipData.h"
#include "data/DataManager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/platform/settings.h"
#include "engine/render/renderers.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "scene/SpawnTools.h"

namespace {

// Handed to SpawnTools::DeSpawn with every object this file gives back, so pets, traps, summons
// and enemies all leave with the same delay.
constexpr float kPoolReturnDelay = 0.1f;
// The attribute id whose losses SpawnAttrNumber shows as a bare number, without the attribute's
// name.
constexpr int kHpAttr = 101;
// Stands in for the hit name that an animation would otherwise supply; FindHitEffectsAndShow looks
// up the effects under it.
constexpr const char* kOutsideAnimationHit = "Hit02";
// Sound settings as the settings window stores them.
constexpr const char* kEffectsOn = "Afx";
constexpr const char* kEffectsVolume = "AfxValue";
constexpr const char* kMusicOn = "Bg";
constexpr const char* kMusicVolume = "BgValue";
// Used for effects and for music alike as long as no volume has been stored.
constexpr float kDefaultVolume = 0.5f;

// Buff, card and plain texts start one unit below the anchor, while attribute numbers use no
// offset. Two texts spawned together, such as a loss and the buff that came with it, therefore do
// not start on the same spot.
const glm::vec3 kShowOffset{0.0f, -1.0f, 0.0f};

// Returns a scene object to the pool of its template after the pool's short delay.
void ReturnToPool(engine::Object& object) {
    SpawnTools::DeSpawn(SpawnTools::GetRealTemplateName(object), object, kPoolReturnDelay);
}

// Answers an empty string when the data manager, the entry or its info is absent, so callers can
// format the result without a check.
std::string TextOf(int id, int type) {
    const auto* data = DataManager::Instance();
    const TextInfo* info = nullptr;
    return data && data->GetTextInfo(id, type, info) && info ? info->Name : std::string();
}

const BuffInfo* BuffInfoOf(int buffId) {
    const auto* data = DataManager::Instance();
    const BuffInfo* info = nullptr;
    return data && data->GetBuffInfo(buffId, info) ? info : nullptr;
}

// The clip of a sound id: the table's first entry with that id.
engine::AudioClipRef ClipOf(const AudioClipData* table, int id) {
    // An empty clip is the answer without a table; both players below test for it and leave their
    // source as it was.
    return table ? engine::AudioLibrary::Load(table->FindClip(id)) : nullptr;
}

}  // namespace

// ---- Flying weapons

void PublicDataManager::AddObjWeaponMove(const engine::Transform* transform, engine::Component* objWeaponMove) {
    // The key is the weapon's game object id, not the transform's or the component's own.
    // Registering the same object again replaces its component.
    if (!Instance || !transform || !objWeaponMove) return;
    Instance->weaponMovingDict.insert_or_assign(transform->gameObject().GetInstanceID(),
                                                engine::Handle<engine::Component>(objWeaponMove));
}

void PublicDataManager::CloseObjWeaponMove(const engine::Transform* transform) {
    if (!Instance || !transform) return;
    auto& weapons = Instance->weaponMovingDict;
    const auto found = weapons.find(transform->gameObject().GetInstanceID());
    if (found == weapons.end()) return;
    // The handle is copied first because erasing invalidates the iterator. The entry is gone
    // before the object is switched off, so anything that runs on the switch-off already finds the
    // weapon unregistered.
    const engine::Handle<engine::Component> weapon = found->second;
    weapons.erase(found);
    if (auto* live = weapon.get()) live->gameObject().SetActive(false);
}

// Only forgets the weapon; unlike CloseObjWeaponMove it leaves the scene object's active state
// alone.
void PublicDataManager::DelObjWeaponMove(const engine::Transform* transform) {
    if (!Instance || !transform) return;
    Instance->weaponMovingDict.erase(transform->gameObject().GetInstanceID());
}

// ---- End of a battle

void PublicDataManager::CleanPets() {
    if (!Instance) return;
    // A snapshot: ending a pet can reach back into the registry.
    const auto entries = Instance->controllerDict;
    for (const auto& [id, handle] : entries) {
        auto* mono = handle.get();
        // Pets share controllerDict with heroes and enemies and are told apart by their PetSummon
        // component. Each is ended first and then given back to the pool. This loop erases no
        // entry itself; CleanControllerMono empties the dictionary later.
        if (!mono || !mono->GetComponent<PetSummon>()) continue;
        mono->Over(true);
        ReturnToPool(mono->gameObject());
    }
}

void PublicDataManager::CleanTraps() {
    if (!Instance) return;
    // Works on a copy for the same reason as CleanPets. The entries stay in summonDict until
    // CleanControllerMono clears it, and handles whose trap is already gone are skipped.
    const auto entries = Instance->summonDict;
    for (const auto& [id, handle] : entries) {
        if (auto* trap = handle.get()) ReturnToPool(trap->gameObject());
    }
}

void PublicDataManager::CleanObjSummons() {
    if (!Instance) return;
    const auto entries = Instance->runtimeSummonDict;
    for (const auto& [id, handle] : entries) {
        if (auto* summon = handle.get()) ReturnToPool(summon->gameObject());
    }
    // The instance is tested again because the loop calls out to other scene code, which might
    // have ended the registry. Clearing comes last and also drops the entries whose object was
    // gone.
    if (Instance) Instance->runtimeSummonDict.clear();
}

// Must come last of the four cleaning steps. It empties controllerDict and summonDict, and after
// that CleanPets and CleanTraps would find nothing to return to the pool.
void PublicDataManager::CleanControllerMono() {
    if (!Instance) return;
    const auto entries = Instance->controllerDict;
    for (const auto& [id, handle] : entries) {
        auto* mono = handle.get();
        // Only enemies are ended and pooled here. Heroes keep their scene objects but lose their
        // registry entry with the clear below, so FindController answers none for them until they
        // are added again.
        if (!mono || !mono->IsEnemyController()) continue;
        mono->Over(true);
        ReturnToPool(mono->gameObject());
    }
    if (!Instance) return;
    Instance->controllerDict.clear();
    Instance->summonDict.clear();
}

// ---- Hit effects of a strike outside an animation

void PublicDataManager::FindHitEffectsAndShow(int attackerId, int victimerId) {
    engine::Log::Info("FindHitEffectsAndShow");
    // Held as a handle, not a bare pointer, because showing the effects may end the victim. The
    // handle then reads as empty and the test after the call stops the reaction.
    const engine::Handle<MyControllerMono> victim(FindController(victimerId));
    if (!victim) return;
    auto* attacker = FindController(attackerId);
    // With the attacker gone or unknown, the victim looks up and shows the effects itself, so the
    // strike still has a visible result.
    MyControllerMono& source = attacker ? *attacker : *victim;
    source.FindHitEffectsAndShow(*victim, kOutsideAnimationHit);
    // Only a victim standing in Idle plays the hit reaction. One that is moving, attacking or
    // already being hit gets the effects alone, and its current state is not interrupted.
    if (!victim || victim->CurrentCharacterState != CharacterState::Idle) return;
    MyControllerMono::HitInfo hitInfo;
    hitInfo.attackerId = attackerId;
    hitInfo.victimerId = victimerId;
    hitInfo.attackPoint = victim->Position();
    hitInfo.hitType = HitType::Tap;
    victim->OnHit(hitInfo);
}

// ---- Sounds

void PublicDataManager::PlayAudioClip(int id) {
    if (!Instance) return;
    const auto clip = ClipOf(Instance->audioClipData.get(), id);
    auto* camera = FllowCamera::Instance;
    auto* source = camera ? camera->afxSource.get() : nullptr;
    if (!clip || !source) return;
    // The switch is read on every call and counts as on when nothing is stored. Asking for a sound
    // while effects are off also cuts the one still playing. The volume is read just as late, so a
    // changed setting takes effect with the next sound.
    if (engine::Settings::GetInt(kEffectsOn, 1) == 0) {
        source->Stop();
        return;
    }
    source->SetClip(clip);
    source->SetVolume(engine::Settings::GetFloat(kEffectsVolume, kDefaultVolume));
    source->Play();
}

void PublicDataManager::PlayBgAudioClip(int id) {
    if (!Instance) return;
    const auto clip = ClipOf(Instance->audioClipData.get(), id);
    auto* camera = FllowCamera::Instance;
    auto* source = camera ? camera->bgSource.get() : nullptr;
    if (!clip || !source) return;
    // The clip is set even with music off, so that switching music on plays the piece of this screen.
    source->SetClip(clip);
    if (engine::Settings::GetInt(kMusicOn, 1) == 0) {
        source->Stop();
        return;
    }
    // Reached only with music on; with music off the loop flag and the volume keep their earlier
    // values.
    source->loop = true;
    source->SetVolume(engine::Settings::GetFloat(kMusicVolume, kDefaultVolume));
    source->Play();
}

// ---- Floating texts

glm::vec3 PublicDataManager::GetPosition4Show(const MyControllerMono& mono, glm::vec3 offset) {
    // Tries three anchors in turn: the head, the body raised by a quarter of the capsule height,
    // and the unit's own position raised by the full height. With a capsule 2 high, the body
    // anchor is raised by 0.5 and the last one by 2, before the offset is added.
    const auto* registry = mono.collisionManager.get();
    // Asks for the second collider type only when the first has no entries. Just the front entry
    // counts: if its node is gone the answer is null, and the caller moves on to its next anchor.
    const auto firstNode = [registry](ColliderType first, ColliderType second) -> const engine::Object* {
        if (!registry) return nullptr;
        const auto* nodes = registry->GetColliderInfos(first);
        if (!nodes || nodes->empty()) nodes = registry->GetColliderInfos(second);
        return nodes && !nodes->empty() ? nodes->front().node.get() : nullptr;
    };
    const auto* capsule = mono.capsuleCollider.get();
    // Without a capsule both height-based anchors lose their lift and the text starts at the node
    // or the unit's position itself.
    const float height = capsule ? capsule->height : 0.0f;
    if (const auto* head = firstNode(ColliderType::WeaponH, ColliderType::Head)) {
        return head->transform().position() + offset;
    }
    if (const auto* body = firstNode(ColliderType::HitB, ColliderType::Body)) {
        return body->transform().position() + glm::vec3(0.0f, height * 0.25f, 0.0f) + offset;
    }
    return mono.transform().position() + glm::vec3(0.0f, height, 0.0f) + offset;
}

void PublicDataManager::ShowFloatingText(const MyControllerMono& mono, glm::vec3 offset, const std::string& text,
                                         glm::vec4 top, glm::vec4 bottom) {
    // Every text ends here. Without the scene's template, or its FloatingNumbers component,
    // nothing is shown and the callers are not told.
    auto* numbers =
        Instance && Instance->floatText ? Instance->floatText->GetComponent<engine::FloatingNumbers>() : nullptr;
    if (!numbers) return;
    numbers->Spawn(text, GetPosition4Show(mono, offset), top, bottom);
}

void PublicDataManager::SpawnAttrNumber(int attrId, float attrValue, int instanceID) {
    const auto* data = DataManager::Instance();
    const TextInfo* info = nullptr;
    if (!data || !data->GetTextInfo(attrId, AttrConstan::Type_Attr, info) || !info) return;
    const auto* mono = FindController(instanceID);
    if (!mono) return;
    const std::string name = info->Name;
    std::string text = name;
    // A health loss of 12 shows as the number with its minus sign alone, in red. Another attribute
    // falling by 3 keeps its name before the number, and a gain puts a plus between the two. The
    // minus comes from the number's own text, so only the plus is added by hand.
    if (attrId == kHpAttr && attrValue < 0) {
        text.clear();
    } else if (attrValue > 0) {
        text = engine::Format("{0}{1}", name, "+");
    }
    if (attrValue != 0) text += engine::ToText(attrValue);
    // Zero counts as a gain: the text is the bare name in blue.
    const bool gain = attrValue >= 0;
    ShowFloatingText(*mono, glm::vec3(0.0f), text, gain ? blueTop : redTop, gain ? blueBottom : redBottom);
}

void PublicDataManager::SpawnBuffNumber(int buffId, int stackCount, int instanceID, bool isFromPowerCard) {
    const auto* info = BuffInfoOf(buffId);
    const auto* data = DataManager::Instance();
    std::shared_ptr<BaseBuff> buff;
    // The table info supplies only the name; the buff object is needed for its stacking type and
    // for whether it harms.
    if (!info || !data || !data->GetBaseBuff(buffId, buff, false) || !buff) return;
    const auto* mono = FindController(instanceID);
    if (!mono) return;
    std::string text = info->Name;
    // Only stacking buffs show a count: 2 gives "+2", -1 gives "-1", and 0 gives "1" without a
    // plus.
    if (buff->StackType == StackType::Stack) {
        if (stackCount > 0) text += "+";
        text += engine::ToText(stackCount == 0 ? 1 : stackCount);
    }
    // Harm is tested first, so a debuff from a power card is still red. The power card colour is
    // passed for both top and bottom, which makes a flat text instead of a gradient.
    if (buff->IsDeBuff()) {
        ShowFloatingText(*mono, kShowOffset, text, redTop, redBottom);
    } else if (isFromPowerCard) {
        ShowFloatingText(*mono, kShowOffset, text, powerCardTop, powerCardTop);
    } else {
        ShowFloatingText(*mono, kShowOffset, text, blueTop, blueBottom);
    }
}

void PublicDataManager::SpawnBuffOver(const BaseBuff& baseBuff, int instanceID) {
    const auto* info = BuffInfoOf(baseBuff.Id);
    // The unit is looked up only when the buff info exists, so the one test below also guards the
    // use of info.
    const auto* mono = info ? FindController(instanceID) : nullptr;
    if (!mono) return;
    const std::string text = engine::Format("{0} {1}", info->Name, TextOf(AttrConstan::Over, AttrConstan::Type_Sundry));
    const bool harmful = baseBuff.IsDeBuff();
    ShowFloatingText(*mono, kShowOffset, text, harmful ? redTop : blueTop, harmful ? redBottom : blueBottom);
}

void PublicDataManager::SpawnBuffOverImmunity(const BaseBuff& baseBuff, int instanceID) {
    const auto* info = BuffInfoOf(baseBuff.Id);
    const auto* mono = info ? FindController(instanceID) : nullptr;
    if (!mono) return;
    const std::string text =
        engine::Format("{0} {1}", TextOf(AttrConstan::Immunity, AttrConstan::Type_Sundry), info->Name);
    // Blue even when the buff is a debuff, since the text reports that it was resisted.
    ShowFloatingText(*mono, kShowOffset, text, blueTop, blueBottom);
}

void PublicDataManager::SpawnBuffByCard(const std::vector<std::shared_ptr<Card>>& selectCards, int instanceID) {
    const auto* mono = FindController(instanceID);
    // Nothing to name without a card.
    if (!mono || selectCards.empty() || !selectCards.front()) return;
    const auto& first = *selectCards.front();
    const auto* data = DataManager::Instance();
    const auto* info = data ? data->GetSkillInfo(first.SkillId, first.SkLevel) : nullptr;
    const std::string name = info ? info->Name : std::string();
    // The name comes from the first card and the number is the size of the whole selection: three
    // cards show the first card's skill name and "+3". A missing skill info leaves the name empty
    // but still shows the count.
    const std::string text = engine::Format("{0} +{1}", name, selectCards.size());
    const bool curse = first.CT == CardType::Curse;
    ShowFloatingText(*mono, kShowOffset, text, curse ? redTop : blueTop, curse ? redBottom : blueBottom);
}

// The text is shown as given; `gain` only picks the colours.
void PublicDataManager::SpawnString(const std::string& str, int instanceID, bool gain) {
    const auto* mono = FindController(instanceID);
    if (!mono) return;
    ShowFloatingText(*mono, kShowOffset, str, gain ? blueTop : redTop, gain ? blueBottom : redBottom);
}
