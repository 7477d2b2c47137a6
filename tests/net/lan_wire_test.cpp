// Cutting received bytes into whole messages, the handshake texts and the checks
// of the address and port fields.
#include <gtest/gtest.h>

#include "cp1251.h"
#include "lan_wire.h"
#include "messages.h"
#include "records.h"

namespace pelko {
namespace {

const QByteArray H1 = "h2eei42#i#a#oiii131";  // 19 bytes, mark 1
const QByteArray H2 = "h3iiiii#i#i#i1iiii3";  // 19 bytes, mark 3

// Everything the buffer yields now, as "kind:bytes" strings, and what stays.
std::vector<std::string> Drain(QByteArray& buffer, LanSide side) {
    // TakeLanFrame is called until it yields nothing, so the vector lists every complete frame in
    // order. The buffer then holds only what the reader kept for later; bytes it discarded appear
    // in neither.
    std::vector<std::string> out;
    while (auto frame = TakeLanFrame(buffer, side)) out.push_back(std::to_string(static_cast<int>(frame->Kind)) + ":" + frame->Bytes.toStdString());
    return out;
}

// F builds the same "kind:bytes" text as Drain, with the kind as its enum's integer value, so
// expected frames compare as plain strings.
std::string F(LanKind kind, const QByteArray& bytes) { return std::to_string(static_cast<int>(kind)) + ":" + bytes.toStdString(); }

// Each case reads a fresh copy of Input as the given side and checks both the frames produced and
// the bytes left behind. An incomplete message stays in the buffer unread. Bytes that cannot begin
// a message are thrown away: the stray "x", a broken head, a bad turn state, "sx" without a digit.
// A join is read only by the server, and the server never reads a deal.
TEST(LanWire, WholeMessagesOnlyAndWhatFollowsThem) {
    const struct Case {
        const char* Name;
        QByteArray Input;
        LanSide Side;
        std::vector<std::string> Frames;
        QByteArray Left;
    } cases[] = {
        {"two coalesced", H1 + H2, LanSide::Server, {F(LanKind::State, H1), F(LanKind::State, H2)}, ""},
        {"partial third waits", H1 + H2 + H1.left(11), LanSide::Client, {F(LanKind::State, H1), F(LanKind::State, H2)}, H1.left(11)},
        {"short message is kept, never read", H1.left(18), LanSide::Server, {}, H1.left(18)},
        {"stray byte before a message", "x" + H1, LanSide::Server, {F(LanKind::State, H1)}, ""},
        {"broken message gives way to the next", H1.left(9) + H2, LanSide::Server, {F(LanKind::State, H2)}, ""},
        {"bad turn state", "h2eei42#i#a#oiii1i1", LanSide::Server, {}, ""},
        {"abort then a move", "abort" + H1, LanSide::Client, {F(LanKind::Abort, "abort"), F(LanKind::State, H1)}, ""},
        {"abort split", "abo", LanSide::Client, {}, "abo"},
        {"chat takes the rest", "s2oh, hi there", LanSide::Server, {F(LanKind::Chat, "s2oh, hi there")}, ""},
        {"chat ends at a move behind it", "s2hi there" + H1 + H2.left(5), LanSide::Server,
         {F(LanKind::Chat, "s2hi there"), F(LanKind::State, H1)}, H2.left(5)},
        {"chat ends where a move begins", "s3ok" + H1.left(4), LanSide::Client, {F(LanKind::Chat, "s3ok")}, H1.left(4)},
        {"chat without a digit", "sx" + H1, LanSide::Server, {F(LanKind::State, H1)}, ""},
        {"join", "kav0225connect1Mr.X  " + H1, LanSide::Server, {F(LanKind::Join, "kav0225connect1Mr.X  "), F(LanKind::State, H1)}, ""},
        {"join split", "kav0225conn", LanSide::Server, {}, "kav0225conn"},
        {"join with a short name, unpadded", "kav0225connect1Bob", LanSide::Server, {F(LanKind::Join, "kav0225connect1Bob")}, ""},
        {"a client reads no join", "kav0225connect1Mr.X  ", LanSide::Client, {}, ""},
        {"seat reply", "connect2+2ServerMr.X  PC    " + H1, LanSide::Client,
         {F(LanKind::SeatReply, "connect2+2ServerMr.X  PC    "), F(LanKind::State, H1)}, ""},
        {"second joined", "connect3+ServerMr.X  Bob   ", LanSide::Client, {F(LanKind::SecondJoined, "connect3+ServerMr.X  Bob   ")}, ""},
        {"server reads no deal", "b", LanSide::Server, {}, ""},
    };
    // Copying Input keeps the case table untouched, and the case name streamed into each failure
    // tells which row broke.
    for (const Case& c : cases) {
        QByteArray buffer = c.Input;
        EXPECT_EQ(Drain(buffer, c.Side), c.Frames) << c.Name;
        EXPECT_EQ(buffer, c.Left) << c.Name;
    }
}

// Cards 1 to 36 go to deck slots 1 to 36, which gives DealMessage a definite input. Its text must
// be exactly DealMessageLength bytes long.
TEST(LanWire, ADealMessageIsReadWhenAll184BytesAreThere) {
    TDeck deck;
    for (int i = 1; i <= 36; ++i) deck.Cards[static_cast<std::size_t>(i)] = CardFromNumber(i);
    const std::string text = DealMessage(deck, TRuleOptions{true, false, true});
    ASSERT_EQ(text.size(), DealMessageLength);
    const QByteArray deal = QByteArray::fromStdString(text);
    QByteArray buffer;
    // The loop checks the buffer before each 50-byte append, at 0, 50, 100 and 150 bytes. So no
    // prefix shorter than the whole deal is read; the full deal is first drained below, with H1
    // behind it.
    for (qsizetype at = 0; at < deal.size(); at += 50) {
        EXPECT_TRUE(Drain(buffer, LanSide::Client).empty()) << at;
        buffer += deal.mid(at, 50);
    }
    buffer += H1;
    EXPECT_EQ(Drain(buffer, LanSide::Client), (std::vector<std::string>{F(LanKind::Deal, deal), F(LanKind::State, H1)}));
    // With byte 3 overwritten, the client reads nothing at all from the deal.
    QByteArray damaged = deal;
    damaged[3] = 'h';
    EXPECT_EQ(Drain(damaged, LanSide::Client).size(), 0u) << "a damaged deal is never read as one";
}

// The join request pads or cuts the name to six characters: "Mr.X" gains two blanks and
// "Alexander" becomes "Alexan". LanName pads a Cyrillic name the same way and encodes it as
// Windows-1251.
TEST(LanWire, HandshakeTexts) {
    EXPECT_EQ(LanJoinRequest(QStringLiteral("Mr.X")), QByteArray("kav0225connect1Mr.X  "));
    EXPECT_EQ(LanJoinRequest(QStringLiteral("Alexander")), QByteArray("kav0225connect1Alexan"));
    EXPECT_EQ(LanName(QString::fromUtf8("Иван")), QByteArray::fromStdString(Utf8ToCp1251("Иван  ")));
    EXPECT_TRUE(IsJoinForThisGame("kav0225connect1Mr.X  "));
    // JoiningName pads whatever follows the prefix back to six characters, so an empty name gives
    // six blanks.
    EXPECT_EQ(JoiningName("kav0225connect1Bob"), QByteArray("Bob   "));
    EXPECT_EQ(JoiningName("kav0225connect1"), QByteArray("      "));
    EXPECT_EQ(JoiningName("kav0225connect1Alexan"), QByteArray("Alexan"));
    // A prefix that differs from the game's own in a single digit is refused.
    EXPECT_FALSE(IsJoinForThisGame("kav0525connect1Mr.X  "));
    EXPECT_FALSE(IsJoinForThisGame("kav0220connect1Mr.X  "));
}

TEST(LanWire, AddressAndPortFields) {
    const struct {
        const char* Address;
        bool Good;
    } addresses[] = {{"192.168.0.1", true}, {"999.1.1.1", true}, {"127.0.0.1", true}, {"192.168.0", false},
                     {"192.168..1", false}, {".1.2.3.4", false}, {"1.2.3.4.", false}, {"1234.1.1.1", false}, {"", false}};
    for (const auto& a : addresses) EXPECT_EQ(IsWellFormedServerAddress(QString::fromLatin1(a.Address)), a.Good) << a.Address;
    // IsAddressText accepts unfinished input made of ASCII digits and dots, but rejects letters
    // and digits of other scripts.
    EXPECT_TRUE(IsAddressText(QStringLiteral("10.0.")));
    EXPECT_FALSE(IsAddressText(QStringLiteral("10.0.a")));
    EXPECT_FALSE(IsAddressText(QString::fromUtf8("1٣")));  // digits of other scripts are not kept
    EXPECT_TRUE(IsPortText(QStringLiteral("25666")));
    EXPECT_FALSE(IsPortText(QStringLiteral("2566x")));
    // Only 1 to 65535 becomes a port; 0, 65536 and an empty text give nullopt.
    EXPECT_EQ(LanPortNumber(QStringLiteral("25666")), std::optional<quint16>(25666));
    EXPECT_EQ(LanPortNumber(QStringLiteral("65536")), std::nullopt);
    EXPECT_EQ(LanPortNumber(QStringLiteral("0")), std::nullopt);
    EXPECT_EQ(LanPortNumber(QString()), std::nullopt);
}

}  // namespace
}  // namespace pelko
