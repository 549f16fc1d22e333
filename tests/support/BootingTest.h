#pragma once
// The fixture of tests that boot the packed game: the component types are registered once for the whole test
// program, and the persistent data folder that a boot points at the test's own saves is put back afterwards.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/ComponentTable.h"
#include "engine/platform/paths.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "run/PlayerManager.h"
#include "ui/front/WindowsSelectTeam.h"

template <class Base = ::testing::Test>
class BootingTest : public Base {
protected:
    void SetUp() override {
        static const bool registered = (RegisterComponentTypes(), true);
        (void)registered;
        persistent_ = engine::Paths::PersistentDataPath();
    }
    void TearDown() override { engine::Paths::SetPersistentDataPath(persistent_); }

private:
    std::string persistent_;
};

// Starts a run from the open team window with the first three heroes of the roster, as its Confirm does.
inline void ConfirmFirstThreeHeroes() {
    PlayerManager* run = PlayerManager::Instance;
    run->selects.clear();
    for (const auto& hero : run->selectCharacters) {
        if (run->selects.size() < 3) run->selects.push_back(hero.roleId);
    }
    WindowsSelectTeam::Instance->gameObject().SetActive(false);
    run->NewGame();
}

// One screen and language that a booted test is run at.
struct Look {
    const char* name;
    int language;
    int width;
    int height;

    friend void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }
};

// Whether a window is on screen: it and every object above it are active.
inline bool Shown(const engine::Component* window) {
    return window && window->gameObject().activeInHierarchy();
}
