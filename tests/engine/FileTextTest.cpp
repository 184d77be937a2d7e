// Reading a whole file in one piece.
#include <gtest/gtest.h>

#include <string>

#include "engine/FileText.h"
#include "support/TempDir.h"

TEST(FileText, ReadsEveryByteOrNothing) {
    TempDir dir;
    const std::string binary("a\0b\r\nc\xff", 7);
    dir.write("data.bin", binary);
    dir.write("empty.txt", "");

    EXPECT_EQ(engine::readFileText(dir.str() + "/data.bin"), binary);
    EXPECT_EQ(engine::readFileText(dir.str() + "/empty.txt"), std::string());
    EXPECT_EQ(engine::readFileText(dir.str() + "/missing.txt"), std::nullopt);
    // A folder opens on Linux but cannot be read: that is no empty file.
    EXPECT_EQ(engine::readFileText(dir.str()), std::nullopt);
}
