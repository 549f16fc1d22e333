#pragma once
// The rules every window follows. A window is a component on an object of the interface canvas, reached through
// its class's static `Instance`; there is no window manager. It opens by moving in front of its siblings and
// becoming active with its main panel, and closes by becoming inactive. Page windows play the open and close
// sounds. Views whose texts follow the language register with the data store once.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "data/LanguageData.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {
struct Rect;
class Object;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

// Interface sounds: clip ids of the audio clip table.
struct UiSounds {
    static constexpr int OpenWindows = 1;
    static constexpr int CloseWindows = 2;
    static constexpr int Click = 3;
    static constexpr int LittleClick = 4;
};

// Text types of the interface.
struct UiTextType {
    static constexpr int Tips = 99;
    static constexpr int Words = 100;
};

// The screens the windows are laid out for. The canvas is always 1080 units tall and as wide as the screen's shape
// makes it, from 16:10, the narrowest the game supports, to 20:9. What must be seen whole stays within the
// narrowest width.
struct ScreenRule {
    static constexpr float CanvasHeight = 1080.0f;
    static constexpr float NarrowestWidth = CanvasHeight * 16.0f / 10.0f;
    // A window that spans the screen (the map event, the rewards, the run's summary) leaves a sliver of the
    // narrowest screen on either side.
    static constexpr float WideWindowWidth = NarrowestWidth - 28.0f;
};

// Plays an interface sound on the effects channel; nothing until the clip table is loaded.
void PlayUiSound(int clipId);

// Moves the window's object in front of its siblings and activates it and its main panel.
void ShowWindow(engine::Object& window, engine::Object* main);
// Deactivates the window; with `sendBack` it also moves behind its siblings.
void HideWindow(engine::Object& window, bool sendBack);

// Slides a panel back inside `area` (in its parent's space), after shrinking it where the area is too small to
// hold it whole; a panel that fits keeps its full size.
void KeepInside(engine::ui::RectTransform& panel, const engine::Rect& area);
// The same inside the parent's rectangle, `margin` units clear of each edge; nothing without a parent rectangle.
void KeepInsideParent(engine::ui::RectTransform& panel, float margin);
// The panel's rectangle in its parent's space, its scale included.
engine::Rect RectInParent(const engine::ui::RectTransform& panel);

// A text of the current language: the record's name (labels) or description (bodies and formats); empty when
// the data store or the text is missing.
std::string TextName(int id, int type);
std::string TextDesc(int id, int type);

// Writes `text` into a label; a label that is gone is left alone.
void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text);

// A label and the interface word (text type 100) it shows.
struct WordLabel {
    const engine::Handle<engine::ui::Text>* label;
    int textId;
};
// Writes each label's word in the selected language.
void WriteWords(std::initializer_list<WordLabel> labels);

// The data store holds language views weakly; a component keeps its link for as long as it lives, and the link
// calls back through a handle, so a view that is gone is never reached.
template <class View>
std::shared_ptr<ILanguageLocalization> MakeLanguageLink(View& view);

// Registers a language view with the data store (once per link); nothing without a data store.
void RegisterLanguageView(const std::shared_ptr<ILanguageLocalization>& link);

// The base of the page windows; it gives them the open and close sounds.
class PageWindows : public engine::Component {
public:
    void IOpen() { PlayUiSound(UiSounds::OpenWindows); }
    void IClose() { PlayUiSound(UiSounds::CloseWindows); }
};

namespace detail {

template <class View>
class LanguageLink : public ILanguageLocalization {
public:
    explicit LanguageLink(View& view) : view_(&view) {}
    void SetLanguage() override {
        if (View* view = view_.get()) view->SetLanguage();
    }

private:
    engine::Handle<View> view_;
};

}  // namespace detail

template <class View>
std::shared_ptr<ILanguageLocalization> MakeLanguageLink(View& view) {
    return std::make_shared<detail::LanguageLink<View>>(view);
}
