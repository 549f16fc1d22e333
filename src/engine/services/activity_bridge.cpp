/*
 * Holds the process-wide bridge to a phone's activity and its two implementations. Calls go out by
 * name through Call, and answers come back through Pump and Deliver to the receiver.
 * ScriptedActivity queues its answers, so they reach the receiver at a pump and not inside Send.
 */
#include "engine/services/activity_bridge.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

std::unique_ptr<ActivityBridge>& Installed() {
    static std::unique_ptr<ActivityBridge> bridge;
    return bridge;
}

}  // namespace

ActivityBridge& ActivityBridge::Current() {
    auto& bridge = Installed();
    // Made on first use, so installing null brings the desktop bridge back at the next call.
    if (!bridge) bridge = std::make_unique<DesktopActivity>();
    return *bridge;
}

// The previous bridge is destroyed here along with its receiver, so references from Current() must
// not be kept across this call.
void ActivityBridge::Install(std::unique_ptr<ActivityBridge> bridge) {
    Installed() = std::move(bridge);
}

void ActivityBridge::Deliver(std::string_view method) const {
    // A copy, so a receiver that replaces itself through SetReceiver doesn't destroy the function
    // being run.
    const Receiver receiver = receiver_;
    if (receiver) receiver(method);
}

std::optional<std::string> DesktopActivity::Call(std::string_view method) {
    Log::Info("No phone activity here: {0} not called", method);
    return std::nullopt;
}

std::optional<std::string> ScriptedActivity::Call(std::string_view method) {
    // Recorded before the lookup, so CallCount also counts calls to unknown methods.
    calls_.emplace_back(method);
    auto it = methods_.find(std::string(method));
    if (it == methods_.end()) {
        Log::Error("The activity has no method {0}", method);
        return std::nullopt;
    }
    // Copied because the body may redefine its own name through On while it runs.
    const Method body = it->second;
    return body ? body(*this) : std::nullopt;
}

void ScriptedActivity::Pump() {
    // Emptied before delivery: an answer sent by the receiver waits for the next pump and can't
    // disturb this loop.
    const std::vector<std::string> answers = std::move(outbox_);
    outbox_.clear();
    for (const auto& answer : answers)
        Deliver(answer);
}

void ScriptedActivity::On(const std::string& method, Method body) {
    methods_[method] = std::move(body);
}

void ScriptedActivity::Answer(const std::string& method, std::string value) {
    On(method, [value = std::move(value)](ScriptedActivity&) { return std::optional<std::string>(value); });
}

void ScriptedActivity::Send(std::string method) {
    outbox_.push_back(std::move(method));
}

int ScriptedActivity::CallCount(std::string_view method) const {
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), method));
}

}  // namespace engine
