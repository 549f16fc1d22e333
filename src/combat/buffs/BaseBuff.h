#pragma once
// Buff records of the nine buff kinds. Units carry copies, each with a unique id of its own; the templates
// stay with the data store and share their arrays with every copy.
#include <memory>
#include <string>

#include "data/DataBuffRows.h"

class BaseBuff : public BuffColumns {
public:
    virtual ~BaseBuff() = default;

    // A copy for one use, with fresh run-time state.
    virtual std::shared_ptr<BaseBuff> DeepClone() const = 0;
    virtual void TempDataClear();

    std::string Name;
    std::string Desc;
    std::string Icon;
    int uniqueId = 0;
    int releaseObjId = 0;
    int unitObjId = 0;

protected:
    template <class Kind>
    static std::shared_ptr<BaseBuff> CloneAs(const Kind& buff) {
        auto copy = std::make_shared<Kind>(buff);
        copy->TempDataClear();
        return copy;
    }
};

// The branch of buffs that listen to events.
class BaseEventBuff : public BaseBuff {};

class SpecialBuff : public BaseBuff, public SpecialBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
};

class Buff : public BaseEventBuff, public PlainBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
};

class EventBuff : public BaseEventBuff, public EventBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
};

class SwitchBuff : public BaseEventBuff, public SwitchBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
};

class SlideBuff : public BaseEventBuff, public SlideBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
};

class ContinuedBuff : public BaseEventBuff, public ContinuedBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
};

class CardBuff : public BaseEventBuff, public CardBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
};

class ItemEventBuff : public BaseEventBuff, public ItemEventBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
};

class StackBuff : public BaseEventBuff, public StackBuffColumns {
public:
    std::shared_ptr<BaseBuff> DeepClone() const override { return CloneAs(*this); }
};
