/*
 * Puts one line of text in front and, for a short tip, schedules its closing; both ways of opening
 * meet in Show, so the latest tip alone decides when the line goes.
 */
#include "ui/WindowsBattleTips.h"

#include "engine/canvas/ui_text.h"
#include "engine/world/object.h"
#include "ui/WindowRules.h"

void WindowsBattleTips::Open(int tipId, bool isShort, float showTime) {
    Show(TextDesc(tipId, UiTextType::Tips), isShort, showTime);
}

void WindowsBattleTips::Open(const std::string& content, bool isShort, float showTime) {
    Show(content, isShort, showTime);
}

void WindowsBattleTips::Show(const std::string& content, bool isShort, float showTime) {
    ShowWindow(gameObject(), main.get());
    message = content;
    if (engine::ui::Text* line = tip.get()) line->SetText(content);
    // This must precede the early return: otherwise the timer of an earlier short tip would close
    // a lasting one opened after it.
    timedClose.Kill();
    if (!isShort) return;
    // Owned by this component and carried out on game time, so the battle speed shortens it.
    timedClose = engine::Delay(showTime, [self = engine::Handle<WindowsBattleTips>(this)] {
        if (WindowsBattleTips* tips = self.get()) tips->Close();
    });
    timedClose.SetOwner(*this);
}

void WindowsBattleTips::Close() {
    timedClose.Kill();
    HideWindow(gameObject(), false);
}

bool WindowsBattleTips::IsOpen() const {
    return gameObject().activeSelf();
}
