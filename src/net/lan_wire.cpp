#include "lan_wire.h"

#include "card.h"
#include "cp1251.h"
#include "messages.h"

#include <QStringList>

#include <cstring>

namespace pelko {
namespace {

constexpr char JoinWord[] = "connect1";
constexpr char SeatWord[] = "connect2";
constexpr char SecondWord[] = "connect3";
constexpr char AbortWord[] = "abort";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool OneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// Whether byte `i` (at least 1) of a state message may hold `c`.
bool StateByteFits(int i, char c) {
    switch (i) {
    case 1: return c >= '1' && c <= '3';
    case 2: case 3: case 4: return OneOf(c, "edi");
    case 5: return (c >= '1' && c <= '8') || c == 'i';
    case 6: return (c >= '1' && c <= '3') || c == 'i';
    case 7: case 9: case 11: return c == '#';
    case 8: case 10: case 12: return OneOf(c, "idn123ao");
    case 13: case 14: return (c >= '1' && c <= '3') || c == 'i';
    case 15: return OneOf(c, "12i");
    case 16: case 17: return IsDigit(c) || c == 'i';
    case 18: return c >= '1' && c <= '3';
    default: return false;
    }
}

// How many leading bytes of `buffer` fit a state message (at most 19).
int StatePrefixFits(const QByteArray& buffer) {
    const int n = std::min<int>(static_cast<int>(buffer.size()), static_cast<int>(StateMessageLength));
    for (int i = 1; i < n; ++i)
        if (!StateByteFits(i, buffer[i])) return i;
    if (n == static_cast<int>(StateMessageLength)) {
        // The turn state is two digits or "ii", never half of each.
        const bool digits = IsDigit(buffer[16]) && IsDigit(buffer[17]);
        const bool leave = buffer[16] == 'i' && buffer[17] == 'i';
        if (!digits && !leave) return 16;
    }
    return n;
}

// Whether the bytes present of a deal message fit its layout.
bool DealPrefixFits(const QByteArray& buffer) {
    const int n = std::min<int>(static_cast<int>(buffer.size()), static_cast<int>(DealMessageLength));
    for (int i = 1; i + 1 < n && i <= 72; i += 2)
        if (CardNumberOf({buffer[i], buffer[i + 1]}) == 0) return false;
    for (int i = 73; i < n && i <= 108; ++i)
        if (buffer[i] < '1' || buffer[i] > '9') return false;
    for (int i = 109; i < n && i <= 180; ++i)
        if (!IsDigit(buffer[i])) return false;
    return true;
}

// Whether `buffer` begins with `word`, or is a beginning of it.
enum class Match { No, Partial, Whole };
Match MatchWord(const QByteArray& buffer, const char* word) {
    const int len = static_cast<int>(std::strlen(word));
    const int n = std::min<int>(len, static_cast<int>(buffer.size()));
    if (std::memcmp(buffer.constData(), word, static_cast<std::size_t>(n)) != 0) return Match::No;
    return n == len ? Match::Whole : Match::Partial;
}

// A join request: "kav", four code bytes, "connect1", a name.
Match MatchJoin(const QByteArray& buffer) {
    const int n = static_cast<int>(buffer.size());
    if (MatchWord(buffer, "kav") == Match::No) return Match::No;
    if (n > 7 && MatchWord(buffer.mid(7), JoinWord) == Match::No) return Match::No;
    return n >= LanJoinHeaderLength ? Match::Whole : Match::Partial;
}

// Where a chat line at the front of `buffer` ends: before a whole state message,
// before the beginning of one that reaches the end of the buffer (at least "h",
// a role digit and a button code, so a line ending in "oh" keeps its "h"), or
// before a whole deal message; else at the end.
int ChatLength(const QByteArray& buffer, LanSide side) {
    const int size = static_cast<int>(buffer.size());
    for (int p = 2; p < size; ++p) {
        if (buffer[p] == 'h') {
            const QByteArray rest = buffer.mid(p, static_cast<qsizetype>(StateMessageLength));
            const int fits = StatePrefixFits(rest);
            if (fits == static_cast<int>(StateMessageLength)) return p;
            if (fits == rest.size() && fits >= 3) return p;
        } else if (buffer[p] == 'b' && side == LanSide::Client && size - p >= static_cast<int>(DealMessageLength) &&
                   DealPrefixFits(buffer.mid(p, static_cast<qsizetype>(DealMessageLength)))) {
            return p;
        }
    }
    return size;
}

std::optional<LanFrame> Cut(QByteArray& buffer, LanKind kind, int length) {
    LanFrame frame{kind, buffer.left(length)};
    buffer.remove(0, length);
    return frame;
}

}  // namespace

std::optional<LanFrame> TakeLanFrame(QByteArray& buffer, LanSide side) {
    while (!buffer.isEmpty()) {
        const char first = buffer[0];
        if (first == 'h') {
            const int fits = StatePrefixFits(buffer);
            if (fits == static_cast<int>(StateMessageLength)) return Cut(buffer, LanKind::State, fits);
            if (fits == buffer.size()) return std::nullopt;  // the rest is on its way
        } else if (first == 's') {
            if (buffer.size() < 2) return std::nullopt;
            // No terminator: a chat line is everything that has arrived, up to a
            // game message that came in the same read.
            if (buffer[1] >= '1' && buffer[1] <= '4') return Cut(buffer, LanKind::Chat, ChatLength(buffer, side));
        } else if (first == 'b' && side == LanSide::Client) {
            if (DealPrefixFits(buffer)) {
                if (buffer.size() >= static_cast<int>(DealMessageLength))
                    return Cut(buffer, LanKind::Deal, static_cast<int>(DealMessageLength));
                return std::nullopt;
            }
        } else if (first == 'a') {
            const Match m = MatchWord(buffer, AbortWord);
            if (m == Match::Whole) return Cut(buffer, LanKind::Abort, 5);
            if (m == Match::Partial) return std::nullopt;
        } else if (first == 'k' && side == LanSide::Server) {
            const Match m = MatchJoin(buffer);
            // The joining name is what came after the header, up to six characters: a
            // peer that does not pad a short name is answered all the same.
            if (m == Match::Whole) return Cut(buffer, LanKind::Join, std::min<int>(static_cast<int>(buffer.size()), LanJoinLength));
            if (m == Match::Partial) return std::nullopt;
        } else if (first == 'c' && side == LanSide::Client) {
            const Match seat = MatchWord(buffer, SeatWord);
            const Match second = MatchWord(buffer, SecondWord);
            if (seat == Match::Whole) {
                if (buffer.size() >= LanSeatReplyLength) return Cut(buffer, LanKind::SeatReply, LanSeatReplyLength);
                return std::nullopt;
            }
            if (second == Match::Whole) {
                if (buffer.size() >= LanSecondJoinedLength)
                    return Cut(buffer, LanKind::SecondJoined, LanSecondJoinedLength);
                return std::nullopt;
            }
            if (seat == Match::Partial || second == Match::Partial) return std::nullopt;
        }
        buffer.remove(0, 1);  // no message starts here
    }
    return std::nullopt;
}

bool IsWellFormedStateMessage(const QByteArray& message) {
    return message.size() == static_cast<int>(StateMessageLength) && message[0] == 'h' &&
           StatePrefixFits(message) == static_cast<int>(StateMessageLength);
}

QByteArray LanName(const QString& name) {
    QByteArray bytes = QByteArray::fromStdString(Utf8ToCp1251(name.left(LanNameLength).toStdString()));
    bytes = bytes.left(LanNameLength);
    while (bytes.size() < LanNameLength) bytes.append(' ');
    return bytes;
}

QByteArray LanComputerName() { return QByteArrayLiteral("PC    "); }

QByteArray LanJoinRequest(const QString& name) {
    return QByteArray("kav") + LanGameCode + LanCycleLength + JoinWord + LanName(name);
}

QByteArray JoiningName(const QByteArray& join) {
    return join.mid(LanJoinHeaderLength, LanNameLength).leftJustified(LanNameLength, ' ');
}

bool IsJoinForThisGame(const QByteArray& join) {
    return join.size() >= LanJoinHeaderLength && join.startsWith("kav") && join.mid(3, 2) == LanGameCode &&
           join.mid(5, 2) == LanCycleLength && join.mid(7, 8) == JoinWord;
}

bool IsWellFormedServerAddress(const QString& address) {
    const QStringList parts = address.split(QLatin1Char('.'));
    if (parts.size() != 4) return false;
    for (const QString& part : parts)
        if (part.isEmpty() || part.size() > 3) return false;
    return true;
}

bool IsAddressText(const QString& text) {
    for (const QChar c : text)
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char('.')) return false;
    return true;
}

bool IsPortText(const QString& text) {
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

std::optional<quint16> LanPortNumber(const QString& text) {
    if (text.isEmpty() || !IsPortText(text)) return std::nullopt;
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value == 0 || value > 65535) return std::nullopt;
    return static_cast<quint16>(value);
}

}  // namespace pelko
