#pragma once
// A prop the hero can operate while it stands in reach (a pick-up, a lever); the hero keeps the props in reach
// ordered by priority and operates the first.
class IOperableBase {
public:
    virtual ~IOperableBase() = default;
    // Lower goes first.
    virtual unsigned GetPriority() const = 0;
    virtual void Operation() = 0;
};
