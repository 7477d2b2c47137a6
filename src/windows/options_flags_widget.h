// The small flags of the language and card-face lists of the Options window, drawn by
// the program when no flag picture is given, and the see-through red of flag pictures.
#pragma once

#include <QImage>
#include <QSize>

namespace pelko {

// The language each card-face name is listed with (its small flag).
int CardFaceFlag(int deck);
// The stripes of the language's country.
QImage DrawnFlag(int language, QSize size = {22, 14});
// Pure red pixels of the flag pictures are see-through.
QImage RedTransparent(QImage image);

}  // namespace pelko
