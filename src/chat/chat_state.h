// What the player has seen of the chat board and the news, kept in two small files
// of the family folder that every game of the family shares:
//   KavChatKav.ini  the newest message seen, "Last message at the bottom",
//                   "Open this window when a new message" (three lines, CR LF)
//   KavNewsKav.ini  the newest news item opened (one line)
// and the character rule of the board: its records are split at blanks, so a
// message holds only Latin and Russian letters, digits and ! ( ) , - . @ _.
#pragma once

#include <QDateTime>
#include <QString>

namespace pelko {

struct ChatFileState {
    qint64 Seen = 0;
    bool LastMessageAtBottom = false;
    bool OpenOnNewMessage = false;
};

QString ChatStatePath(const QString& familyFolder);
QString NewsStatePath(const QString& familyFolder);

// Creates the file with "1", "0", "0" when it is missing; a file that cannot be
// read reads as number 0 with both options off, a first line that is not a number
// as 0.
ChatFileState ReadChatState(const QString& path);
// Rewrites the file whole (a temporary file renamed over it, a second attempt when
// the first fails). Returns whether it was written.
bool WriteChatState(const QString& path, const ChatFileState& state);

// 0 when the file is missing or its line is not a number.
qint64 ReadNewsState(const QString& path);
bool WriteNewsState(const QString& path, qint64 number);

// Whether a character may travel on the board as it is.
bool ChatCharAllowed(QChar c);
// Every other character (the blank too) becomes "_".
QString ChatPostText(const QString& text);
// On the board every "_" shows as a blank.
QString ChatShownText(const QString& text);
// The stamp of a message: time "_" date "_" game, with no blank in it.
QString ChatStamp(const QDateTime& now, const QString& game = QStringLiteral("Pelko"));

}  // namespace pelko
