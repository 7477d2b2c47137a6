/*
 * Reads, writes and deletes the three-line user file and converts its password between plain and
 * scrambled form. Reading accepts LF or CR LF line ends and turns Windows-1251 bytes into Unicode.
 * Writing encodes the nick as Windows-1251 and the scrambled password as Latin-1, through
 * QSaveFile, so an interrupted write does not replace the old file.
 */
#include "user_file.h"

#include <QFile>
#include <QSaveFile>

#include "cp1251.h"
#include "string_cipher.h"

namespace pelko {

namespace {
const QByteArray FirstLine = QByteArrayLiteral("Kav User File");
constexpr qint64 MostBytes = 4096;  // three short lines; anything longer is not ours
}  // namespace

std::optional<UserFileEntry> ReadUserFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // A longer file is cut at 4096 bytes rather than rejected, so the first three lines still
    // decide.
    const QByteArray bytes = file.read(MostBytes);
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    if (lines.size() < 3 || lines[0] != FirstLine) return std::nullopt;
    auto text = [](const QByteArray& b) {
        return QString::fromStdString(Cp1251ToUtf8(std::string_view(b.constData(), b.size())));
    };
    return UserFileEntry{text(lines[1]), text(lines[2])};
}

bool WriteUserFile(const QString& path, const QString& nick, const QString& password) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes = FirstLine + "\r\n";
    bytes += QByteArray::fromStdString(Utf8ToCp1251(nick.toStdString())) + "\r\n";
    bytes += ScramblePassword(password).toLatin1() + "\r\n";
    file.write(bytes);
    // QSaveFile replaces the target only on a successful commit; without it the written bytes are
    // discarded.
    return file.commit();
}

bool DeleteUserFile(const QString& path) { return QFile::remove(path); }

QString ScramblePassword(const QString& password) {
    return QString::fromStdString(EncipherString(password.toStdString()));
}

std::optional<QString> UnscramblePassword(const QString& scrambled) {
    // Surrounding whitespace, such as a leftover line end, is trimmed before deciphering. Text the
    // cipher rejects yields nothing rather than an empty password.
    const auto plain = DecipherString(scrambled.trimmed().toStdString());
    if (!plain) return std::nullopt;
    return QString::fromStdString(*plain);
}

QString StartupPassword(const QString& password) {
    QString out = password;
    for (QChar& c : out)
        if (c == QLatin1Char(' ') || c == QLatin1Char('#') || c == QLatin1Char('$')) c = QLatin1Char('-');
    return out;
}

}  // namespace pelko
