// The board: the ten newest messages of table 100 of the world tables, read and
// written through the world-table requests; the checks that find unseen news and
// messages. The requests block: callers run them off the window thread.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

#include "chat_state.h"
#include "world_requests.h"

class QFont;
class QPainter;

namespace pelko {

struct NewsCheckResult {
    qint64 Stored = 0;      // from KavNewsKav.ini
    qint64 PageNumber = 0;  // from the news page, 0 when none
    bool Unseen() const { return Stored < PageNumber; }
};
NewsCheckResult CheckNews(const WebService& web, const QString& newsStatePath);

struct ChatCheckResult {
    ChatFileState File;   // what the state file says (created when missing)
    qint64 Newest = 0;    // the first record's number; 0 when the board cannot be read
    bool Unseen() const { return File.Seen < Newest; }
};
ChatCheckResult CheckChat(const WebService& web, const QString& chatStatePath);

struct ChatBoardRead {
    bool Ok = false;
    TKavRecordTable Records;
};
ChatBoardRead ReadChatBoard(const WebService& web);

struct ChatSender {
    QString Nick, City, Country, Sex;
};
// Reads the board and posts the text (already under the character rule) as the
// message one above the newest. The new message's number; 0 when the read or the
// write failed.
qint64 PostChatMessage(const WebService& web, const ChatSender& sender, const QString& text, const QString& stamp);

// One drawn row of the board.
struct ChatBoardRow {
    int Row = 1;  // 1..10 from the top
    qint64 Score = 0;
    QString Country, Sex;
    QString Header;  // City : stamp version : Nick, "_" shown as blanks
    QString Text;    // "_" shown as blanks
    bool New = false;
};
// The records in their rows: the i-th record in row i, or in row 11 - i with the
// last message at the bottom; empty records ("#" nick) are left out.
QList<ChatBoardRow> ChatBoardRows(const TKavRecordTable& records, bool lastAtBottom, qint64 seen);

struct ChatBoardPictures {
    std::function<QImage(const QString& countryCode)> Flag;
    QImage Man, Woman, NewMark;
};
inline constexpr int kChatBoardWidth = 700;
inline constexpr int kChatBoardHeight = 500;
// Paints the 700 x 500 board: ten framed rows, then the rows, or `noConnect`
// across the top when the read failed.
void PaintChatBoard(QPainter& painter, const QFont& font, const ChatBoardRead& read, bool lastAtBottom, qint64 seen,
                    const ChatBoardPictures& pictures, const QString& noConnect);

}  // namespace pelko
