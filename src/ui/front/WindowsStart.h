#pragma once
// The title: new game, continue, collection, settings, help, exit and the store page. It is the hub the front
// end returns to; its buttons click, and Load is enabled only while a saved run exists.
#include <memory>
#include <string_view>

#include <boost/describe/class.hpp>

#include "data/LanguageData.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "engine/world/singleton.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

struct SceneLoadOperation;

class WindowsStart : public engine::SingletonComponent<WindowsStart> {
public:
    static constexpr int NewGameTextId = 201;
    static constexpr int LoadTextId = 202;
    static constexpr int WikiTextId = 203;
    static constexpr int SettingTextId = 204;
    static constexpr int ExitTextId = 205;
    static constexpr int GameNameTextId = 206;
    static constexpr int WishListTextId = 157;
    static constexpr int HelpUsTextId = 140;
    static constexpr const char* FirstScene = "Scene1";
    // The stored setting that holds the store page's address; empty (no page) by default.
    static constexpr std::string_view StorePageSetting = "StorePageAddress";

    engine::Handle<engine::ui::Text> newGame;
    engine::Handle<engine::ui::Text> load;
    engine::Handle<engine::ui::Text> wiki;
    engine::Handle<engine::ui::Text> setting;
    engine::Handle<engine::ui::Text> exit;
    engine::Handle<engine::ui::Text> gameName;
    engine::Handle<engine::ui::Text> helpUs;
    engine::Handle<engine::ui::Text> wishList;
    engine::Handle<engine::ui::Button> loadButton;
    engine::Handle<engine::Object> wishListTrans;
    BOOST_DESCRIBE_CLASS(WindowsStart, (),
                         (newGame, load, wiki, setting, exit, gameName, helpUs, wishList, loadButton, wishListTrans),
                         (), ())

    void Awake() override;
    void Start() override;

    void Open();
    void SetLanguage();

    void NewGame();
    // The first level's scene is ready: the loading screen goes and team selection opens.
    void SceneLoad(const SceneLoadOperation* ao);
    void Load();
    void Wiki();
    void Setting();
    void Help();
    void Exit();
    void AddWishList();

    // The loading routine has handed the sound table over: the title's music is asked for again, since the
    // first request came before there was anything to play.
    void OnStartUpLoaded();

    // Whether a saved run exists.
    static bool HasSavedRun();

private:
    void FillTexts();
    void UpdateLoadButton();
    engine::Routine LoadAfterFrame();

    std::shared_ptr<ILanguageLocalization> languageLink;
};
