// How long opening a bundle and building templates take.
#include <benchmark/benchmark.h>

#include "engine/assets/bundle.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace {

// 40 entries of 64 KiB make 2,621,440 bytes (2.5 MiB) of payload in the bundle that BundleOpen
// loads.
constexpr int kEntries = 40;
constexpr std::size_t kEntryBytes = 64 * 1024;
constexpr int kParts = 24;

class Part : public engine::ComponentBase<Part> {
public:
    float weight = 0.0f;
    glm::vec3 offset{0.0f};
    engine::Handle<engine::Object> anchor;
    // Figure's JSON uses these member names as its field keys, so a renamed member has to change
    // in both places.
    BOOST_DESCRIBE_CLASS(Part, (), (weight, offset, anchor), (), ())
};

void BundleOpen(benchmark::State& state) {
    std::vector<engine::BundleEntry> entries;
    for (int i = 0; i < kEntries; ++i) {
        entries.push_back({"table" + std::to_string(i), "table", std::vector<std::uint8_t>(kEntryBytes, 7)});
    }
    // Written once before the loop, so the time covers loading and not writing.
    const auto bytes = engine::Bundle::Write(entries);
    for (auto _ : state) {
        auto bundle = engine::Bundle::LoadFromMemory(bytes);
        benchmark::DoNotOptimize(bundle);
    }
    // Throughput counts the size of the written bundle, not just the payload of its entries.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BundleOpen);

// A figure of a root and its parts, each part with a component that refers back to the root.
std::shared_ptr<const engine::Template> Figure() {
    std::string children;
    for (int i = 0; i < kParts; ++i) {
        if (i) children += ",";
        // Doubled braces come out of Format as single ones, and {0} is the part's index: i = 2
        // gives "Part2" at [2, 0, 0].
        children += engine::Format(R"({{"name": "Part{0}", "position": [{0}, 0, 0], "components": [{{"type": "Part",
            "fields": {{"weight": 1.5, "offset": [0, 1, 0], "anchor": "."}}}}]}})",
                                   i);
    }
    // These outer pieces are joined without Format, so their braces stand single.
    return engine::Template::ParseText(R"({"name": "Figure", "children": [)" + children + "]}", "Figure");
}

void TemplateBuild(benchmark::State& state) {
    engine::ComponentRegistry registry;
    registry.Register<Part>("Part");
    const auto figure = Figure();
    // Locals go in reverse order, so the world and its objects are gone before the template and
    // the registry.
    engine::World world;
    for (auto _ : state) {
        engine::Object* built = figure->Build(nullptr, &registry);
        benchmark::DoNotOptimize(built);
        // Teardown stays out of the time. The figure is destroyed and the world ticked before the
        // next build, so that figures do not pile up from one iteration to the next.
        state.PauseTiming();
        engine::Destroy(built);
        world.Tick(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(TemplateBuild);

void TemplateInstantiate(benchmark::State& state) {
    engine::ComponentRegistry registry;
    registry.Register<Part>("Part");
    const auto figure = Figure();
    engine::World world;
    // Asked for once here so that the work of making the prototype falls before the loop and the
    // timed part is the copying.
    figure->Prototype(&registry);
    for (auto _ : state) {
        engine::Object* copy = figure->Instantiate(nullptr, &registry);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        engine::Destroy(copy);
        world.Tick(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(TemplateInstantiate);

}  // namespace
