#pragma once
// The fixture of tests that boot the packed game: the component types are registered once for the whole test
// program, and the persistent data folder that a boot points at the test's own saves is put back afterwards.
#include <gtest/gtest.h>

#include <string>

#include "app/ComponentTable.h"
#include "engine/platform/paths.h"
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
