#pragma once
// The small card battle with its hand on screen: a card template and the hand view that pools it, the battle
// input's selection, the toast and the battle bar on a canvas. No renderer is needed: shown cards, their poses
// and glows are state that the game reads.
#include <string>
#include <vector>

#include "battle/SelectUnitManager.h"
#include "cards/CardScene.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/world/pool.h"
#include "ui/BattleWindows.h"
#include "ui/WindowsAction.h"
#include "ui/WindowsBattleTips.h"

namespace hand_scene {

using namespace card_scene;

constexpr float kFrame = 1.0f / 60.0f;

class HandScene : public CardScene {
public:
    explicit HandScene(GoableData tables = CardTables()) : CardScene(std::move(tables)) {
        auto& cardTemplate = world.CreateObject("CardTemplate");
        cardTemplate.SetActive(false);
        cardTemplate.transform().SetLocalScale({0.7f, 0.7f, 1.0f});
        cardTemplate.AddComponent<engine::SortingGroup>();
        cardTemplate.AddComponent<CardObject>();
        auto& handObject = world.CreateObject("hand");
        handObject.SetActive(false);
        hand = &handObject.AddComponent<HandCardManager>();
        hand->template_ = &cardTemplate;
        handObject.SetActive(true);
        input = &world.CreateObject("input").AddComponent<SelectUnitManager>();
        auto& canvasObject = world.CreateObject("Canvas");
        canvasObject.AddComponent<engine::ui::RectTransform>();
        canvasObject.AddComponent<engine::ui::Canvas>();
        bar = &BuildWindowsAction(canvasObject);
        tips = &BuildWindowsBattleTips(canvasObject);
    }

    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            world.Tick(kFrame);
    }

    void Select(int unitObjId) { input->selectInstanceID = unitObjId; }

    // The item uuids of the shown hand, leftmost first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> uuids;
        for (const auto& card : hand->handCards)
            if (card) uuids.push_back(card->itemUuid);
        return uuids;
    }
    static std::vector<std::string> Uuids(const CardList& cards) {
        std::vector<std::string> uuids;
        for (const auto& card : cards)
            uuids.push_back(card->itemUuid);
        return uuids;
    }

    engine::Pool& CardPool() const { return *hand->pool; }

    HandCardManager* hand = nullptr;
    SelectUnitManager* input = nullptr;
    WindowsAction* bar = nullptr;
    WindowsBattleTips* tips = nullptr;
};

}  // namespace hand_scene
