/*
 * Builds, reads and writes the radio's state record. ReadRadioState lays the file's lines over
 * whatever record it is handed, so reading into DefaultRadioState() keeps the defaults for absent
 * lines. EncodeRadioState writes the same seven lines back in the same order, and WriteRadioState
 * passes them to a replacing write.
 */
#include "radio_state.h"

#include "file_write.h"

#include <QFile>

#include <algorithm>

namespace pelko {

TRadioState DefaultRadioState() {
    TRadioState s;
    // The demo station of our own service (the first of the shipped list).
    s.StationName = QStringLiteral("Pelko Demo Radio");
    s.StationUrl = QByteArrayLiteral("http://127.0.0.1:8650/radio/demo.mp3");
    s.StationCountry = QStringLiteral("Russian Federation");
    s.StationLogo = QStringLiteral("RRADIO_LOGO_PELKODM");
    return s;
}

namespace {

bool ReadNumber(const QByteArray& line, int low, int high, int& value) {
    bool ok = false;
    // trimmed() lets a number with surrounding blanks still read; text such as "5x" fails, and the
    // old value stays.
    const int n = line.trimmed().toInt(&ok);
    if (!ok || n < low || n > high) return false;
    value = n;
    return true;
}

}  // namespace

bool ReadRadioState(const QString& path, TRadioState& state) {
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    const QList<QByteArray> lines = TextFileLines(bytes);
    const auto n = lines.size();
    if (n > 0) state.StationName = AnsiText(lines[0]);
    if (n > 1) state.StationUrl = lines[1];
    if (n > 2) state.StationCountry = AnsiText(lines[2]);
    if (n > 3) state.StationLogo = AnsiText(lines[3]);
    // Only an exact "1" turns playing on. "0", "yes" or " 1" leave it off.
    if (n > 4) state.AutoPlay = lines[4] == "1";
    if (n > 5) ReadNumber(lines[5], 0, 100, state.Volume);
    if (n > 6) ReadNumber(lines[6], 0, 27, state.CountryFilter);
    return true;
}

QByteArray EncodeRadioState(const TRadioState& s) {
    QByteArray out;
    for (const QByteArray& line :
         {AnsiBytes(s.StationName), s.StationUrl, AnsiBytes(s.StationCountry), AnsiBytes(s.StationLogo),
          QByteArray(s.AutoPlay ? "1" : "0"), QByteArray::number(s.Volume), QByteArray::number(s.CountryFilter)})
        out += line + "\r\n";
    return out;
}

bool WriteRadioState(const QString& path, const TRadioState& state) {
    return WriteFileReplacing(path, EncodeRadioState(state));
}

QString VolumePictureName(int volume) {
    // Rounds up to tens after clamping. 0 gives 0, 1..10 give 1, 55 gives (55+9)/10 = 6, and 150
    // is clamped to 100 and gives 10.
    const int step = std::clamp((std::clamp(volume, 0, 100) + 9) / 10, 0, 10);
    return QStringLiteral("RRADIO_VOLUME%1").arg(step, 2, 10, QLatin1Char('0'));
}

}  // namespace pelko
