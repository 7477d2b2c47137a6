/*
 * Reads, writes and paints the chat board kept in world table ChatBoardTable. Each check compares
 * a number from a state file with one from the server: CheckNews uses the news page number, and
 * CheckChat uses the score of the board's first record. PostChatMessage reads the board first and
 * numbers the new message one above that first record, then writes it. ChatBoardRows turns records
 * into placed rows, and PaintChatBoard draws the framed background and then those rows.
 */
#include "chat_board.h"

#include <QFont>
#include <QPainter>

namespace pelko {

NewsCheckResult CheckNews(const WebService& web, const QString& newsStatePath) {
    NewsCheckResult result;
    result.Stored = ReadNewsState(newsStatePath);
    result.PageNumber = ReadNewsNumber(web);
    return result;
}

ChatCheckResult CheckChat(const WebService& web, const QString& chatStatePath) {
    ChatCheckResult result;
    result.File = ReadChatState(chatStatePath);
    const ChatBoardRead board = ReadChatBoard(web);
    // The first record's score stands for the newest message; a failed read gives 0, so with a
    // stored Seen of 0 or more nothing counts as unseen.
    result.Newest = board.Ok ? board.Records[0].Score : 0;
    return result;
}

ChatBoardRead ReadChatBoard(const WebService& web) {
    ChatBoardRead read;
    read.Ok = ReadWorldTable(web, ChatBoardTable, read.Records);
    return read;
}

qint64 PostChatMessage(const WebService& web, const ChatSender& sender, const QString& text, const QString& stamp) {
    const ChatBoardRead board = ReadChatBoard(web);
    // Without a successful read there is no number to build on, so nothing is written.
    if (!board.Ok) return 0;
    WorldResult message;
    message.Gid = ChatBoardTable;
    message.Nick = sender.Nick;
    message.City = sender.City;
    message.Country = sender.Country;
    message.Sex = sender.Sex;
    // For example, a newest score of 1234 makes this message 1235.
    message.Score = board.Records[0].Score + 1;
    message.R9 = stamp;
    message.R10 = text;
    // The same number is returned only when the write succeeded.
    return WriteWorldResult(web, message) ? message.Score : 0;
}

QList<ChatBoardRow> ChatBoardRows(const TKavRecordTable& records, bool lastAtBottom, qint64 seen) {
    QList<ChatBoardRow> rows;
    // i counts from 1. With lastAtBottom, the first record lands in row 10 and the tenth in row 1.
    for (int i = 1; i <= int(records.size()); ++i) {
        const TKavRecord& r = records[size_t(i - 1)];
        // A skipped "#" record still keeps its row number, leaving that row blank.
        if (r.Nick == QLatin1String("#")) continue;
        ChatBoardRow row;
        row.Row = lastAtBottom ? 11 - i : i;
        row.Score = r.Score;
        row.Country = r.Country;
        row.Sex = r.R07;
        row.Header = r.City + QStringLiteral(" : ") + ChatShownText(r.R09) + QLatin1Char(' ') + r.R08 +
                     QStringLiteral(" : ") + r.Nick;
        row.Text = ChatShownText(r.R10);
        // New when the message is numbered above the last one seen.
        row.New = r.Score > seen;
        rows << row;
    }
    return rows;
}

namespace {

// A framed half-row: the outline, then one-pixel lines from `top` colour to white.
void FrameHalf(QPainter& p, int y, const QColor& outline, const QColor& top) {
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, y, kChatBoardWidth - 1, 25);
    // 23 lines fill rows y + 1 to y + 23, with t going from 0 to 1. The top line is the given
    // colour and the bottom line pure white. At the midpoint (k 11, t 0.5), red 200 becomes 200 +
    // 55 * 0.5 = 227.
    for (int k = 0; k < 23; ++k) {
        const double t = k / 22.0;
        p.setPen(QColor(int(top.red() + (255 - top.red()) * t), int(top.green() + (255 - top.green()) * t),
                        int(top.blue() + (255 - top.blue()) * t)));
        p.drawLine(1, y + 1 + k, 698, y + 1 + k);
    }
}

}  // namespace

void PaintChatBoard(QPainter& p, const QFont& font, const ChatBoardRead& read, bool lastAtBottom, qint64 seen,
                    const ChatBoardPictures& pictures, const QString& noConnect) {
    // Ten rows of 50 pixels fill the 500-pixel height: a red-framed half for the header above a
    // blue-framed half for the text.
    for (int r = 0; r < 10; ++r) {
        FrameHalf(p, 50 * r, QColor(128, 0, 0), QColor(255, 200, 200));
        FrameHalf(p, 50 * r + 25, QColor(0, 0, 128), QColor(200, 200, 255));
    }
    QFont bold = font;
    bold.setBold(true);
    p.setFont(bold);
    // Each text sits in the middle of its 25-pixel half-row, where a 16-pixel cell
    // drawn 4 pixels down stands, whatever the face's leading.
    const int line = 23;
    const Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    // On a failed read, only the background and the message in the top half-row are drawn.
    if (!read.Ok) {
        p.setPen(Qt::red);
        p.drawText(QRect(0, 1, kChatBoardWidth, line), Qt::AlignHCenter | Qt::AlignVCenter, noConnect);
        return;
    }
    for (const ChatBoardRow& row : ChatBoardRows(read.Records, lastAtBottom, seen)) {
        // Row r starts at 50 * (r - 1). The header sits in its upper half at y + 1 and the text in
        // its lower half at y + 26.
        const int y = 50 * (row.Row - 1);
        p.setPen(Qt::red);
        p.drawText(QRect(5, y + 1, 60, line), align, QString::number(row.Score) + QLatin1Char('.'));
        // The flag lookup is optional; the images are drawn at their own size.
        if (pictures.Flag) {
            const QImage flag = pictures.Flag(row.Country);
            if (!flag.isNull()) p.drawImage(QPoint(60, y + 6), flag);
        }
        // A Sex that starts with 'M' gets the Man picture; anything else, empty included, gets the
        // Woman picture.
        const QImage& sex = row.Sex.startsWith(QLatin1Char('M')) ? pictures.Man : pictures.Woman;
        if (!sex.isNull()) p.drawImage(QPoint(80, y + 4), sex);
        p.setPen(QColor(128, 0, 0));
        p.drawText(QRect(105, y + 1, 540, line), align, row.Header);
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRect(5, y + 26, 640, line), align, row.Text);
        // The mark is drawn beside both halves of a new message.
        if (row.New && !pictures.NewMark.isNull()) {
            p.drawImage(QPoint(650, y + 5), pictures.NewMark);
            p.drawImage(QPoint(650, y + 30), pictures.NewMark);
        }
    }
}

}  // namespace pelko
