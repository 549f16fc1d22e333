#pragma once
// A scene component without behaviour that marks the authoring scene of the game tables.
#include "engine/world/component.h"

class TestDB : public engine::ComponentBase<TestDB> {};
