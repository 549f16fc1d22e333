#include "ui/WindowsAnim.h"

#include "engine/canvas/ui_text.h"
#include "engine/world/pool.h"

// TODO: the animations themselves follow in the next change.
void WindowsAnim::Start() {}
void WindowsAnim::AddCardToDeck(int, const std::shared_ptr<Card>&) {}
void WindowsAnim::DelCardInDeck(int, const std::shared_ptr<Card>&, bool) {}
void WindowsAnim::UpadgerInDeck(int, const std::shared_ptr<Card>&, bool) {}
void WindowsAnim::AddRelic(int, int) {}
void WindowsAnim::OccupationAddAttr(int, int, float) {}
void WindowsAnim::AddGold(int, float) {}
void WindowsAnim::Bring() {}
void WindowsAnim::FloatText(engine::Object&, std::vector<engine::Handle<engine::Object>>&, const std::string&) {}
engine::Object* WindowsAnim::SpawnAtPoint(engine::Object&, glm::vec2) {
    return nullptr;
}
glm::vec2 WindowsAnim::CanvasPointOf(const engine::Object*) {
    return {};
}
