#pragma once
// The hit windows of attack animations. An animation's events pass the id of one of these rows to the unit's
// controller, which decides from it which weapon triggers hit, how often a target may be hit, and when the
// skill runs.
#include <vector>

#include "data/DataAnimEventRows.h"

class BaseAnimEvent : public AnimEventColumns {
public:
    virtual ~BaseAnimEvent() = default;
};

class AttackAnimEvent : public BaseAnimEvent, public AttackAnimEventColumns {
public:
    bool AllowTriggerAttackByStartHit() const { return Appoints.empty(); }
    bool AllowStopByHitPart() const { return !Appoints.empty() || Space > 0; }
    int GetTrrigerAttackCount() const;
    // The keys at which the window's events are placed when an animation is authored.
    std::vector<int> GetHitArrayByEditor(bool setActionStart, int& bestKey) const;

private:
    int WindowEnd() const { return ConfirmEnd > 0 ? ConfirmEnd : End; }
};
