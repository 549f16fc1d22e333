/*
 * Each frame the hero gets a fresh input record and its facing along x is noted; the rest answers
 * questions about btnTimeDict, which keeps one time per button name, the latest. A combination of
 * several buttons needs strictly rising times and a recent enough pair, and a match erases the
 * times it used so that one press cannot serve twice. Break, Repel and Cut put the facing side
 * into their sequences, so they follow the forwardX of the latest Update that found a hero.
 */
#include "actors/controllers/QuorvelPlayer.h"

#include <cmath>

#include "actors/controllers/NewCharacterController.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

namespace {

// With this turn of the camera a forward move axis points along +x.
constexpr float kCameraYaw = 90.0f;

}  // namespace

void QuorvelPlayer::Update() {
    NewCharacterController* hero = Character.get();
    if (!hero) return;
    // Rounding absorbs float noise so that Side can compare with exactly 1: 0.98 becomes 1, while
    // 0.3 becomes 0.
    forwardX = std::nearbyint(hero->transform().forward().x);
    MyControllerMono::PlayerCharacterInputs inputs;
    inputs.CameraRotation = engine::EulerToQuat(glm::vec3(0, kCameraYaw, 0));
    hero->SetInputs(inputs);
}

// A false flag leaves the older time standing; a repeated press overwrites it.
void QuorvelPlayer::AddBtnTime(bool flag, const std::string& btnName) {
    if (flag) btnTimeDict.insert_or_assign(btnName, engine::Time::time());
}

// The limit is inclusive and nothing is erased. With a press at 10.0 and a limit of 0.3, asking at
// 10.25 gives true and at 10.5 false; an unknown button gives false.
bool QuorvelPlayer::PressedWithin(const std::string& btnName, float expireIn) const {
    const auto found = btnTimeDict.find(btnName);
    return found != btnTimeDict.end() && engine::Time::time() - found->second <= expireIn;
}

bool QuorvelPlayer::DownUpInterval(const std::string& btnName, float expireIn) {
    if (!btnTimeDict.contains(btnName)) return true;
    // A stale press is kept, so the answer stays false for this limit until a newer press is
    // recorded.
    if (!PressedWithin(btnName, expireIn)) return false;
    btnTimeDict.erase(btnName);
    return true;
}

bool QuorvelPlayer::Combine(const std::string& btnName, float expireIn) {
    if (!PressedWithin(btnName, expireIn)) return false;
    btnTimeDict.erase(btnName);
    return true;
}

bool QuorvelPlayer::Combine(const std::string& firstBtnName, const std::string& secondBtnName, float expireIn) {
    const auto first = btnTimeDict.find(firstBtnName);
    const auto second = btnTimeDict.find(secondBtnName);
    // Equal times do not count as an order, so naming one button twice can never match. Nothing is
    // erased until both presses pass.
    if (first == btnTimeDict.end() || second == btnTimeDict.end() || !(first->second < second->second)) return false;
    if (!PressedWithin(firstBtnName, expireIn) || !PressedWithin(secondBtnName, expireIn)) return false;
    btnTimeDict.erase(firstBtnName);
    btnTimeDict.erase(secondBtnName);
    return true;
}

bool QuorvelPlayer::Combine(float expireIn, const std::vector<std::string>& bnNameArray) {
    if (bnNameArray.size() < 2) return false;
    for (std::size_t i = 0; i + 1 < bnNameArray.size(); ++i) {
        const auto first = btnTimeDict.find(bnNameArray[i]);
        const auto second = btnTimeDict.find(bnNameArray[i + 1]);
        if (first == btnTimeDict.end() || second == btnTimeDict.end() || !(first->second < second->second)) {
            return false;
        }
        // A pair in order but stale sends the loop on to the next one, while a missing or
        // unordered pair ends it. With a limit of 0.3 at time 1.7 and presses at 1.0, 1.5 and 1.6,
        // the first pair is too old and the second matches; only that pair is erased.
        if (PressedWithin(bnNameArray[i], expireIn) && PressedWithin(bnNameArray[i + 1], expireIn)) {
            btnTimeDict.erase(bnNameArray[i]);
            btnTimeDict.erase(bnNameArray[i + 1]);
            return true;
        }
    }
    return false;
}

std::string QuorvelPlayer::Side() const {
    // Every value but 1 counts as left, including the 0 held before the first Update.
    return std::string(forwardX == 1 ? Right : Left);
}

bool QuorvelPlayer::Break(float expireIn) {
    return Combine(expireIn, {Side(), std::string(Up)});
}

bool QuorvelPlayer::Repel(float expireIn) {
    return Combine(expireIn, {Side(), std::string(Down)});
}

bool QuorvelPlayer::Cut(float expireIn) {
    return Combine(expireIn, {std::string(Down), Side(), std::string(Up)});
}
