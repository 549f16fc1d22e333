#pragma once
// Every window of the game, built once at boot under the screen canvas and left hidden.
namespace engine {
class Object;
}

void BuildAllWindows(engine::Object& canvas);
