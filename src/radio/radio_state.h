// The radio's state and its file KavRadio.ini in the family folder: seven lines
// (station name, address, country, logo, "1"/"0" playing, volume, country filter),
// Windows-1251, CR LF. A missing file, or a missing line, leaves the defaults.
#pragma once

#include <QByteArray>
#include <QString>

namespace pelko {

inline constexpr char kRadioStateFile[] = "KavRadio.ini";
inline constexpr char kRadioServerList[] = "KavRadio.ser";
inline constexpr char kDefaultStationLogo[] = "RRADIO_LOGO_RADIOUN";

struct TRadioState {
    QString StationName;
    QByteArray StationUrl;
    QString StationCountry;
    QString StationLogo;
    bool AutoPlay = false;
    int Volume = 30;        // 0..100
    int CountryFilter = 0;  // 0..27
};

// The built-in default station.
TRadioState DefaultRadioState();

// Reads the state file over `state`, line by line. False when it cannot be read.
// Numbers that do not read, or lie outside their ranges, keep the value before.
bool ReadRadioState(const QString& path, TRadioState& state);
QByteArray EncodeRadioState(const TRadioState& state);
// Writes through a temporary file that replaces the old one only when complete.
bool WriteRadioState(const QString& path, const TRadioState& state);

// "RRADIO_VOLUME" + "00" for 0, "01" for 1..10 ... "10" for 91..100.
QString VolumePictureName(int volume);

}  // namespace pelko
