/*
 * Shows the action points and portrait of the unit selected in SelectUnitManager. Both counters
 * read the selection anew on each Update, so nothing has to notify them of a change, and an id of
 * 0 stands for no selection. The portrait goes through Show, which does work only when the
 * picture's name changes.
 */
#include "ui/HudCounters.h"

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/NewCharacterController.h"
#include "battle/SelectUnitManager.h"
#include "cards/CardManager.h"
#include "combat/BaseRole.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/theme.h"
#include "engine/core/format.h"
#include "ui/WindowsInofs.h"

namespace {

int SelectedUnitId() {
    const SelectUnitManager* input = SelectUnitManager::Instance();
    return input ? input->selectInstanceID : 0;
}

}  // namespace

void ActionPointUpdate::Update() {
    engine::ui::Text* label = text.get();
    if (!label) return;
    const int selected = SelectedUnitId();
    float points = 0.0f;
    if (selected == 0 ||
        !UnitGeneralCalculation::GetAttrValue(selected, AttrConstan::ActionPoint, points, 0.0f, ValueChannel::Stat)) {
        // Emptied so that the previous unit's points don't linger once nothing is selected or the
        // attribute can't be read.
        label->SetText("");
        return;
    }
    label->SetText(engine::Format("{0}", points));
}

void CharacterImageUpdate::Update() {
    const int selected = SelectedUnitId();
    const MyControllerMono* mono = selected != 0 ? PublicDataManager::FindController(selected) : nullptr;
    if (!mono) {
        Show(defalutSprite);
        return;
    }
    if (AttrConstan::IsHeroByRoleId(mono->roleId)) {
        CardConf conf;
        CardManager::GetMapEventConfData(mono->roleId, ImageType::Avatar, conf);
        Show(engine::PictureRef{conf.sprite});
        return;
    }
    const DataManager* data = DataManager::Instance();
    const auto role = data ? std::dynamic_pointer_cast<EnemyRole>(data->GetBaseRole(mono->roleId)) : nullptr;
    // A non-hero role gets a rank picture only if it is an EnemyRole and isn't run by a
    // NewCharacterController; the rest fall back to the default.
    if (dynamic_cast<const NewCharacterController*>(mono) || !role) {
        Show(defalutSprite);
        return;
    }
    switch (role->EType) {
        case EnemyType::Normal:
        case EnemyType::Summon:
            // When the list is too short for the rank, the picture shown before stays.
            if (!sprites.empty()) Show(sprites[0]);
            break;
        case EnemyType::Elite:
            if (sprites.size() > 1) Show(sprites[1]);
            break;
        case EnemyType::Boss:
            if (sprites.size() > 2) Show(sprites[2]);
            break;
        default:
            break;
    }
}

void CharacterImageUpdate::Click() {
    const int selected = SelectedUnitId();
    // The popup opens just for a unit that still has a controller, the same condition under which
    // Update looks for a portrait.
    if (selected == 0 || !PublicDataManager::FindController(selected)) return;
    if (WindowsInofs* popup = WindowsInofs::Instance) popup->Open(WindowsInofOpenType::Character, selected, nullptr);
}

void CharacterImageUpdate::Show(const engine::PictureRef& picture) {
    CircleImage* disc = image.get();
    // An unset name differs even from an empty one, so the first call always gets through. Without
    // a disc nothing is recorded, and the picture is applied once there is one.
    if (!disc || picture.name == shown) return;
    // Recorded before the texture is fetched, so a picture that yields none is not requested again
    // each frame.
    shown = picture.name;
    const engine::ImageRef texture = picture.Get();
    disc->sprite = texture ? std::make_shared<engine::Sprite>(engine::Sprite{texture}) : nullptr;
    // Without a picture the disc stays a dark seat rather than a blank white one.
    disc->colour = texture ? engine::Colour(1) : engine::ui::Theme::Default().panelRaised;
}
