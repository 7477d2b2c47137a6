/*
 * Formats the fixed release date in the long date form of one of ten locales, chosen by the
 * language index. The weekday name, with any comma and spaces after it, is removed from that
 * format first.
 */
#include "program_version.h"

#include <QLocale>
#include <QRegularExpression>

namespace pelko {

QString ReleaseDateText(int language) {
    static const QLocale::Language locales[10] = {QLocale::English, QLocale::Russian, QLocale::German,
                                                  QLocale::French,  QLocale::Spanish, QLocale::Chinese,
                                                  QLocale::Italian, QLocale::Czech,   QLocale::Japanese,
                                                  QLocale::Korean};
    // An index outside 0..9 falls back to the first locale, English.
    const QLocale locale(locales[language >= 0 && language < 10 ? language : 0]);
    // The long form without the weekday, so it fits the inner panel.
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("dddd[,]?\\s*")));
    return locale.toString(kReleaseDate, format.trimmed());
}

}  // namespace pelko
