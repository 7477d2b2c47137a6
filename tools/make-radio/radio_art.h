// The pictures of the radio's logo package, drawn with QPainter.
#pragma once

#include <QImage>
#include <QString>

namespace pelko::radioart {

// RRADIO_MAING / RRADIO_MAINR: the radio set of the window, 145 x 90, its dial lit
// green (on) or dark with a red lamp (off).
QImage MainPicture(bool on);
// RRADIO_RAMKA: the 180 x 180 frame around the logo, transparent inside.
QImage Frame();
// RRADIO_VOLUME00 .. 10: 78 x 30, `step` of ten bars lit.
QImage VolumePicture(int step);
// A station logo (140 x 140): a round badge in a colour of its own with the
// station's initials and name. The default logo has an empty name.
QImage Logo(const QString& name);

}  // namespace pelko::radioart
