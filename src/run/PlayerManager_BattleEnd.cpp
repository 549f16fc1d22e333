// The end of a battle as the run hears it from the turn loop, and the teardown of a battle.
#include <cmath>
#include <filesystem>
#include <vector>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/FreeCameraController.h"
#include "actors/controllers/NewCharacterController.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/CardManager.h"
#include "cards/view/HandCardManager.h"
#include "combat/BaseUnit.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/world/tween.h"
#include "run/PlayerManager.h"
#include "run/windows/WindowsClearance.h"
#include "run/windows/WindowsDeathPenalty.h"
#include "run/windows/WindowsGaming.h"
#include "run/windows/WindowsStartBattle.h"
#include "run/windows/WindowsWin.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/WindowsAction.h"
#include "ui/WindowsBattleTips.h"
#include "ui/WindowsPile.h"
#include "ui/WindowsRelics.h"

namespace {

constexpr int kLastLevel = 3;
constexpr int kAfterBattleMusic = AttrConstan::AudioClip_GameBg;

void PointCameraAtRest() {
    FreeCameraController* camera = FreeCameraController::Instance;
    SqGrid* grid = SqGrid::Instance();
    if (!camera) return;
    if (grid && grid->centrePoint) camera->SetLookAt(grid->centrePoint->transform().position(), true);
    camera->SetDefalut(false);
}

}  // namespace

void PlayerManager::BattleOver() {
    engine::Log::Info("BattleOver");
    if (Instance) Instance->WinBattle();
}

void PlayerManager::BattleOverByFail() {
    engine::Log::Info("BattleOverByFail");
    if (Instance) Instance->LoseBattle();
}

void PlayerManager::BattleOverByFrist() {
    PublicDataManager::PlayBgAudioClip(kAfterBattleMusic);
    // The battle ends here and now: nothing that was pending may start a battle, open a window or judge a
    // side as beaten once the board is empty.
    if (TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance()) {
        loop->et = EventTime::BattleEnd;
        loop->Clean();
    }
    if (WindowsStartBattle* banner = WindowsStartBattle::Instance) banner->Cancel();
    StopHeroes();
    if (WindowsAction* bar = WindowsAction::Instance) bar->Close();
    if (WindowsBattleTips* tips = WindowsBattleTips::Instance) tips->Close();
    ScenePoolClean();
    PublicDataManager::CleanPets();
    PublicDataManager::CleanTraps();
    PublicDataManager::CleanObjSummons();
    PublicDataManager::CleanControllerMono();
    if (DataManager* data = DataManager::Instance()) data->CleanUnitDict();
    CardManager::CleanUnitPile();
    if (HandCardManager* hand = HandCardManager::Instance) hand->CleanCards();
    if (TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance()) loop->Clean();
    if (SelectUnitManager* select = SelectUnitManager::Instance()) select->Clean();
    if (WindowsRelics* relics = WindowsRelics::Instance) relics->Close();
    if (CardGameBattleUIManager* facade = CardGameBattleUIManager::Instance) {
        facade->CloseWindowsCharacterInfo();
        // A pile looked at as the battle ended lists cards of the piles emptied above.
        const WindowsPile* pile = facade->windowsPile.get();
        if (pile && pile->gameObject().activeSelf()) facade->CloseWindowsPile();
    }
    PointCameraAtRest();
    SqGrid::SetDefalut();
}

// The heroes' figures stay for the next battle; whatever they still had under way belongs to this one.
void PlayerManager::StopHeroes() {
    for (const auto& [occupation, hero] : heroDcit) {
        if (!hero) continue;
        if (hero->isActiveAndEnabled()) hero->StopAllRoutines();
        engine::KillTweens(hero->gameObject());
        engine::KillTweens(*hero);
    }
}

void PlayerManager::WinBattle() {
    BattleOverByFrist();
    if (!playerData) return;
    const std::shared_ptr<GameWay> way = playerData->currentGameWay;
    if (way && way->type == WayType::BossBattle && way->level >= kLastLevel) {
        FinishWonRun(way);
        return;
    }
    std::vector<DeathPenaltyInfo> fallen;
    for (std::size_t i = 0; i < roleInfos.size(); ++i)
        SettleHero(roleInfos[i], fallen);
    if (way) {
        way->isDone = true;
        SavePlayerData(way);
    } else {
        SavePlayerData(nullptr);
    }
    if (!fallen.empty()) {
        if (WindowsDeathPenalty* penalty = WindowsDeathPenalty::Instance) penalty->Open(way, fallen);
    } else if (WindowsWin* win = WindowsWin::Instance) {
        win->Open(way);
    }
}

// The last boss ends the run won. Its credit is counted too, since no reward window follows it.
void PlayerManager::FinishWonRun(const std::shared_ptr<GameWay>& way) {
    if (const DataManager* data = DataManager::Instance()) {
        const int credit = data->GetLevelConf().GetBattleCredit(way->level, way->type);
        if (credit > 0) AddAttr4Player(AttrConstan::Credit, static_cast<float>(credit));
    }
    SaveWinData();
    if (WindowsGaming* map = WindowsGaming::Instance) map->Close();
    if (WindowsClearance* summary = WindowsClearance::Instance) summary->Open({*playerData}, false, false);
}

// A hero's hit points go back to the run; a hero who fell gets up with 1 and a curse card.
void PlayerManager::SettleHero(const RoleInfo& role, std::vector<DeathPenaltyInfo>& fallen) {
    OccupationData* saved = FindOccupationData(role.occupationId);
    if (!saved) return;
    saved->shuffleCardIds.clear();
    const auto figure = heroDcit.find(role.occupationId);
    MyControllerMono* mono = figure == heroDcit.end() ? nullptr : figure->second.get();
    if (!mono) return;
    for (int pet : std::vector<int>(mono->GetPetIds()))
        mono->DelPetId(pet);
    for (int trap : std::vector<int>(mono->GetTrapIds()))
        mono->DelTrapId(trap);
    const auto& unit = mono->GetBaseUnit();
    if (!unit) return;
    float maxHp = 0;
    float hp = 0;
    unit->GetAttr(AttrConstan::MaxHP, maxHp, ValueChannel::Stat);
    unit->GetAttr(AttrConstan::HP, hp, ValueChannel::Stat);
    if (hp <= 0) {
        hp = 1;
        fallen.push_back(DeathPenaltyInfo{role.occupationId, role.roleId, CurseCardIntoDeck(role.occupationId)});
    }
    saved->occupationAttrDict.insert_or_assign(AttrConstan::MaxHP, std::trunc(maxHp));
    saved->occupationAttrDict.insert_or_assign(AttrConstan::HP, std::trunc(hp));
}

void PlayerManager::LoseBattle() {
    BattleOverByFrist();
    std::error_code ignored;
    std::filesystem::remove(SavePath(kPlayerDataName), ignored);
    if (WindowsGaming* map = WindowsGaming::Instance) map->Close();
    if (WindowsClearance* summary = WindowsClearance::Instance; summary && playerData)
        summary->Open({*playerData}, true, false);
}
