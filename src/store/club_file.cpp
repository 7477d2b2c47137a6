#include "club_file.h"

#include "file_write.h"
#include "program_folders.h"
#include "words.h"

#include <QFileInfo>

#include <optional>

#include <unistd.h>

namespace pelko {

// Starts false, so writes are allowed until a CheckClubFile call sets it.
bool ClubWriteBlocked = false;

namespace {

// Indexes 0..4 are member lines, 5..14 best-cycle lines, 15 the marker line and 16 the check line.
int ExpectedLength(int index) {
    if (index < 5) return kMemberLineLength;
    if (index < 15) return kBestCycleLineLength;
    return index == 15 ? kMarkerLineLength : kCheckLineLength;
}

std::optional<int> SixDigits(const QByteArray& text) {
    // Needs exactly six decimal digits: "012345" gives 12345, while a sign, a blank or a seventh
    // digit gives nothing.
    if (text.size() != 6) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool CannotWrite(const QString& path) {
    const QFileInfo info(path);
    // The owner write bit is tested as well as access(), so a file lacking that bit counts as
    // blocked even when the process could still write it.
    if (!(info.permissions() & QFileDevice::WriteOwner)) return true;
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    return access(file.constData(), W_OK) != 0 || access(folder.constData(), W_OK) != 0;
}

}  // namespace

// 37 "#", one space and 21 "#" make 59 characters, the member line length.
QByteArray FreeMemberLine() { return QByteArray(37, '#') + ' ' + QByteArray(21, '#'); }

std::array<int, 3> ClubCheckSums(const ClubLines& lines) {
    std::array<int, 3> sums{0, 0, 0};
    int position = 0;
    for (int i = 0; i < 16; ++i) {
        // Positions run on from 1 across all sixteen lines without line ends, so the even and
        // divisible-by-3 sums depend on where each character falls in the whole.
        for (char c : lines[i]) {
            ++position;
            // Bytes are taken as unsigned 0..255, so Windows-1251 letters add their codes above
            // 127 rather than negative values.
            const int code = static_cast<unsigned char>(c);
            sums[0] += code;
            if (position % 2 == 0) sums[1] += code;
            if (position % 3 == 0) sums[2] += code;
        }
    }
    return sums;
}

void WriteCheckLine(ClubLines& lines) {
    QByteArray& check = lines[16];
    // Keeps columns 1-10, padding a short line with "#" or cutting a long one. The three sums are
    // then appended at six digits each, giving 28 characters. The sums are at most 583 characters
    // times 255 = 148665, so they never lose digits.
    check = check.leftJustified(10, '#', true);
    for (int sum : ClubCheckSums(lines)) check += QByteArray::number(sum).rightJustified(6, '0', true);
}

bool ClubLayoutRight(const QList<QByteArray>& lines) {
    if (lines.size() != kClubLineCount) return false;
    for (int i = 0; i < kClubLineCount; ++i)
        if (lines.at(i).size() != ExpectedLength(i)) return false;
    return true;
}

bool ReadClubLines(const QString& path, ClubLines& lines) {
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    const QList<QByteArray> read = TextFileLines(bytes);
    if (!ClubLayoutRight(read)) return false;
    for (int i = 0; i < kClubLineCount; ++i) lines[i] = read.at(i);
    return true;
}

QByteArray ClubFileBytes(const ClubLines& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    return bytes;
}

ClubStart ReadClubStart(const QString& path) {
    ClubStart start;
    QByteArray bytes;
    start.Exists = QFileInfo::exists(path) && ReadWholeFile(path, bytes);
    if (!start.Exists) return start;
    const QList<QByteArray> lines = TextFileLines(bytes);
    start.LayoutRight = ClubLayoutRight(lines);
    // Russian counts only when the layout is right, so a damaged file never switches the language.
    start.Russian = start.LayoutRight && lines.at(16).startsWith('1');
    return start;
}

ClubStart ReadClubStart() { return ReadClubStart(ProgramFile(QStringLiteral("Pelko.clb"))); }

ClubCheck CheckClubFile(const QString& path) {
    ClubCheck check;
    if (!QFileInfo(path).isFile()) {
        check.Error = ClubFileError::Missing;
        return check;
    }
    ClubLines lines;
    // A file of the wrong shape is refused too: every later operation relies on the columns.
    if (!ReadClubLines(path, lines) || !lines[15].startsWith("f}")) {
        check.Error = ClubFileError::Incorrect;
        return check;
    }
    const std::array<int, 3> sums = ClubCheckSums(lines);
    for (int i = 0; i < 3; ++i) {
        // The stored sums sit at offsets 10, 16 and 22, which are columns 11-16, 17-22 and 23-28.
        const auto stored = SixDigits(lines[16].mid(10 + 6 * i, 6));
        if (!stored || *stored != sums[i]) {
            check.Error = ClubFileError::Incorrect;
            return check;
        }
    }
    check.Russian = lines[16].startsWith('1');
    check.Mark = AnsiText(lines[16].mid(6, 3));
    // Writability is judged only for a file that has passed every other test.
    check.Blocked = CannotWrite(path);
    ClubWriteBlocked = check.Blocked;
    return check;
}

QString ClubCheckMessage(const ClubCheck& check, const QString& path, const Words& words) {
    auto word = [&words](const char* english) { return QString::fromStdString(words.Word(english)); };
    const QString quoted = QLatin1Char('"') + path + QLatin1Char('"');
    switch (check.Error) {
    case ClubFileError::Missing: return word("Can`t find the file") + QLatin1Char(' ') + quoted + QLatin1Char('!');
    case ClubFileError::Incorrect: return word("The incorrect file") + QLatin1Char(' ') + quoted + QLatin1Char('!');
    case ClubFileError::None: break;
    }
    // A file that reads right and can be written gives no message.
    if (!check.Blocked) return {};
    return word("The file") + quoted +
           word(" has incorrect attributes!\n\rThe work of the program will be incorrect!");
}

ClubWriteResult RewriteClubFile(const QString& path, ClubLines lines) {
    if (ClubWriteBlocked) return ClubWriteResult::Blocked;
    // lines is taken by value, so the caller's array keeps its old check line.
    WriteCheckLine(lines);
    return WriteFileReplacing(path, ClubFileBytes(lines)) ? ClubWriteResult::Written : ClubWriteResult::DiskError;
}

}  // namespace pelko
