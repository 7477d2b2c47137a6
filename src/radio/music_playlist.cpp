/*
 * Turns the playlist page into tracks and maps a release on the volume button to a new volume.
 */
#include "music_playlist.h"

namespace pelko {

QList<MusicTrack> ParsePlaylist(const QByteArray& page, const QString& folder) {
    QList<MusicTrack> tracks;
    for (QString line : QString::fromUtf8(page).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty()) continue;
        MusicTrack t;
        t.Url = (folder + line).toUtf8();
        // Text before the first "~" is the artist and the rest is the title, cut at the first
        // ".mp3" in any case. For example, Some_Band~Good_Day.mp3 gives the artist "Some Band" and
        // the title "Good Day".
        const qsizetype tilde = line.indexOf(QLatin1Char('~'));
        QString title = tilde < 0 ? line : line.mid(tilde + 1);
        const qsizetype mp3 = title.indexOf(QLatin1String(".mp3"), 0, Qt::CaseInsensitive);
        if (mp3 >= 0) title.truncate(mp3);
        t.Artist = (tilde < 0 ? QString() : line.left(tilde)).replace(QLatin1Char('_'), QLatin1Char(' '));
        t.Title = title.replace(QLatin1Char('_'), QLatin1Char(' '));
        tracks.append(t);
    }
    return tracks;
}

int VolumeAfterClick(int volume, int x) {
    // A release at x 0 or at x 26..34 leaves the volume unchanged; a release at x 40 with volume
    // 97 gives 100.
    if (x > 34 && volume < 100) return std::min(100, volume + 5);
    if (x >= 1 && x <= 25 && volume > 0) return std::max(0, volume - 5);
    return volume;
}

}  // namespace pelko
