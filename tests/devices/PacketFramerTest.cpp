/*
 * Checks that PacketFramer cuts a byte stream into packets between a start string and a stop
 * string, keeping or stripping the delimiters, however the stream is split into chunks. Most cases
 * go through expectSameAtEverySplit. It replays one stream at every two-chunk split and then byte
 * by byte, each time on a fresh framer, so whatever the framer carries between feed calls must
 * give identical packets.
 */
#include "devices/PacketFramer.h"

#include <gtest/gtest.h>

using zelor::devices::PacketFramer;

namespace {

// Feeds the chunks in order to one framer and joins the packets each feed returns. A packet
// completed across a chunk boundary therefore appears once, in arrival order.
std::vector<std::string> feedAll(PacketFramer& f, const std::vector<std::string>& chunks)
{
    std::vector<std::string> out;
    for (const auto& c : chunks) {
        auto p = f.feed(c);
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// Every way of splitting the stream in two, and byte by byte, gives the same packets.
void expectSameAtEverySplit(const std::string& start, const std::string& stop, bool include, const std::string& stream,
                            const std::vector<std::string>& expected)
{
    // cut runs from 0 to size inclusive, so an empty first chunk and an empty last chunk are both
    // tried. Each cut uses a new framer, so no partial packet carries over from the previous
    // split.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        PacketFramer f(start, stop, include);
        EXPECT_EQ(feedAll(f, {stream.substr(0, cut), stream.substr(cut)}), expected) << "split at " << cut;
    }
    PacketFramer bytes(start, stop, include);
    std::vector<std::string> single;
    for (char c : stream) single.emplace_back(1, c);
    EXPECT_EQ(feedAll(bytes, single), expected) << "byte by byte";
}

TEST(PacketFramerTest, ScaleFramerKeepsTheDelimitersAndDropsWhatPrecedesTheStart)
{
    const std::string stx = "\x02", cr = "\r";
    expectSameAtEverySplit(stx, cr, true, "lixo\x02 12.345E\r\x02 12.350E\rxx\x02 12",
                           {"\x02 12.345E\r", "\x02 12.350E\r"});
}

TEST(PacketFramerTest, ScannerFramerStripsMultiCharacterDelimiters)
{
    // The stop only counts as the whole ">>\r\n". The lone "\r" in the second packet does not end
    // it, so its inner ">>\r<<" stays in the body.
    expectSameAtEverySplit("<<", ">>\r\n", false, "<<7894321010014>>\r\n<<1001>>\r<<2>>\r\n",
                           {"7894321010014", "1001>>\r<<2"});
}

TEST(PacketFramerTest, WithoutAStartStringThePacketBeginsAtTheFirstCharacterKept)
{
    // Two stops in a row give an empty packet, while the trailing "gh" with no stop is never
    // returned.
    expectSameAtEverySplit("", "\r", false, "abc\rdef\r\rgh", {"abc", "def", ""});
}

TEST(PacketFramerTest, WithoutAStopStringEveryChunkIsAPacket)
{
    PacketFramer f("\x02", "", true);
    EXPECT_EQ(f.feed("1234"), std::vector<std::string>{"1234"});
    EXPECT_EQ(f.feed(""), std::vector<std::string>{});
    EXPECT_EQ(f.feed("\x02x"), std::vector<std::string>{"\x02x"});
}

TEST(PacketFramerTest, MatchingIsCaseSensitiveAndALineWithoutEndIsBounded)
{
    PacketFramer f("S", "E", true);
    // The lower-case "s" and "e" match neither delimiter, so the only packet runs from the
    // upper-case S to the upper-case E.
    EXPECT_EQ(f.feed("s1eS2e S3E"), std::vector<std::string>{"S2e S3E"});
    PacketFramer endless("", "\r", true);
    endless.feed(std::string(200000, 'x'));
    // 200000 bytes with no stop may not all be held; what stays pending is at most
    // kMaxPendingBytes.
    EXPECT_LE(endless.pending(), zelor::devices::kMaxPendingBytes);
}

}  // namespace
