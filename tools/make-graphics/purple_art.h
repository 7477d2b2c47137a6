// The "Purple" window design of the interface graphics package: dark violet
// backdrops with a damask texture and a gold frame, gold title words, the grey
// plaques of the concise header, and small animated emblems.
#pragma once

#include <QImage>
#include <QString>

namespace pelko::graphics {

// The emblems of the 48-pixel icon strips and the small animations.
enum class Emblem { Card, Chip, Gear, Star, Clock, Medal, Globe };

// A window backdrop of w x h (drawn to be saved as JPEG). `seed` varies the texture.
QImage Backdrop(int w, int h, unsigned seed);
// The window's title word in gold over a transparent picture of w x h.
QImage OrnateTitle(const QString& word, int w, int h, bool cjk);
// The concise grey header plaque (header style 1) with the word engraved on it.
QImage ConcisePlaque(const QString& word, int w, int h, bool cjk);
// The medallion laid over the ribbon of the count window (header style 3).
QImage InfoMedallion(int w, int h);
// One frame of an emblem at phase t (0 <= t < 1), transparent, size x size.
QImage EmblemFrame(Emblem emblem, double t, int size);
// Ten 48 x 48 frames side by side (480 x 48).
QImage IconStrip(Emblem emblem);
// A lilac table background of w x h.
QImage LiluBackground(int w, int h);

}  // namespace pelko::graphics
