// The records of the club account as they travel to and from the service.
#pragma once

#include <QChar>
#include <QString>

#include <array>

namespace pelko {

// The profile: fourteen texts, "#" when empty.
struct TInfo14 {
    QString Name1 = QStringLiteral("#");
    QString Name2 = QStringLiteral("#");
    QString About = QStringLiteral("#");
    QString Telephone = QStringLiteral("#");
    QString EMailO = QStringLiteral("#");
    QString Skype = QStringLiteral("#");
    QString WebSite = QStringLiteral("#");
    QString OK = QStringLiteral("#");
    QString VK = QStringLiteral("#");
    QString Telegram = QStringLiteral("#");
    QString FaceBook = QStringLiteral("#");
    QString Twitter = QStringLiteral("#");
    QString Instagramm = QStringLiteral("#");
    QString YouTube = QStringLiteral("#");
    bool operator==(const TInfo14&) const = default;
};

struct TKavUser {
    QString Nick;
    QString Pw;
    QString City = QStringLiteral("#");
    QString Country1 = QStringLiteral("#");
    QString Country2 = QStringLiteral("#");
    QChar Sex = QLatin1Char('M');
    QString EMail = QStringLiteral("#");
    QString DateR = QStringLiteral("00.00.0000");
    QString R01 = QStringLiteral("xxx");
    QString R02 = QStringLiteral("xxx");
    QString R03 = QStringLiteral("xxx");
    qint64 R04 = 0;  // the Kavs balance
    qint64 R05 = 0;
    qint64 R06 = 0;
    QString PwC;     // the scrambled password of the user file
    TInfo14 Info;
};

// The player's standing in this game on the global rating.
struct TKavGame {
    qint64 Kon = 0;
    qint64 Best = 0;
    double Rating = 0.0;
    qint64 Sessions = 0;
    qint64 KonL = 0;
    qint64 Score = 0;
    qint64 R1 = 0;
    QString R2 = QStringLiteral("#");
    qint64 Place = 0;
};

struct TKavTop10 {
    QString Nick = QStringLiteral("#");
    QString City = QStringLiteral("#");
    QString Country = QStringLiteral("#");
    QChar Sex = QLatin1Char('M');
    double Rating = 0.0;
};
using TKavTop10Table = std::array<TKavTop10, 10>;

}  // namespace pelko
