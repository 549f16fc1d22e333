#pragma once
// The toast: one line in front of everything; a short tip closes itself after a number of seconds of game time.
#include <string>

#include <boost/describe/class.hpp>

#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "engine/world/tween.h"

class WindowsBattleTips : public engine::SingletonComponent<WindowsBattleTips> {
public:
    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> tip;
    BOOST_DESCRIBE_CLASS(WindowsBattleTips, (), (main, tip), (), ())

    void Open(int tipId, bool isShort, float showTime);
    void Open(const std::string& content, bool isShort, float showTime);
    void Close();
    bool IsOpen() const;
    const std::string& Message() const { return message; }

private:
    void Show(const std::string& content, bool isShort, float showTime);

    std::string message;
    // The one pending timed close; every open replaces it.
    engine::Tween timedClose;
};
