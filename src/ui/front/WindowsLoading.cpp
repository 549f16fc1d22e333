/*
 * Brings the program's assets up behind a loading screen. Start launches one routine that shows
 * the screen, waits for the bundle, mounts it, applies its palette and then decodes four records
 * for the card, player and public data managers. FinishStartUp ends both outcomes: it hides the
 * screen, tells the title only on success, and calls onStartUpDone with the result. Open and Close
 * leave the start-up state alone, so the screen can be shown again later without loading anything
 * twice.
 */
#include "ui/front/WindowsLoading.h"

#include "actors/PublicDataManager.h"
#include "cards/CardManager.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "data/AudioClipData.h"
#include "data/DataManager.h"
#include "data/GameDataCodec.h"
#include "data/HeroConfData.h"
#include "data/PaletteData.h"
#include "data/Tools.h"
#include "data/UseAssetsData.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_loader.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "run/PlayerManager.h"
#include "ui/WindowRules.h"
#include "ui/front/WindowsStart.h"

namespace {

// The record `name` of a bundle, decoded; nothing (logged) when it is missing or unreadable.
template <class Record, class Decode>
std::shared_ptr<const Record> ReadRecord(const engine::Bundle& bundle, const char* name, Decode decode) {
    // Both failures come back as null, so callers test one thing and the log tells a missing
    // record from an unreadable one.
    const engine::BundleEntry* entry = bundle.Find(name);
    if (!entry) {
        engine::Log::Error("The bundle [{0}] holds no record [{1}]", bundle.Source(), name);
        return nullptr;
    }
    std::string error;
    auto record = decode(entry->bytes, &error);
    if (!record) {
        engine::Log::Error("The record [{0}] cannot be read: {1}", name, error);
        return nullptr;
    }
    return std::make_shared<const Record>(std::move(*record));
}

// The list must hold at least one element, which Open checks before each call. The result refers
// into the list itself, so it is good only while that list stays unchanged.
template <class T>
const T& Pick(const std::vector<T>& choices) {
    return choices[static_cast<std::size_t>(Tools::Random(static_cast<int>(choices.size())))];
}

}  // namespace

void WindowsLoading::Start() {
    // A repeated Start must not load and mount the bundle again; the flag is set before the
    // routine runs.
    if (started) return;
    started = true;
    StartRoutine(StartUpRoutine());
}

void WindowsLoading::Open() {
    ShowWindow(gameObject(), main.get());
    if (engine::ui::Text* label = loading.get()) label->SetText(TextName(LoadingTextId, UiTextType::Words));
    if (engine::ui::Image* picture = image.get(); picture && !sprites.empty()) {
        CardConf conf;
        CardManager::GetMapEventConfData(Pick(sprites), ImageType::UI, conf);
        const engine::ImageRef texture = conf.sprite.empty() ? nullptr : engine::PictureRef{conf.sprite}.Get();
        // Set even when null, so a picture from an earlier showing does not stay behind.
        picture->SetSprite(texture ? std::make_shared<engine::Sprite>(engine::Sprite{texture}) : nullptr);
        // Before the card-art table has arrived (the first showing, at start-up) the slate behind shows instead.
        picture->gameObject().SetActive(texture != nullptr);
    }
    if (engine::ui::Text* line = tip.get(); line && !tipIds.empty()) {
        const std::string text = engine::Format("{0} : {1}", TextName(TipTextId, UiTextType::Words),
                                                TextDesc(Pick(tipIds), UiTextType::Tips));
        line->SetText(SkillDescOverwriteUnit::GetYellowText(text));
    }
}

void WindowsLoading::Close() {
    HideWindow(gameObject(), false);
}

engine::Routine WindowsLoading::StartUpRoutine() {
    Open();
    const auto request = engine::BundleLoader::Main().LoadAsync(engine::Paths::StreamingAddress(GameAssetsBundle));
    while (!request->isDone)
        co_await engine::NextFrame();
    // One more frame passes even when the request was done at once, so mounting and decoding never
    // run in the same step as Open.
    co_await engine::NextFrame();
    const std::shared_ptr<engine::Bundle> bundle = request->bundle;
    if (!bundle) engine::Log::Error("The start-up assets cannot be loaded: {0}", request->error);
    if (bundle) MountWithPalette(bundle);
    // Only the four records decide success; a missing or unreadable palette does not fail the
    // start-up.
    const bool ok = bundle && HandOverRecords(*bundle);
    FinishStartUp(ok);
}

// The bundle's pictures, templates and sounds become reachable by name, and its palette paints the figures.
void WindowsLoading::MountWithPalette(const std::shared_ptr<engine::Bundle>& bundle) {
    engine::Assets::Mount(bundle);
    // The palette is optional: looking first keeps a bundle without one from being logged as an
    // error by ReadRecord.
    if (!bundle->Find(game_data::kPaletteDataName)) return;
    const auto palette = ReadRecord<PaletteData>(*bundle, game_data::kPaletteDataName, game_data::DecodePaletteData);
    if (palette) palette->ApplyTo(gameObject().world());
}

void WindowsLoading::FinishStartUp(bool ok) {
    // Set before the title and the callback are told, so either can already ask Loaded() and get
    // the final answer.
    loaded = ok;
    Close();
    if (ok) {
        if (WindowsStart* title = WindowsStart::Instance) title->OnStartUpLoaded();
    }
    // Called through a local copy, so the callback may replace or clear onStartUpDone without
    // destroying the function that is running.
    if (auto done = onStartUpDone) done(ok);
}

bool WindowsLoading::HandOverRecords(const engine::Bundle& bundle) {
    const auto heroes = ReadRecord<HeroConfData>(bundle, game_data::kHeroDataName, game_data::DecodeHeroConfData);
    const auto pictures =
        ReadRecord<OccupationConfData>(bundle, game_data::kCardInfoDataName, game_data::DecodeOccupationConfData);
    const auto effects =
        ReadRecord<ItemUseAssetsData>(bundle, game_data::kItemUseAssetsDataName, game_data::DecodeItemUseAssetsData);
    const auto sounds =
        ReadRecord<AudioClipData>(bundle, game_data::kAudioClipDataName, game_data::DecodeAudioClipData);
    // Tested only after all four reads, so one run logs each bad record, and nothing is handed
    // over unless the whole set is good.
    if (!heroes || !pictures || !effects || !sounds) return false;
    heroConfData = heroes;
    if (PlayerManager* run = PlayerManager::Instance) run->SetSelectCharacters(heroes->selectCharacters);
    CardManager::SetCardConfData(*pictures);
    if (PublicDataManager* registry = PublicDataManager::Instance) {
        registry->itemUseAssetsData = effects;
        registry->audioClipData = sounds;
    }
    return true;
}
