#include "ui/BaseUICardInfo.h"

#include "cards/Card.h"
#include "cards/view/CardObject.h"

void BaseUICardInfo::Show(std::shared_ptr<Card> card) {
    lastShowCard = std::move(card);
    Show();
}

void BaseUICardInfo::Show() {
    // TODO: the card panel.
}

void BaseUICardInfo::Show(int) {
    // TODO: the relic panel.
}

SmallCardPane BaseUICardInfo::Pane() {
    return {smallCard.get(), image.get(), tvName.get(), tvType.get(), tvDesc.get(), tvCs.get(), tvRange.get()};
}

void UICardInfo::Awake() {}
void UICardInfo::Update() {
    // TODO: follow the facade's card.
}
void UICardInfo::SetPosition(const engine::Object&, glm::vec2) {
    // TODO: placement.
}

void CardInfo::Awake() {}
void CardInfo::Update() {
    // TODO: follow the highlighted hand card.
}
void CardInfo::WorldToUI(glm::vec3, engine::ui::RectTransform&) {
    // TODO: placement.
}

void UIRelicInfo::Awake() {}
void UIRelicInfo::Update() {
    // TODO: follow the relic bar.
}
void UIRelicInfo::SetPosition(const engine::Object&, glm::vec2) {
    // TODO: placement.
}

void EventSelectInfo::Update() {
    // TODO: follow the event option.
}

namespace card_info {
void FillSmallCard(const SmallCardPane&, int, bool) {
    // TODO: the small card.
}
void FillRelicLines(int, engine::Object*, const std::vector<engine::Handle<engine::ui::Text>>&, std::vector<int>&,
                    std::vector<int>&) {
    // TODO: the relic lines.
}
void ShowLines(const std::vector<engine::Handle<engine::ui::Text>>&, const std::vector<std::string>&) {
    // TODO: the lines.
}
}  // namespace card_info
