#pragma once
// The loading screen: a picture and a tip while a scene or the start-up assets load. Once per program run,
// when it first starts, it loads the asset bundle of heroes, card pictures, effects and sounds and hands each
// record to its manager, then hides and tells the title.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "engine/world/singleton.h"

namespace engine {
class Bundle;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

struct HeroConfData;

class WindowsLoading : public engine::SingletonComponent<WindowsLoading> {
public:
    static constexpr int LoadingTextId = 149;
    static constexpr int TipTextId = 133;
    static constexpr const char* GameAssetsBundle = "gameassets";

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Image> image;
    // The pictures to choose from, by their interface picture ids; a picture not yet loaded leaves the slate.
    std::vector<int> sprites;
    engine::Handle<engine::ui::Text> tip;
    std::vector<int> tipIds;
    engine::Handle<engine::ui::Text> loading;
    BOOST_DESCRIBE_CLASS(WindowsLoading, (), (main, image, tip, tipIds, loading), (), ())

    // The hero roster as the bundle gives it, kept for the run to build its hero objects from.
    std::shared_ptr<const HeroConfData> heroConfData;

    void Start() override;

    void Open();
    void Close();

    // Reads the four start-up records of the bundle in their fixed order and hands each to its manager; false
    // (logged, nothing handed over) when one is missing or unreadable.
    bool HandOverRecords(const engine::Bundle& bundle);
    // True once the start-up records were handed over.
    bool Loaded() const { return loaded; }
    // Told once the start-up records are handed over and the screen has hidden; an unreadable bundle tells it
    // too, with false, for the program to stop in order.
    std::function<void(bool loaded)> onStartUpDone;

private:
    engine::Routine StartUpRoutine();
    void MountWithPalette(const std::shared_ptr<engine::Bundle>& bundle);
    void FinishStartUp(bool ok);

    bool started = false;
    bool loaded = false;
};
