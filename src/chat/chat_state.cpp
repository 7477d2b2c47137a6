/*
 * Reads and writes the family's two state files and applies the board's character rule. Every
 * write goes through WriteLines, which replaces the file whole with QSaveFile and tries twice.
 * Reads parse line by line, and anything missing or unreadable reads as 0 or off. ChatPostText and
 * ChatShownText turn text into the board's form without blanks and back.
 */
#include "chat_state.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace pelko {

namespace {

bool WriteLines(const QString& path, const QByteArray& bytes) {
    // A second attempt when the first fails (another game of the family may be
    // writing the same file at that moment).
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSaveFile file(path);
        // QSaveFile writes to a temporary file and renames it over the target only on commit, so a
        // failed attempt keeps the old file. A short write also counts as a failure.
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    }
    return false;
}

qint64 Number(const QByteArray& line) {
    bool ok = false;
    // Trimming drops the CR left by splitting at LF: "42\r" reads 42, and "abc" or an empty line
    // reads 0.
    const qint64 n = line.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

}  // namespace

QString ChatStatePath(const QString& familyFolder) { return QDir(familyFolder).filePath(QStringLiteral("KavChatKav.ini")); }
QString NewsStatePath(const QString& familyFolder) { return QDir(familyFolder).filePath(QStringLiteral("KavNewsKav.ini")); }

ChatFileState ReadChatState(const QString& path) {
    if (!QFile::exists(path)) WriteLines(path, QByteArrayLiteral("1\r\n0\r\n0\r\n"));
    ChatFileState state;
    QFile file(path);
    // The open is tried a second time before giving up with the default state.
    if (!file.open(QIODevice::ReadOnly) && !file.open(QIODevice::ReadOnly)) return state;
    // Lines that are missing come back from value() as empty arrays, so a short file reads 0 and
    // off for them.
    const QList<QByteArray> lines = file.readAll().split('\n');
    state.Seen = Number(lines.value(0));
    // Only an exact "1" turns an option on; "2" or "yes" read as off.
    state.LastMessageAtBottom = lines.value(1).trimmed() == "1";
    state.OpenOnNewMessage = lines.value(2).trimmed() == "1";
    return state;
}

bool WriteChatState(const QString& path, const ChatFileState& state) {
    const QByteArray bytes = QByteArray::number(state.Seen) + "\r\n" + (state.LastMessageAtBottom ? "1" : "0") +
                             "\r\n" + (state.OpenOnNewMessage ? "1" : "0") + "\r\n";
    return WriteLines(path, bytes);
}

qint64 ReadNewsState(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return Number(file.readLine());
}

bool WriteNewsState(const QString& path, qint64 number) { return WriteLines(path, QByteArray::number(number) + "\r\n"); }

bool ChatCharAllowed(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) return true;
    if (QStringView(u"!(),-.@_").contains(c)) return true;
    // А-Я, а-я, Ё, ё
    return (u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451;
}

QString ChatPostText(const QString& text) {
    QString out = text;
    // Each UTF-16 unit is tested on its own, so a character outside the BMP becomes two
    // underscores.
    for (QChar& c : out)
        if (!ChatCharAllowed(c)) c = QLatin1Char('_');
    return out;
}

QString ChatShownText(const QString& text) {
    QString out = text;
    // Underscores typed by the player also show as blanks: "a_b" shows as "a b".
    out.replace(QLatin1Char('_'), QLatin1Char(' '));
    return out;
}

// The game name goes through ChatPostText, so "My Game" becomes "My_Game".
QString ChatStamp(const QDateTime& now, const QString& game) {
    // Formats without blanks: the board's records are split at blanks.
    return now.toString(QStringLiteral("HH.mm.ss")) + QLatin1Char('_') + now.toString(QStringLiteral("dd.MM.yyyy")) +
           QLatin1Char('_') + ChatPostText(game);
}

}  // namespace pelko
