/*
 * Keeps the process-wide ad service and simulates an ad network by counting frames. Initialize,
 * Load and Show only queue work; Tick moves it on and runs the callbacks, first for
 * initialisation, then for finished loads, then for the show at the head of the queue. A
 * successful load puts its unit in readyUnits_, and Show takes it out again, so each view needs a
 * load before it.
 */
#include "engine/services/ad_service.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

std::unique_ptr<AdService>& Installed() {
    static std::unique_ptr<AdService> service;
    return service;
}

}  // namespace

AdService& AdService::Current() {
    auto& service = Installed();
    if (!service) service = std::make_unique<LocalAdService>();
    return *service;
}

void AdService::Install(std::unique_ptr<AdService> service) {
    Installed() = std::move(service);
}

void LocalAdService::Initialize(const std::string& gameId, bool testMode, AdInitCallbacks callbacks) {
    Log::Info("Local ad stand-in initialising for game {0} (test mode {1})", gameId, testMode);
    initCallbacks_ = std::move(callbacks);
    // Counts the next Tick as the end of initialisation; zero means nothing is pending.
    initFramesLeft_ = 1;
}

void LocalAdService::Load(const std::string& unit, AdLoadCallbacks callbacks) {
    ++loadRequests_;
    loads_.push_back(PendingLoad{unit, std::move(callbacks), loadFrames_});
}

void LocalAdService::Show(const std::string& unit, AdShowCallbacks callbacks) {
    ++showRequests_;
    auto ready = std::find(readyUnits_.begin(), readyUnits_.end(), unit);
    if (ready == readyUnits_.end()) {
        // A unit that isn't ready still goes through the queue, so its failure arrives from a
        // Tick, after the shows ahead of it. No scripted outcome is used up.
        shows_.push_back(PendingShow{unit, std::move(callbacks), ShowOutcome::Fail, 1});
        return;
    }
    // Used up as soon as the show is asked for, even if its scripted outcome is a failure.
    readyUnits_.erase(ready);
    ShowOutcome outcome = defaultShow_;
    if (!scriptedShows_.empty()) {
        outcome = scriptedShows_.front();
        scriptedShows_.pop_front();
    }
    shows_.push_back(PendingShow{unit, std::move(callbacks), outcome, showFrames_});
}

void LocalAdService::Tick() {
    // Read before the countdown, so only the step from 1 to 0 reports, and later ticks at zero
    // stay quiet.
    const bool initEnds = initFramesLeft_ == 1;
    if (initFramesLeft_ > 0) --initFramesLeft_;
    if (initEnds) {
        // Copied so that a callback may call Initialize again, which overwrites the member.
        const AdInitCallbacks callbacks = initCallbacks_;
        initialized_ = !initFails_;
        if (initialized_ && callbacks.completed) callbacks.completed();
        if (!initialized_ && callbacks.failed) callbacks.failed("initialisation refused (scripted)");
    }
    // Finished loads leave the list before any callback runs: a failure callback often asks again at once.
    std::vector<PendingLoad> finished;
    for (auto it = loads_.begin(); it != loads_.end();) {
        // With the default of 3 the count goes 2, 1, 0, and the load finishes on the third Tick
        // after the request.
        if (--it->framesLeft <= 0) {
            finished.push_back(std::move(*it));
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& load : finished)
        FinishLoad(load);
    AdvanceShow();
}

// Scripted outcomes are taken as loads finish, not as they are requested, so a change of load
// frames between requests can change which load gets which outcome.
void LocalAdService::FinishLoad(const PendingLoad& load) {
    LoadOutcome outcome = defaultLoad_;
    if (!scriptedLoads_.empty()) {
        outcome = scriptedLoads_.front();
        scriptedLoads_.pop_front();
    }
    if (outcome == LoadOutcome::Fail) {
        if (load.callbacks.failed) load.callbacks.failed(load.unit, "no ad available (scripted)");
        return;
    }
    // A unit is listed once at most: two loads of the same unit still allow a single show.
    if (std::find(readyUnits_.begin(), readyUnits_.end(), load.unit) == readyUnits_.end())
        readyUnits_.push_back(load.unit);
    if (load.callbacks.loaded) load.callbacks.loaded(load.unit);
}

// Only the front show advances, so views never overlap. The Tick that starts a show doesn't count
// down: with 45 show frames it starts on one Tick and ends on the 45th after that.
void LocalAdService::AdvanceShow() {
    if (shows_.empty()) return;
    PendingShow& show = shows_.front();
    if (show.outcome == ShowOutcome::Fail) {
        PendingShow failed = std::move(show);
        shows_.pop_front();
        if (failed.callbacks.failed) failed.callbacks.failed(failed.unit, "the ad is not ready or could not show");
        return;
    }
    if (!show.started) {
        show.started = true;
        const auto started = show.callbacks.started;
        const std::string unit = show.unit;
        if (started) started(unit);
        return;
    }
    if (--show.framesLeft > 0) return;
    // Taken off the queue before the callbacks run, so they find ShowingUnit() empty and may ask
    // for another show.
    PendingShow done = std::move(show);
    shows_.pop_front();
    if (done.outcome == ShowOutcome::ClickThenComplete && done.callbacks.clicked) done.callbacks.clicked(done.unit);
    // A click doesn't change the ending: ClickThenComplete reports Completed after the clicked
    // callback.
    const AdCompletion completion = done.outcome == ShowOutcome::Skip ? AdCompletion::Skipped : AdCompletion::Completed;
    if (done.callbacks.completed) done.callbacks.completed(done.unit, completion);
}

std::string LocalAdService::ShowingUnit() const {
    if (shows_.empty() || !shows_.front().started) return {};
    return shows_.front().unit;
}

void LocalAdService::ScriptLoads(std::vector<LoadOutcome> outcomes) {
    scriptedLoads_.insert(scriptedLoads_.end(), outcomes.begin(), outcomes.end());
}

void LocalAdService::ScriptShows(std::vector<ShowOutcome> outcomes) {
    scriptedShows_.insert(scriptedShows_.end(), outcomes.begin(), outcomes.end());
}

void LocalAdService::SetDefaults(LoadOutcome load, ShowOutcome show) {
    defaultLoad_ = load;
    defaultShow_ = show;
}

bool LocalAdService::IsReady(const std::string& unit) const {
    return std::find(readyUnits_.begin(), readyUnits_.end(), unit) != readyUnits_.end();
}

}  // namespace engine
