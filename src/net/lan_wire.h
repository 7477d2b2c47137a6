// The texts of a LAN game as they travel between the copies of the program: how a
// receive buffer is cut into whole messages, the handshake texts, and the checks of
// the address and port the player types. Everything here is Windows-1251 bytes.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelko {

inline constexpr int LanJoinLength = 21;          // "kav0225connect1" + 6-character name
inline constexpr int LanJoinHeaderLength = 15;    // "kav0225connect1"
inline constexpr int LanSeatReplyLength = 28;     // "connect2+" + role digit + three names
inline constexpr int LanSecondJoinedLength = 27;  // "connect3+" + three names
inline constexpr int LanNameLength = 6;
inline constexpr const char* LanGameCode = "02";
inline constexpr const char* LanCycleLength = "25";
inline constexpr quint16 LanDefaultPort = 25666;

enum class LanKind {
    State,         // "h", 19 bytes
    Deal,          // "b", 184 bytes
    Chat,          // "s" + digit + text: what is buffered, up to a game message behind it
    Abort,         // "abort"
    Join,          // "kav" + code + cycle + "connect1" + name
    SeatReply,     // "connect2+..."
    SecondJoined,  // "connect3+..."
};

struct LanFrame {
    LanKind Kind;
    QByteArray Bytes;
};

// Which side reads the buffer: a server reads join requests, a client the
// handshake replies and deal messages.
enum class LanSide { Server, Client };

// Takes the next whole message off the front of `buffer`. Bytes that cannot begin
// or continue a message of this side are dropped one at a time (so a stray byte
// never swallows a good message behind it); a message not yet complete stays in the
// buffer and nullopt is returned.
std::optional<LanFrame> TakeLanFrame(QByteArray& buffer, LanSide side);

// Whether a 19-byte text is a state message whose every field holds a value the
// receiver knows (anything else is dropped unread).
bool IsWellFormedStateMessage(const QByteArray& message);

// The first six characters of a name, padded with spaces, in Windows-1251.
QByteArray LanName(const QString& name);
// The name of the computer seat of a two-person game.
QByteArray LanComputerName();

QByteArray LanJoinRequest(const QString& name);
// The 6-character name of a join request, padded with spaces when the peer sent
// fewer characters.
QByteArray JoiningName(const QByteArray& join);
// A join request's game code and cycle length match this game.
bool IsJoinForThisGame(const QByteArray& join);

// Address field: exactly three dots and four parts of 1 to 3 characters (the
// values are not checked, 999.1.1.1 passes).
bool IsWellFormedServerAddress(const QString& address);
// The address field keeps only digits and dots, the port field only digits.
bool IsAddressText(const QString& text);
bool IsPortText(const QString& text);
// The port number of a port field, or nullopt when it is empty or above 65535.
std::optional<quint16> LanPortNumber(const QString& text);

}  // namespace pelko
