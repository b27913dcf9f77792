/*
 * Checks unstorablePathMessage, which gives no message for a path code page 932 can hold and
 * otherwise one that quotes the path and its first character missing there.
 */
#include "resource_library/storable_path.h"

#include <gtest/gtest.h>

namespace {

TEST(StorablePath, PathCodePage932HoldsIsKept)
{
    EXPECT_FALSE(unstorablePathMessage(QStringLiteral("/home/運転士/サウンド/①チャイム～.wav")));
}

TEST(StorablePath, PathWithACharacterCodePage932LacksIsRefusedNamingIt)
{
    const std::optional<QString> message = unstorablePathMessage(QStringLiteral("/home/한글/a.wav"));
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->contains(QStringLiteral("'한' (U+D55C)"))) << message->toStdString();
    EXPECT_TRUE(message->contains(QStringLiteral("/home/한글/a.wav")));
}

} // namespace
