// The music player's playlist: the page _playlist.html in the site's musik/ folder
// holds one track file a line, artist + "~" + title + ".mp3" ("_" for blanks).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pelko {

struct MusicTrack {
    QByteArray Url;  // the folder's address followed by the line
    QString Artist;
    QString Title;
};

// The tracks of the page (UTF-8), in line order; `folder` is the address of the
// folder the page lies in, ending with "/". Empty lines are left out.
QList<MusicTrack> ParsePlaylist(const QByteArray& page, const QString& folder);
// The player is ready with more than four tracks.
inline bool PlaylistReady(const QList<MusicTrack>& tracks) { return tracks.size() > 4; }
// The volume after a release on the volume button at x (0..60): above 34 up by 5
// (to 100), 1..25 down by 5 (to 0), anything else unchanged.
int VolumeAfterClick(int volume, int x);

}  // namespace pelko
