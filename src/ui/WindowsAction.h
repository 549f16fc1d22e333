#pragma once
// The battle bar: the round counter, the game speed (1x to 3x, kept in the stored setting "Speed"), the
// settings button and the three pile buttons of the selected hero. Battle input runs only while it is shown.
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "cards/view/BaseClick.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"

class ILanguageLocalization;

class WindowsAction : public engine::SingletonComponent<WindowsAction> {
public:
    static constexpr int TurnTextId = 153;
    static constexpr int MinSpeed = 1;
    static constexpr int MaxSpeed = 3;
    static constexpr int DefaultSpeed = 2;
    static constexpr const char* SpeedKey = "Speed";

    engine::Handle<engine::Object> main;
    engine::Handle<DrawPile> drawPile;
    engine::Handle<DiscardPile> discardPile;
    engine::Handle<AshesPile> ashesPile;
    engine::Handle<engine::ui::Text> turn;
    engine::Handle<engine::ui::Text> speed;
    int speedValue = DefaultSpeed;
    // The names under the draw, discard and ashes counters, by the piles' value names.
    std::vector<engine::Handle<engine::ui::Text>> pileCaptions;
    BOOST_DESCRIBE_CLASS(WindowsAction, (), (main, drawPile, discardPile, ashesPile, turn, speed), (), ())

    void Awake() override;
    void Update() override;

    void Open();
    void Previous();
    void Next();
    void OpenSetting();
    void Close();
    bool IsOpen() const;
    // Writes the pile captions in the selected language.
    void SetLanguage();

private:
    void ApplySpeed(bool store);

    std::shared_ptr<ILanguageLocalization> languageLink;
};
