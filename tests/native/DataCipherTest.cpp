/*
 * Tests the native cipher through its C interface: round trips, damaged data, a wrong key and bad
 * arguments. The key is state inside the library, so the fixture sets it before each test and
 * clears it afterwards. The helpers copy each result out and give the library's buffer back
 * through qvDataFree. The count argument has two meanings: the length on success, the error code
 * when the result is null.
 */
#include "native/DataCipher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Freed {
    void operator()(unsigned char* p) const { qvDataFree(p); }
};
using Buffer = std::unique_ptr<unsigned char, Freed>;

std::vector<unsigned char> encrypt(const std::string& plain) {
    int count = 0;
    Buffer out(qvDataEncrypt(static_cast<int>(plain.size()),
                             reinterpret_cast<const unsigned char*>(plain.data()), &count));
    EXPECT_NE(out, nullptr);
    return out ? std::vector<unsigned char>(out.get(), out.get() + count) : std::vector<unsigned char>{};
}

// The plain text, or the error code.
std::pair<std::string, int> decrypt(const std::vector<unsigned char>& data) {
    int count = 0;
    Buffer out(qvDataDecrypt(data.data(), static_cast<int>(data.size()), &count));
    if (!out) return {{}, count};
    return {std::string(reinterpret_cast<char*>(out.get()), static_cast<std::size_t>(count)), 0};
}

class DataCipherTest : public ::testing::Test {
protected:
    // The length, 14, leaves out the terminating null. A fatal failure here keeps the test body
    // from running without a key.
    void SetUp() override { ASSERT_EQ(qvDataSetKey("setting-secret", 14), 0); }
    void TearDown() override { qvDataClearKey(); }
};

TEST_F(DataCipherTest, WhatOneEntryPointScramblesTheOtherRestores) {
    for (const std::string& plain :
         {std::string(), std::string("a"), std::string("{\"conf\":1}"), std::string(5000, '\0')}) {
        // Empty text must still give a buffer, as null means failure. The 5000 zero bytes show
        // that the length, not a null byte, ends the data.
        const auto scrambled = encrypt(plain);
        EXPECT_EQ(decrypt(scrambled), std::make_pair(plain, 0));
    }
    // A fresh nonce each time: the same text never scrambles alike.
    EXPECT_NE(encrypt("same"), encrypt("same"));
}

TEST_F(DataCipherTest, ChangedOrCutBytesFailAsAWhole) {
    const auto good = encrypt("the saved account");
    for (std::size_t i = 0; i < good.size(); ++i) {
        auto bad = good;
        // One flipped bit at every position in turn shows that no byte of the output goes
        // unchecked.
        bad[i] ^= 0x01;
        EXPECT_EQ(decrypt(bad).second, QV_DATA_CORRUPT) << "byte " << i;
    }
    // Empty input counts as corrupt data, not as a bad argument.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, good.size() - 1}) {
        const std::vector<unsigned char> shorter(good.begin(), good.begin() + static_cast<long>(cut));
        EXPECT_EQ(decrypt(shorter).second, QV_DATA_CORRUPT) << "cut at " << cut;
    }
    const std::string plainFile = "{\"not\":\"scrambled at all, but long enough to pass a size check\"}";
    EXPECT_EQ(decrypt({plainFile.begin(), plainFile.end()}).second, QV_DATA_CORRUPT);
}

TEST_F(DataCipherTest, AnotherKeyCannotRead) {
    const auto scrambled = encrypt("secret");
    ASSERT_EQ(qvDataSetKey("another-secret", 14), 0);
    EXPECT_EQ(decrypt(scrambled).second, QV_DATA_CORRUPT);
}

TEST_F(DataCipherTest, KeyAndArgumentsAreChecked) {
    int count = 0;
    EXPECT_EQ(qvDataSetKey("", 0), QV_DATA_BAD_INPUT);
    EXPECT_EQ(qvDataEncrypt(-1, nullptr, &count), nullptr);
    EXPECT_EQ(count, QV_DATA_BAD_INPUT);
    EXPECT_EQ(qvDataDecrypt(nullptr, 10, &count), nullptr);
    EXPECT_EQ(count, QV_DATA_BAD_INPUT);
    // This succeeds only if the refused empty key left the earlier one in force. It runs before
    // the key is cleared, so the last check fails for want of a key alone.
    const auto scrambled = encrypt("x");
    qvDataClearKey();
    EXPECT_EQ(qvDataEncrypt(1, reinterpret_cast<const unsigned char*>("x"), &count), nullptr);
    EXPECT_EQ(count, QV_DATA_NO_KEY);
    EXPECT_EQ(decrypt(scrambled).second, QV_DATA_NO_KEY);
}

}  // namespace
