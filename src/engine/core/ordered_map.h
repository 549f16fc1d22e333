#pragma once
// The one map of the game: it enumerates in insertion order, and replacing a value keeps its place.
#include <tsl/ordered_map.h>

namespace engine {

template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace engine
