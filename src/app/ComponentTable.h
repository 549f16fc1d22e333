#pragma once
// The table of component types by name, from which templates in content/ are built.

// Fills the engine's component registry with every type a template may name. Safe to call more than once.
void RegisterComponentTypes();
