#pragma once
// The reward overlay's markers and templates, over the whole canvas; it takes no touches.
namespace engine {
class Object;
}
class WindowsAnim;

WindowsAnim& BuildWindowsAnim(engine::Object& canvas);
