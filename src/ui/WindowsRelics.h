#pragma once
// The relic bar of the selected hero.
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"

class UIRelic;

class WindowsRelics : public engine::SingletonComponent<WindowsRelics> {
public:
    // The relic whose follow panel is shown; 0 for none.
    static inline int SelectRelicId = 0;

    engine::Handle<engine::Object> main;
    // As many icons as the bar shows relics at most.
    std::vector<engine::Handle<UIRelic>> relics;
    BOOST_DESCRIBE_CLASS(WindowsRelics, (), (main), (), ())

    void Open(int objInstanceID);
    void Close();
};
