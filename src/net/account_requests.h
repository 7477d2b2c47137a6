// The club account requests. Each returns its records and whether it succeeded;
// a transport failure is a missing answer (the token test fails, no number, the
// records stay at their placeholders). Nothing here retries or shows a message.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "account_records.h"
#include "web_endpoints.h"

namespace pelko {

enum class RegisterResult { Created, NickTaken, Failed };

// register (form A): nick, pw, city, country1, country2, sex, email, dater, R01-R06.
RegisterResult RegisterAccount(const WebService& web, const TKavUser& user);
// log in (form B). On success the user's fields are filled from the reply; the
// text fields start as "#", DateR as "00.00.0000", the numbers as 0.
bool LogIn(const WebService& web, TKavUser& user);
// member count (form A).
std::optional<qint64> ReadMemberCount(const WebService& web);
// club top ten of this game (form B). The table is reset to its placeholders first.
bool ReadClubTopTen(const WebService& web, TKavTop10Table& table);
// rating place (form A).
std::optional<qint64> ReadRatingPlace(const WebService& web, double rating);
// read game record (form B). A reply without a record leaves the numbers at 0 and
// R2 at "#" and counts as not read.
bool ReadGameRecord(const WebService& web, const QString& nick, const QString& pw, TKavGame& game);
// write game record (form A).
bool WriteGameRecord(const WebService& web, const QString& nick, const QString& pw, const TKavGame& game);
// read Kavs (form B).
std::optional<qint64> ReadKavs(const WebService& web, const QString& nick);
// Spends Kavs from the player's own balance (amount > 0 is taken off), with the
// player's password (form A add-Kavs request with a negative amount).
bool SpendKavs(const WebService& web, const QString& nick, const QString& pw, qint64 amount);
// A transfer is one request, applied by the service in one transaction: the
// sender's password, the recipient as "nick" and the sender as "from".
bool TransferKavs(const WebService& web, const QString& from, const QString& pw, const QString& to, qint64 amount);
// read profile (form B): tilde record.
bool ReadProfile(const WebService& web, const QString& nick, TInfo14& info);
// write profile (form A), with the owner's password.
bool WriteProfile(const WebService& web, const QString& nick, const QString& pw, const TInfo14& info);
// A member's photo from the photo folder (nick + ".jpg"); nothing when absent.
std::optional<QByteArray> FetchPhoto(const WebService& web, const QString& nick);
// Saves the player's photo through the photo script beside the account script
// ("labelphotosave"): the owner's nick and password and the JPEG in base64 as the
// form field "photo". The service keeps it as nick + ".jpg" in the photo folder
// when it is a JPEG of 200 x 250 pixels.
bool SavePhoto(const WebService& web, const QString& nick, const QString& pw, const QByteArray& jpeg);
// Uploads the player's photo as nick + ".jpg" to the built-in FTP store. The
// store only stages uploads; the photo folder takes photos through SavePhoto.
bool UploadPhoto(const QString& nick, const QByteArray& jpeg, QString* error = nullptr);
bool UploadPhotoTo(const QString& ftpAddress, const QString& user, const QString& password, const QString& nick,
                   const QByteArray& jpeg, QString* error = nullptr);

}  // namespace pelko
