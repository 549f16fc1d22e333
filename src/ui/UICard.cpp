#include "ui/UICard.h"

#include "cards/Card.h"
#include "engine/world/object.h"

void UICard::Init(std::shared_ptr<Card> bound, EventPosition position, IntoHandType type, int owner) {
    card = std::move(bound);
    from = position;
    selectType = type;
    occupation = owner;
    // TODO: the face fill.
}

void UICard::UpdateInfo() {
    // TODO: the face fill.
}

void UICard::OnPointerClick(const engine::ui::PointerEventData&) {
    // TODO: open the popup.
}

void UICard::Click() {
    // TODO: open the popup with a confirm.
}

void UICard::CallBack() {
    // TODO: the pick actions.
}

void UICard::IntoHand(const std::shared_ptr<Card>&) {
    // TODO: into the hand.
}

bool UICard::Updage(const std::shared_ptr<Card>&) {
    // TODO: the upgrade pick.
    return false;
}

void UICard::ShowDetails(bool) {
    // TODO: the detail texts.
}

void UICard4Anim::Init(std::shared_ptr<Card> bound) {
    card = std::move(bound);
    // TODO: the face fill.
}

void UICard4Anim::UpdateInfo() {
    // TODO: the face fill.
}

void UIRelic::Awake() {
    image = gameObject().GetComponent<engine::ui::Image>();
}

void UIRelic::SetRelicInfo(int id) {
    relicId = id;
    // TODO: the picture.
}

void UIRelic::SetLockInfo() {
    // TODO: the lock picture.
}

void UIRelic::OnPointerClick(const engine::ui::PointerEventData&) {
    // TODO: open the popup.
}
