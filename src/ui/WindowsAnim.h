#pragma once
// The reward animations: every change of the run made visible. Gold and hero attributes float up as coloured
// texts, a card or relic a hero gains flies to that hero's portrait, an upgraded card shakes and shrinks where it
// appeared, a removed card flies off to the right. It changes nothing in the run, stays in front once shown and
// takes no touches. Shown objects are pooled copies of three templates, given back 0.1 s after they end.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "engine/core/ordered_map.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"

namespace engine {
class Pool;
namespace ui {
class Text;
}
}  // namespace engine
class Card;

class WindowsAnim : public engine::SingletonComponent<WindowsAnim> {
public:
    // The final move and shrink of a card or relic, in seconds.
    static inline float CardToDiscardPileAnimationTime = 0.5f;
    // A card's or relic's wait before it shakes, and the length of the shake.
    static constexpr float CardWaitTimes = 0.3f;
    static constexpr float CardShowTimes = 0.7f;
    // A floating text's wait, shake and move.
    static constexpr float textNumberWaitTime = 0.5f;
    static constexpr float textNumberShowTime = 0.5f;
    static constexpr float textNumberMoveTime = 0.5f;

    // Parent of the floating texts.
    engine::Handle<engine::Object> main;
    // Where flying cards and relics appear, and where removed cards fly to.
    engine::Handle<engine::Object> point;
    engine::Handle<engine::Object> rightPoint;
    // The end and start heights of the floating texts.
    engine::Handle<engine::Object> signUp;
    engine::Handle<engine::Object> signDown;
    // The gold counter's marker, and one marker per hero of the run in team order.
    engine::Handle<engine::Object> gold;
    std::vector<engine::Handle<engine::Object>> heros;
    // Templates: the card face (with a UICard4Anim), the relic icon (an image) and the floating text, whose
    // first child marks where the next text of the same counter goes.
    engine::Handle<engine::Object> uiCard;
    engine::Handle<engine::Object> uiRelic;
    engine::Handle<engine::ui::Text> uiAttr;
    BOOST_DESCRIBE_CLASS(WindowsAnim, (),
                         (main, point, rightPoint, signUp, signDown, gold, heros, uiCard, uiRelic, uiAttr), (), ())

    // The card faces' pool, taken at start.
    engine::Pool* pool = nullptr;
    // Floating texts still running, oldest first: gold, and per hero index.
    std::vector<engine::Handle<engine::Object>> goldNumberList;
    engine::OrderedMap<int, std::vector<engine::Handle<engine::Object>>> attrNumberDict;

    void Start() override;

    // A floating gold text; only for the gold attribute.
    void AddGold(int attrId, float value);
    // A floating attribute text over hero `index`.
    void OccupationAddAttr(int index, int attrId, float value);
    void AddRelic(int occupation, int relicId);
    void AddCardToDeck(int occupation, const std::shared_ptr<Card>& card);
    void UpadgerInDeck(int occupation, const std::shared_ptr<Card>& card, bool random);
    void DelCardInDeck(int occupation, const std::shared_ptr<Card>& card, bool random);

private:
    void Bring();
    // The counter of gold texts; hero counters go by hero index.
    static constexpr int kGoldCounter = -1;
    std::vector<engine::Handle<engine::Object>>& RunningTexts(int counter);
    void FloatText(engine::Object& anchor, int counter, const std::string& text);
    engine::Object* SpawnAtPoint(engine::Object& original, glm::vec2 offset);
    // Where the hero of that class stands on the canvas; the canvas origin when the run has no such hero.
    glm::vec2 HeroPoint(int occupation) const;
    void FillCard(engine::Object& copy, const std::shared_ptr<Card>& card);
    // Wait, shake along `shakeAxis`, then shrink, moving to `moveTo` when given; the copy goes back afterwards.
    void CardTimeline(engine::Object& copy, glm::vec2 shakeAxis, std::optional<glm::vec2> moveTo);
    // A further card of one batch lands at a random offset from the point, so the cards do not cover each other.
    static glm::vec2 RandomOffset(bool random);
    // The canvas point of a marker's centre; the canvas origin without one.
    static glm::vec2 CanvasPointOf(const engine::Object* marker);
};
