#include "tools/pack/lib/TableRules.h"

namespace pack {

void CheckTableRules(const Content& content, const ContentAssets& assets, Diagnostics& diagnostics) {
    // TODO: the rules of cards, clips, animators and projectiles.
}

}  // namespace pack
