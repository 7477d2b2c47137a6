// The faces the program's texts are drawn in. The settings name "Comic Sans MS" for
// the serif and decor roles; on Debian that name reaches Comic Neue, which has no
// Cyrillic letters, so Russian words came out in whatever face had them. The
// program draws that role in one family with Latin and Cyrillic in the same hand.
#pragma once

#include <QString>

namespace pelko {

// The family that stands in for "Comic Sans MS" (Andika, from fonts-sil-andika).
QString ComicFamily();

// Makes every font asking for "Comic Sans MS" use ComicFamily() when it is
// installed (otherwise the system's own choice stays). Call once after the
// application object exists.
void UseProgramFaces();

}  // namespace pelko
