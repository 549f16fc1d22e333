#pragma once
// The table of component types by name, from which templates in content/ are built.

// Fills the engine's component registry with every type a template may name. Call it once per process: a
// second call finds every name taken and logs each one.
void RegisterComponentTypes();
