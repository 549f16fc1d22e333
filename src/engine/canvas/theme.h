#pragma once
// The one look of the interface: warm lantern gold on deep slate. Colours, text sizes, the touch-target floor,
// spacing, and the pictures of panels, buttons, ticks and sliders, drawn once in code as nine-sliced sprites so
// that they stay sharp at any size. Windows take everything visual from here; nothing else picks a colour.
#include "engine/canvas/colour.h"
#include "engine/canvas/sprite.h"

namespace engine::ui {

struct Theme {
    // Palette.
    Colour backdrop = Rgb(0x0B0F17, 0.72f);  // dims what lies behind a window
    Colour slate = Rgb(0x161C28);
    Colour panel = Rgb(0x202A3A);
    Colour panelRaised = Rgb(0x2A364A);
    Colour edge = Rgb(0x3D4C66);
    Colour gold = Rgb(0xE9B24C);
    Colour goldLight = Rgb(0xFFD98A);
    Colour goldDeep = Rgb(0x9C6A22);
    Colour text = Rgb(0xF4EBD9);
    Colour textDim = Rgb(0xB7AE9C);
    Colour textOnGold = Rgb(0x2A1C08);
    Colour good = Rgb(0x79C77B);
    Colour bad = Rgb(0xE0604F);

    // Sizes, in canvas units of the 1920x1080 reference.
    float titleSize = 48;
    float headingSize = 38;
    float bodySize = 30;
    float smallSize = 28;  // never below: the smallest text a phone still reads
    float touchTarget = 88;
    float buttonHeight = 96;
    float buttonWidth = 360;
    float padding = 32;
    float spacing = 18;
    float lineSpacing = 1.05f;

    // Pictures.
    SpriteRef panelSprite;     // rounded slate panel with a thin gold rim
    SpriteRef buttonSprite;    // gold button
    SpriteRef buttonPressed;   // gold button, darker
    SpriteRef buttonQuiet;     // slate button with a gold rim, for secondary actions
    SpriteRef boxSprite;       // the square of a toggle
    SpriteRef tickSprite;      // its tick
    SpriteRef trackSprite;     // slider track
    SpriteRef fillSprite;      // a white rounded bar, tinted: slider fills, health and progress bars
    SpriteRef knobSprite;      // slider knob
    SpriteRef roundSprite;     // a plain disc (portraits, badges)
    float borderScale = 1.0f;  // canvas units per border pixel of the sprites

    static const Theme& Default();
};

}  // namespace engine::ui
