#pragma once
// The bridge to a phone's activity: methods called by name with no arguments, some answering a string, and
// answers coming back as method names for a receiver to run. A desktop has no activity and says so; a scripted
// activity stands in for one in tests.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"

namespace engine {

class ActivityBridge {
public:
    using Receiver = std::function<void(std::string_view method)>;

    virtual ~ActivityBridge() = default;
    // Whether an activity was reached at all.
    virtual bool Reached() const = 0;
    // Calls a method by name; its answer, or nothing when it gives none or no activity is there.
    virtual std::optional<std::string> Call(std::string_view method) = 0;
    // Delivers answers that arrived since the last frame.
    virtual void Pump() {}

    // Where the activity's answers go; an empty receiver drops them.
    void SetReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

    static ActivityBridge& Current();
    static void Install(std::unique_ptr<ActivityBridge> bridge);

protected:
    void Deliver(std::string_view method) const;

private:
    Receiver receiver_;
};

class DesktopActivity final : public ActivityBridge {
public:
    bool Reached() const override { return false; }
    std::optional<std::string> Call(std::string_view method) override;
};

// An activity for tests and the playtest: named methods with scripted behaviour, and answers sent back to the
// receiver on the next pump, as a phone would on a later frame.
class ScriptedActivity final : public ActivityBridge {
public:
    using Method = std::function<std::optional<std::string>(ScriptedActivity& activity)>;

    bool Reached() const override { return true; }
    std::optional<std::string> Call(std::string_view method) override;
    void Pump() override;

    void On(const std::string& method, Method body);
    // Shorthand: the method answers this string.
    void Answer(const std::string& method, std::string value);
    // Queues an answer: `method` is called on the receiver at the next pump.
    void Send(std::string method);

    const std::vector<std::string>& Calls() const { return calls_; }
    int CallCount(std::string_view method) const;

private:
    OrderedMap<std::string, Method> methods_;
    std::vector<std::string> calls_;
    std::vector<std::string> outbox_;
};

}  // namespace engine
