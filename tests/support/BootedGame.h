#pragma once
// One start of the packed game on a fresh save folder, laid out for one screen in one language: the tests that
// tap through the real game as a person would, and save what the screen shows when LANTERNS_SHOTS names a folder.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/assets/asset_catalog.h"
#include "engine/canvas/canvas.h"
#include "engine/core/format.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/platform/window.h"
#include "engine/render/presenter.h"
#include "engine/temp_folder.h"
#include "playtest/Playtest.h"
#include "playtest/Session.h"
#include "playtest/Touch.h"
#include "run/PlayerManager.h"
#include "run/windows/WindowsGaming.h"
#include "support/BootingTest.h"
#include "ui/front/WindowsStart.h"

class BootedGame {
public:
    // Frames the boot may take to reach the title.
    static constexpr int kBootFrames = 300;
    // Game seconds with nothing moving after which the player gives up; these tests never come near it.
    static constexpr float kStuckSeconds = 600.0f;

    explicit BootedGame(const Look& look) : look_(look), player_(report_, kStuckSeconds) {
        engine::Paths::SetPersistentDataPath(saves_.path().string());
        engine::Settings::UseFile(saves_ / "settings.json");
        if (const char* folder = std::getenv("LANTERNS_SHOTS")) OpenPictures(folder);
        BootOptions options;
        options.language = look.language;
        session_.Start(Size(), options);
        player_.SetWorld(session_.world.get());
    }
    ~BootedGame() {
        presenter_.reset();
        session_.boot.reset();
        session_.world.reset();
        engine::Assets::UnmountAll();
        engine::Settings::UseFile({});
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    glm::vec2 Size() const { return {static_cast<float>(look_.width), static_cast<float>(look_.height)}; }
    bool AtTitle() const { return !session_.boot->Failed() && Shown(WindowsStart::Instance); }
    playtest::Player& player() { return player_; }
    engine::World& world() { return *session_.world; }
    RunReport& report() { return report_; }
    void Wait(float seconds) { player_.Wait(seconds); }

    // Taps the frontmost control of that name in that window; false when the player cannot reach one.
    bool Tap(const std::string& window, const std::string& name) {
        return TapWhere(window, [&name](const std::string& control) { return control == name; });
    }
    // Taps the frontmost control of that window whose name starts so; false when there is none.
    bool TapFirst(const std::string& window, const std::string& prefix) {
        return TapWhere(window, [&prefix](const std::string& control) { return control.rfind(prefix, 0) == 0; });
    }

    // The interface lays itself out when it is touched or drawn; where things stand is read before either.
    static void LayOut() {
        for (engine::ui::Canvas* canvas : engine::ui::CanvasSystem::Current().ScreenCanvases())
            canvas->UpdateLayout();
    }

    // Saves the screen as "<what>_<look>.png" when pictures are asked for.
    void SavePicture(const std::string& what) {
        if (!presenter_) return;
        LayOut();
        presenter_->Draw(*session_.world);
        presenter_->SaveFrame((folder_ / engine::Format("{0}_{1}.png", what, look_.name)).string());
    }

protected:
    // Runs the boot until the title shows, calling `eachFrame` after every frame of it, then lets the title settle.
    void BootToTitle(const std::function<void()>& eachFrame = {}) {
        for (int frame = 0; frame < kBootFrames && !Shown(WindowsStart::Instance); ++frame) {
            session_.boot->Update();
            session_.world->Tick(playtest::kFrameSeconds);
            if (eachFrame) eachFrame();
        }
        Wait(3.0f);
    }

    // From the run map a new journey just opened, into the map's first battle as its button starts it; the
    // battle's way, or null when the map shows none.
    std::shared_ptr<GameWay> StartTheMapsFirstBattle() {
        Wait(1.0f);
        const auto& ways = PlayerManager::Instance->sceneInfo.gameWays;
        const auto battle =
            std::find_if(ways.begin(), ways.end(), [](const auto& way) { return way->type == WayType::Battle; });
        if (battle == ways.end() || !WindowsGaming::Instance) return nullptr;
        WindowsGaming::Instance->Close();
        PlayerManager::Instance->StartBattle(*battle);
        return *battle;
    }

private:
    template <class Matches>
    bool TapWhere(const std::string& window, const Matches& matches) {
        LayOut();
        for (const playtest::Tappable& control : playtest::Screen::Controls()) {
            if (control.window == window && matches(control.name)) {
                player_.Tap(control.screen);
                return true;
            }
        }
        return false;
    }

    void OpenPictures(const std::filesystem::path& folder) {
        folder_ = folder;
        std::filesystem::create_directories(folder_);
        engine::WindowOptions options;
        options.size = {look_.width, look_.height};
        options.offscreen = true;
        options.vsync = false;
        std::string error;
        presenter_ = engine::Presenter::Open(options, error);
        EXPECT_TRUE(presenter_) << "no pictures: " << error;
    }

    Look look_;
    engine::testing::TempFolder saves_;
    RunReport report_;
    playtest::Player player_;
    playtest::Session session_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Presenter> presenter_;
};
