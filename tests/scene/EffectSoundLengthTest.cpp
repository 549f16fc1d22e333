// Every effect record of the game's content whose template makes a sound, spawned as a battle spawns it and given
// back to its pool after its end time in game seconds: the sound is heard to the end of its clip, which lasts in
// real seconds, at each battle speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actors/controllers/UnitStage.h"
#include "engine/audio/audio_source.h"
#include "engine/world/object.h"
#include "scene/MyAudioSource.h"
#include "scene/SpawnTools.h"

namespace {

using unit_stage::GameContent;
using unit_stage::UnitStage;

constexpr float kFrame = 1.0f / 60.0f;  // real seconds
constexpr float kWholeClip = 0.98f;

// The effect records of the content, one for each template and end time.
std::vector<BaseAssetData> EffectRecords() {
    const pack::Content& content = GameContent::Get().content;
    std::vector<BaseAssetData> records;
    std::set<std::pair<std::string, float>> seen;
    const auto add = [&](const BaseAssetData& data) {
        if (!data.template_.empty() && seen.emplace(data.template_, data.endTime).second) records.push_back(data);
    };
    for (const auto& [name, effects] : content.unitEffects)
        for (const RoleUseData& role : effects.roleUseDatas)
            for (const UseData& record : role.useDatas)
                add(record.data);
    for (const auto* list : {&content.effects.skillDatas, &content.effects.buffDatas})
        for (const SkillUseData& record : *list)
            add(record.data);
    for (const ItemCategoryData& category : content.effects.datas)
        for (const ItemUseData& record : category.itemUseDatas)
            add(record.data);
    return records;
}

// The template's own sound, when it has one that plays as an effect.
const engine::AudioSource* EffectSoundOf(const std::string& templateName) {
    const engine::Object* effect = SpawnTools::FindTemplate(templateName);
    if (!effect) return nullptr;
    const auto* sound = effect->GetComponent<MyAudioSource>();
    const auto* source = effect->GetComponent<engine::AudioSource>();
    return sound && sound->type == AudioType::AFX && source && source->clip ? source : nullptr;
}

TEST(EffectSoundLength, EachEffectSoundIsHeardToTheEndOfItsClipAtEveryBattleSpeed) {
    UnitStage stage;
    int sounding = 0;
    int outlivedTheirCopy = 0;
    for (const BaseAssetData& data : EffectRecords()) {
        const engine::AudioSource* own = EffectSoundOf(data.template_);
        if (!own) continue;
        ++sounding;
        const float clipSeconds = own->clip->length();
        for (const float speed : {1.0f, 2.0f, 3.0f}) {
            SCOPED_TRACE(data.template_ + " at " + std::to_string(static_cast<int>(speed)) + "x");
            stage.world.clock().SetTimeScale(speed);
            SkillUseData record;
            record.data = data;
            engine::Object* copy = SpawnTools::SpawnItemSkillAssets(glm::vec3(2.0f, 0.0f, 2.0f), record, 0);
            ASSERT_NE(copy, nullptr);
            const auto* sound = copy->GetComponent<engine::AudioSource>();
            ASSERT_TRUE(sound && sound->isPlaying());
            const double start = stage.world.clock().preciseRealTime();
            double heard = 0.0;
            bool returnedWhileHeard = false;
            const float watch = std::max(clipSeconds, data.endTime / speed) + 0.5f;
            for (float done = 0; done < watch; done += kFrame) {
                stage.world.Tick(kFrame);
                if (!sound->isPlaying()) continue;
                heard = stage.world.clock().preciseRealTime() - start;
                returnedWhileHeard = returnedWhileHeard || !copy->activeSelf();
            }
            const float share = std::min(1.0f, static_cast<float>(heard + kFrame) / clipSeconds);
            EXPECT_GE(share, kWholeClip) << "heard " << heard << " s of a " << clipSeconds << " s clip";
            EXPECT_FALSE(copy->activeSelf()) << "the copy still goes back at its end time";
            if (returnedWhileHeard) ++outlivedTheirCopy;
        }
    }
    EXPECT_GE(sounding, 10) << "the effect templates that make a sound";
    EXPECT_GT(outlivedTheirCopy, 0) << "some sounds last longer than their copies at the faster speeds";
    stage.world.clock().SetTimeScale(1.0f);
}

}  // namespace
