/*
 * Follows bundles from files on disk to the code that uses them. The fixture writes small bundles
 * into a temporary folder that serves as the data path; the tests load them through a
 * BundleLoader, and the later ones mount them in Assets, where PictureRef looks pictures up by
 * name. An asynchronous request is answered by a later Update, so the tests look at the state on
 * both sides of that call. The data path and the mounted bundles are shared by the whole process
 * and have to be reset after a test.
 */
#include "engine/assets/bundle_loader.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

class BundleLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::SetDataPath(folder.path().string());
        WriteBundle("streaming/Scenes/Scene1", {{"Scene1", "scene", {1, 2, 3}}});
        // The picture [red] has no bytes, so it can be found by name but not decoded.
        WriteBundle("streaming/gameassets", {{"HeroData", "record", {4}}, {"red", "picture", {}}});
    }
    void TearDown() override {
        // Without these resets the next test would inherit a path to a deleted folder and the
        // bundles mounted here.
        Paths::SetDataPath("");
        Assets::UnmountAll();
    }
    void WriteBundle(const std::string& name, const std::vector<BundleEntry>& entries) {
        const auto bytes = Bundle::Write(entries);
        folder.Write(name, std::string(bytes.begin(), bytes.end()));
    }

    testing::TempFolder folder;
    BundleLoader loader;
};

TEST_F(BundleLoaderTest, ARequestFinishesOnTheNextUpdateNeverInsideTheCall) {
    std::vector<std::string> finished;
    const auto request =
        loader.LoadAsync(Paths::StreamingAddress("Scenes/Scene1"), [&](const auto& bundle, const std::string& error) {
            // A success records the first entry's name and a failure its message, so one list
            // shows both that the callback ran and what it got.
            finished.push_back(bundle ? bundle->Names().front() : error);
        });
    EXPECT_FALSE(request->isDone);
    EXPECT_TRUE(finished.empty());
    loader.Update();
    EXPECT_TRUE(request->isDone);
    ASSERT_TRUE(request->bundle);
    EXPECT_EQ(finished, std::vector<std::string>{"Scene1"});
    // The request is used up by the first Update; a second one must not call back again.
    loader.Update();
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(BundleLoaderTest, ALoadedBundleIsHandedOverAgain) {
    const auto first = loader.Load(Paths::StreamingAddress("gameassets"));
    ASSERT_TRUE(first);
    std::shared_ptr<Bundle> second;
    loader.LoadAsync(folder / "streaming/gameassets", [&](const auto& bundle, const auto&) { second = bundle; });
    EXPECT_FALSE(second) << "even a loaded bundle arrives on a later frame";
    loader.Update();
    EXPECT_EQ(second, first);
    EXPECT_EQ(loader.Loaded("file://" + folder / "streaming/gameassets"), first);
    loader.Unload(Paths::StreamingAddress("gameassets"));
    // The loader forgets the bundle even though first and second still hold it.
    EXPECT_EQ(loader.Loaded(Paths::StreamingAddress("gameassets")), nullptr);
}

TEST_F(BundleLoaderTest, RequestsMadeByACallbackWaitForTheNextFrame) {
    std::vector<std::string> order;
    loader.LoadAsync(Paths::StreamingAddress("gameassets"), [&](const auto&, const auto&) {
        order.push_back("gameassets");
        // This request is queued while Update is handing out answers. If the same Update served it
        // too, a callback that keeps asking could hold up the frame without end.
        loader.LoadAsync(Paths::StreamingAddress("Scenes/Scene1"),
                         [&](const auto&, const auto&) { order.push_back("Scene1"); });
    });
    loader.Update();
    EXPECT_EQ(order, std::vector<std::string>{"gameassets"});
    EXPECT_TRUE(loader.HasPendingRequests());
    loader.Update();
    EXPECT_EQ(order, (std::vector<std::string>{"gameassets", "Scene1"}));
}

TEST_F(BundleLoaderTest, FailuresArriveAsMessages) {
    folder.Write("streaming/Scenes/Broken", "LNTB but nothing more");
    LogCapture log;
    // Three ways to fail: a file that does not exist, a file that is not a whole bundle, and a
    // name that climbs out of the streaming folder.
    const std::vector<std::string> addresses = {Paths::StreamingAddress("Scenes/Scene9"),
                                                Paths::StreamingAddress("Scenes/Broken"),
                                                Paths::StreamingAddress("../outside")};
    std::vector<std::string> errors;
    for (const auto& address : addresses) {
        loader.LoadAsync(address, [&](const auto& bundle, const std::string& error) {
            EXPECT_EQ(bundle, nullptr);
            errors.push_back(error);
        });
    }
    loader.Update();
    // The answers come in the order of the requests, which is why each index below can be tied to
    // one address.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Scene9"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Broken"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("../outside"), std::string::npos) << errors[2];
    EXPECT_EQ(loader.Loaded(addresses[1]), nullptr);
}

TEST_F(BundleLoaderTest, MountedBundlesAnswerByNameAndType) {
    Assets::Mount(loader.Load(Paths::StreamingAddress("gameassets")));
    // The second mount of the same bundle must not disturb the lookups that follow.
    Assets::Mount(loader.Load(Paths::StreamingAddress("gameassets")));
    ASSERT_NE(Assets::Find("HeroData", "record"), nullptr);
    EXPECT_EQ(Assets::Find("HeroData", "picture"), nullptr);

    LogCapture log;
    const PictureRef red{"red"};
    EXPECT_EQ(red.Get(), nullptr) << "an entry with no bytes is no picture";
    EXPECT_EQ(red.Get(), nullptr);
    const PictureRef missing{"blue"};
    EXPECT_EQ(missing.Get(), nullptr);
    EXPECT_EQ(PictureRef{}.Get(), nullptr);
    // Two lines for four calls: [red] fails twice but is logged once, [blue] adds one, and a
    // reference without a name fails silently.
    EXPECT_EQ(log.Lines().size(), 2u) << "each failing name is reported once";
    EXPECT_TRUE(log.Contains("[red]"));
    EXPECT_TRUE(log.Contains("[blue]"));
}

TEST_F(BundleLoaderTest, AMissingAssetIsFoundOnceItsBundleIsMounted) {
    const std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";
    const std::vector<std::uint8_t> svg(text.begin(), text.end());
    WriteBundle("streaming/art", {{"blue", "picture", svg}});
    LogCapture log;
    // The miss is asked for first, because a remembered miss must not hide the picture once a
    // bundle that has it is mounted.
    EXPECT_EQ(PictureRef{"blue"}.Get(), nullptr);
    Assets::Mount(loader.Load(Paths::StreamingAddress("art")));
    const auto picture = PictureRef{"blue"}.Get();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 4);
    EXPECT_EQ(PictureRef{"blue"}.Get(), picture) << "decoded once";
}

// A long run shows many pictures once: those nobody holds any more must not stay decoded to the end, while a
// picture in use is shared and one let go a moment ago is not decoded again.
TEST_F(BundleLoaderTest, PicturesNobodyHoldsAreReleasedOnceManyOthersWereShown) {
    const std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";
    const std::vector<std::uint8_t> svg(text.begin(), text.end());
    constexpr int kPictures = 200;
    std::vector<BundleEntry> entries;
    for (int i = 0; i < kPictures; ++i)
        entries.push_back({Format("p{0}", i), "picture", svg});
    WriteBundle("streaming/art", entries);
    Assets::Mount(loader.Load(Paths::StreamingAddress("art")));

    const auto held = PictureRef{"held"}.Get();
    EXPECT_EQ(held, nullptr) << "not in the bundle";
    const auto shown = PictureRef{"p0"}.Get();
    ASSERT_TRUE(shown);
    // A weak pointer watches the picture without holding it, so from here on only the engine's own
    // keeping can leave it decoded.
    std::weak_ptr<const Image> letGo = PictureRef{"p1"}.Get();
    ASSERT_FALSE(letGo.expired()) << "a picture just let go stays decoded for a while";
    EXPECT_EQ(PictureRef{"p1"}.Get(), letGo.lock()) << "and is not decoded again";

    std::vector<std::weak_ptr<const Image>> others;
    // Shows the other 198 pictures, p2 to p199, each let go at once. That is enough to push p1
    // out.
    for (int i = 2; i < kPictures; ++i)
        others.push_back(PictureRef{Format("p{0}", i)}.Get());
    EXPECT_TRUE(letGo.expired());
    int alive = 0;
    for (const auto& other : others)
        alive += other.expired() ? 0 : 1;
    // With 200 pictures, fewer than 100 of the 198 shown in the loop may still be decoded.
    EXPECT_LT(alive, kPictures / 2) << "the pictures kept past their use are bounded";
    EXPECT_EQ(PictureRef{"p0"}.Get(), shown) << "a picture in use is shared, never decoded twice";

    const auto again = PictureRef{"p1"}.Get();
    ASSERT_TRUE(again) << "a released picture is decoded again when asked for";
    EXPECT_EQ(again->width, 4);
}

}  // namespace
}  // namespace engine
