/*
 * Makes one requested font family resolve to ComicFamily, but only when that family is installed
 * on the system.
 */
#include "program_faces.h"

#include <QFont>
#include <QFontDatabase>

namespace pelko {

QString ComicFamily() { return QStringLiteral("Andika"); }

void UseProgramFaces() {
    if (!QFontDatabase::hasFamily(ComicFamily())) return;
    QFont::removeSubstitutions(QStringLiteral("Comic Sans MS"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), ComicFamily());
}

}  // namespace pelko
