// A picture file is written whole or not at all: a write that fails part
// way leaves an earlier file exactly as it was, or no file where there was
// none, and says why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "shell/picture/WholeFile.h"
#include "tests/FullDisk.h"

namespace roulettes::testing {
namespace {

const std::string kPicture(20000, 'p');

TEST(WholeFile, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
  TemporaryFolder folder;
  const auto file = folder / "x.png";
  EXPECT_EQ(WriteWhole(file, "first"), "");
  EXPECT_EQ(Contents(file), "first");
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(WriteWhole(file, kPicture), "");
  EXPECT_EQ(Contents(file), kPicture);
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"x.png"});
}

TEST(WholeFile, AWriteThatFailsPartWayLeavesWhatWasThere) {
  for (const bool earlier : {true, false}) {
    TemporaryFolder folder;
    const auto file = folder / "x.png";
    if (earlier) Put(file, "the earlier picture");
    std::string why;
    {
      FullDisk disk(4096);
      why = WriteWhole(file, kPicture);
    }
    EXPECT_EQ(why, "File too large") << earlier;
    if (earlier) {
      EXPECT_EQ(Contents(file), "the earlier picture");
      EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"x.png"});
    } else {
      EXPECT_TRUE(FilesIn(folder.Path()).empty());
    }
  }
}

TEST(WholeFile, ALinkIsFollowedAndStays) {
  TemporaryFolder folder;
  Put(folder / "target.png", "old");
  std::filesystem::create_symlink(folder / "target.png", folder / "link.png");
  EXPECT_EQ(WriteWhole(folder / "link.png", "new"), "");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.png"));
  EXPECT_EQ(Contents(folder / "target.png"), "new");
}

TEST(WholeFile, WhatCannotBeWrittenSaysWhy) {
  TemporaryFolder folder;
  struct Case {
    std::string path, why;
  };
  const Case cases[] = {
      {(folder / "no" / "x.png").string(), "No such file or directory"},
      {folder.Path().string(), "Is a directory"},
      {"/dev/full", "No space left on device"},  // a device is written into, never replaced
  };
  for (const Case& c : cases) EXPECT_EQ(WriteWhole(c.path, kPicture), c.why) << c.path;
  struct stat device {};
  ASSERT_EQ(stat("/dev/full", &device), 0);
  EXPECT_TRUE(S_ISCHR(device.st_mode));
  EXPECT_TRUE(FilesIn(folder.Path()).empty());
  EXPECT_EQ(WriteWhole("/dev/null", kPicture), "");
}

}  // namespace
}  // namespace roulettes::testing
