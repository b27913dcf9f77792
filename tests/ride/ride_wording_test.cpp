/*
 * Checks the texts a ride speaks, both the built-in ones and those a route's file of key=text
 * lines puts in their place. Parsing replaces only the texts the file names, and the stop's names
 * are filled in when a text is asked for. A faulty file gives no wording at all, only an error.
 */
#include "ride/ride_wording.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Name, reading and English name, in that order.
const RideStop Stop{u"市役所前"_s, u"しやくしょまえ"_s, u"Shiyakusho-mae"_s};

TEST(RideWording, TheRoutesFileReplacesWhatItNames)
{
    QString error;
    // The text mixes a byte order mark, a comment line and both kinds of line end. An empty value
    // silences a text instead of restoring the built-in one, while "next" alone leaves the English
    // of "next" as it was.
    const std::optional<RideWording> wording = RideWording::parse(
        "\xEF\xBB\xBF# the route's own\r\nnext=次は {name}（{reading}）\r\napproaching.en=\r\n"
        "last_stop.en=Terminus: {english}\n",
        &error);
    ASSERT_TRUE(wording) << error.toStdString();
    EXPECT_EQ(wording->japanese(RideWording::Kind::Next, Stop), u"次は 市役所前（しやくしょまえ）"_s);
    EXPECT_EQ(wording->english(RideWording::Kind::Next, Stop), u"The next stop is Shiyakusho-mae."_s);
    EXPECT_EQ(wording->english(RideWording::Kind::Approaching, Stop), QString());
    EXPECT_EQ(wording->english(RideWording::Kind::LastStop, Stop), u"Terminus: Shiyakusho-mae"_s);
    EXPECT_EQ(wording->japanese(RideWording::Kind::StopRequest, Stop), u"次、止まります。"_s);
}

TEST(RideWording, NoEnglishNameNoEnglishLine)
{
    const RideWording wording;
    const RideStop unnamed{u"市役所前"_s, {}, {}};
    EXPECT_EQ(wording.english(RideWording::Kind::Next, unnamed), QString());
    // This sentence names no stop, so it is still said.
    EXPECT_EQ(wording.english(RideWording::Kind::StopRequest, unnamed), u"The bus will stop at the next stop."_s);
}

struct BrokenCase
{
    const char *name;
    QByteArray text;
    QString error;
};

class BrokenWording : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenWording, IsRefusedAtItsLine)
{
    QString error;
    EXPECT_FALSE(RideWording::parse(GetParam().text, &error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenWording,
    ::testing::Values(
        BrokenCase{"UnknownKey", "next=x\nnext.fr=y\n",
                   u"line 2: \"next.fr\" is none of next, approaching, stop_request, last_stop (each also with .en)"_s},
        BrokenCase{"NoEquals", "\n次は\n", u"line 2: \"次は\" is not key=text"_s},
        BrokenCase{"TooLong", "next=" + QByteArray(201, 'x') + "\n",
                   u"line 1: the text is longer than 200 characters"_s},
        BrokenCase{"NotUtf8", "next=\x82\xa0\n", u"the file is not UTF-8"_s}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
