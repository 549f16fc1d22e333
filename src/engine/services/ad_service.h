#pragma once
// The ad network as the game sees it: initialise, load an ad unit, show it, with callbacks for every outcome.
// The desktop build installs LocalAdService, a stand-in that touches no network: loads finish and shows end
// on later frames, a plain placeholder panel stands for the ad, and a script can make loads fail and views be
// skipped. Callbacks never run inside the call that asked for them.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// How a view ended, as the network reports it; only Completed earns a reward.
enum class AdCompletion : int { Completed = 0, Skipped = 1, Unknown = 2 };

struct AdInitCallbacks {
    std::function<void()> completed;
    std::function<void(const std::string& message)> failed;
};

struct AdLoadCallbacks {
    std::function<void(const std::string& unit)> loaded;
    std::function<void(const std::string& unit, const std::string& message)> failed;
};

struct AdShowCallbacks {
    std::function<void(const std::string& unit, const std::string& message)> failed;
    std::function<void(const std::string& unit)> started;
    std::function<void(const std::string& unit)> clicked;
    std::function<void(const std::string& unit, AdCompletion completion)> completed;
};

class AdService {
public:
    virtual ~AdService() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode, AdInitCallbacks callbacks) = 0;
    virtual void Load(const std::string& unit, AdLoadCallbacks callbacks) = 0;
    virtual void Show(const std::string& unit, AdShowCallbacks callbacks) = 0;
    // Advances pending work by one frame.
    virtual void Tick() = 0;
    // The unit whose ad is on screen, or empty.
    virtual std::string ShowingUnit() const = 0;

    // The process's service; a LocalAdService until another is installed.
    static AdService& Current();
    static void Install(std::unique_ptr<AdService> service);
};

class LocalAdService final : public AdService {
public:
    enum class LoadOutcome : int { Succeed = 0, Fail = 1 };
    enum class ShowOutcome : int { Complete = 0, Skip = 1, Fail = 2, ClickThenComplete = 3 };

    static constexpr int kDefaultLoadFrames = 3;
    static constexpr int kDefaultShowFrames = 45;

    bool IsInitialized() const override { return initialized_; }
    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool testMode, AdInitCallbacks callbacks) override;
    void Load(const std::string& unit, AdLoadCallbacks callbacks) override;
    void Show(const std::string& unit, AdShowCallbacks callbacks) override;
    void Tick() override;
    std::string ShowingUnit() const override;

    // Outcomes for the next loads and shows, in order; once used up, the defaults apply.
    void ScriptLoads(std::vector<LoadOutcome> outcomes);
    void ScriptShows(std::vector<ShowOutcome> outcomes);
    void SetDefaults(LoadOutcome load, ShowOutcome show);
    void SetInitializationFails(bool fails) { initFails_ = fails; }
    void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }
    void SetShowFrames(int frames) { showFrames_ = frames < 1 ? 1 : frames; }

    int LoadRequests() const { return loadRequests_; }
    int ShowRequests() const { return showRequests_; }
    bool IsReady(const std::string& unit) const;

private:
    struct PendingLoad {
        std::string unit;
        AdLoadCallbacks callbacks;
        int framesLeft;
    };
    struct PendingShow {
        std::string unit;
        AdShowCallbacks callbacks;
        ShowOutcome outcome;
        int framesLeft;
        bool started = false;
    };

    void FinishLoad(const PendingLoad& load);
    void AdvanceShow();

    bool initialized_ = false;
    bool initFails_ = false;
    int initFramesLeft_ = 0;
    AdInitCallbacks initCallbacks_;
    std::deque<LoadOutcome> scriptedLoads_;
    std::deque<ShowOutcome> scriptedShows_;
    LoadOutcome defaultLoad_ = LoadOutcome::Succeed;
    ShowOutcome defaultShow_ = ShowOutcome::Complete;
    int loadFrames_ = kDefaultLoadFrames;
    int showFrames_ = kDefaultShowFrames;
    std::vector<PendingLoad> loads_;
    std::deque<PendingShow> shows_;
    std::vector<std::string> readyUnits_;
    int loadRequests_ = 0;
    int showRequests_ = 0;
};

}  // namespace engine
