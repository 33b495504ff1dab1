/*
 * Checks how Record stores its data through a Files backend, on headless files in memory and on a
 * real temporary folder. Each check reads back through a second Record built on the same files, so
 * it sees what reached storage and not what the first one still holds.
 */
#include "platform/storage.h"

#include <gmock/gmock.h>

#include "platform/headless/headless_device.h"
#include "platform/temporary_folder.h"

namespace {

using namespace platform;

/// Fails at one step of a flush. A failing write leaves half its bytes behind.
struct FailingFiles : headless::MemoryFiles {
    std::string failing;

    // The halved bytes really land in memory: a 10-byte text leaves 5 under that name, as a torn
    // write would.
    bool write(const std::string& name, const std::string& bytes) override {
        MemoryFiles::write(name, failing == "write" ? bytes.substr(0, bytes.size() / 2) : bytes);
        return failing != "write";
    }
    bool sync(const std::string&) override { return failing != "sync"; }
    bool rename(const std::string& from, const std::string& to) override {
        return failing != "rename" && MemoryFiles::rename(from, to);
    }
};

TEST(Record, OldRecordSurvivesAFailureAtEachStepOfAFlush) {
    for (const char* step : {"write", "sync", "rename"}) {
        FailingFiles files;
        Record record(files, "game");
        record.data["score"] = 7;
        ASSERT_TRUE(record.flush());
        // Set only after the first flush, so that a good record with score 7 exists to be lost.
        files.failing = step;
        record.data["score"] = 14;
        EXPECT_FALSE(record.flush()) << step;
        EXPECT_EQ(Record(files, "game").data["score"], 7) << step;
        // One entry means that the failed flush left no second file beside the record.
        EXPECT_EQ(files.contents.size(), 1U) << step;
    }
}

TEST(Record, OnDiskOnlyAFlushOrAClearReachesStorageAndKeysKeepTheirOrder) {
    const TemporaryFolder folder;
    DiskFiles files(folder.path() / "not yet made");
    Record record(files, "game");
    record.data["z"] = 1;
    record.data["a"] = {2, 3};
    EXPECT_EQ(Record(files, "game").size(), 0U);
    ASSERT_TRUE(record.flush());
    EXPECT_EQ(Record(files, "game").data.dump(), R"({"z":1,"a":[2,3]})");
    record.clear();
    EXPECT_EQ(Record(files, "game").size(), 0U);
}

TEST(Record, UnreadableFileCountsAsEmptyAndIsKeptAside) {
    // In turn: cut off, valid but not an object, empty, and a number too large for a double.
    for (const char* bytes : {"{\"score\": 1", "[1]", "", "{\"score\": 1e999}"}) {
        const TemporaryFolder folder;
        DiskFiles files(folder.path());
        files.write("game.json", bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Record(files, "game").size(), 0U);
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
        EXPECT_FALSE(files.exists("game.json"));
        EXPECT_EQ(file_size(folder.path() / "game.json.unreadable"), std::strlen(bytes));
    }
}

}  // namespace
