// Start-up of the data store on full-sized tables: unscramble the bundle, open it, decode the three assets and
// file every row.
#include <benchmark/benchmark.h>

#include "data/DataManager.h"
#include "support/DataFixtures.h"
#include "tools/pack/lib/Packer.h"

namespace {

// 250 rows in each of the 40 tables (10,000 rows) and the texts of eight languages.
struct FullSizedData {
    FullSizedData() {
        const GoableData tables = fixtures::FilledTables(250);
        LanguageData texts;
        for (int language = 0; language < 8; ++language) {
            Languages entry;
            entry.type = static_cast<LanguageType>(language);
            for (int id = 1; id <= 1500; ++id) {
                TextInfo text("A name of some length",
                              "A description of a card, a relic or an event, as long as most.");
                text.Id = id;
                text.Type = id % 12;
                entry.textInfos.push_back(text);
                if (id <= 600)
                    entry.skillInfos.push_back({id, 1 + id % 2, "Skill", "Deal 6 damage to an enemy.", false});
            }
            texts.languages.push_back(entry);
        }
        bundle = pack::GameDataBundle(tables, texts, fixtures::SmallLevels());
    }
    std::vector<std::uint8_t> bundle;
};

void BM_DataStoreStartUp(benchmark::State& state) {
    static const FullSizedData data;
    for (auto _ : state) {
        DataManager store;
        DataSources sources;
        sources.scrambledBundle = data.bundle;
        const bool started = store.StartUp(std::move(sources));
        benchmark::DoNotOptimize(started);
    }
    state.counters["bundle_bytes"] = static_cast<double>(data.bundle.size());
}
BENCHMARK(BM_DataStoreStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
