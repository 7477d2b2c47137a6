// The chat state files, the character rule, the board on the real service and the
// news check.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "chat_board.h"
#include "chat_state.h"
#include "service_harness.h"

using namespace pelko;
using pelko::testing::Backend;
using pelko::testing::ServiceInstance;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file fails the byte
// comparisons instead of stopping the test.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A fatal assertion here leaves only this helper and the calling test carries on, so a failed
// write shows up as a later mismatch.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Posting keeps Latin letters, digits, the marks in the second case and Cyrillic including Ё and
// ё; every other character, space included, becomes '_'. Showing turns every '_' into a space, so
// the typed '_' in "f_9" shows as a blank, and the tab and the four characters ";ü€#" all become
// '_'.
TEST(ChatText, OnlyTheThreeClassesTravelAsTyped) {
    struct Case {
        QString typed, posted, shown;
    } cases[] = {
        {QStringLiteral("Hello world?"), QStringLiteral("Hello_world_"), QStringLiteral("Hello world ")},
        {QStringLiteral("a,b.c-d!(e)@f_9"), QStringLiteral("a,b.c-d!(e)@f_9"), QStringLiteral("a,b.c-d!(e)@f 9")},
        {QStringLiteral("Привет Ёж ё"), QStringLiteral("Привет_Ёж_ё"), QStringLiteral("Привет Ёж ё")},
        {QStringLiteral("tab\there;ü€#"), QStringLiteral("tab_here____"), QStringLiteral("tab here    ")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatPostText(c.typed), c.posted) << c.typed.toStdString();
        EXPECT_EQ(ChatShownText(ChatPostText(c.typed)), c.shown) << c.typed.toStdString();
    }
    // The stamp holds no blank and names the game.
    const QString stamp = ChatStamp(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)));
    EXPECT_FALSE(stamp.contains(QLatin1Char(' ')));
    EXPECT_TRUE(stamp.endsWith(QStringLiteral("_Pelko")));
    EXPECT_EQ(ChatPostText(stamp), stamp);
}

TEST(ChatState, FilesAreCreatedReadAndRewritten) {
    QTemporaryDir dir;
    const QString chat = ChatStatePath(dir.path());
    const QString news = NewsStatePath(dir.path());

    // A missing chat file is created with "1", "0", "0".
    ChatFileState s = ReadChatState(chat);
    // The file holds one value per line, each ended by \r\n: the seen number, then the two options
    // as 1 or 0. Reading a missing file writes these defaults and returns them.
    EXPECT_EQ(ReadAll(chat), QByteArray("1\r\n0\r\n0\r\n"));
    EXPECT_EQ(s.Seen, 1);
    EXPECT_FALSE(s.LastMessageAtBottom);
    EXPECT_FALSE(s.OpenOnNewMessage);

    // The brace order is Seen, LastMessageAtBottom, OpenOnNewMessage, as the bytes written on the
    // next line show.
    ASSERT_TRUE(WriteChatState(chat, {57, true, false}));
    EXPECT_EQ(ReadAll(chat), QByteArray("57\r\n1\r\n0\r\n"));
    s = ReadChatState(chat);
    EXPECT_EQ(s.Seen, 57);
    EXPECT_TRUE(s.LastMessageAtBottom);

    // A first line that is not a number reads as 0; the options still count.
    WriteAll(chat, "x7\r\n0\r\n1\r\n");
    s = ReadChatState(chat);
    EXPECT_EQ(s.Seen, 0);
    EXPECT_TRUE(s.OpenOnNewMessage);

    // The news file holds a single number, and a missing or unparsable file reads as 0.
    EXPECT_EQ(ReadNewsState(news), 0);
    ASSERT_TRUE(WriteNewsState(news, 12));
    EXPECT_EQ(ReadAll(news), QByteArray("12\r\n"));
    EXPECT_EQ(ReadNewsState(news), 12);
    WriteAll(news, "twelve\r\n");
    EXPECT_EQ(ReadNewsState(news), 0);
}

// Runs each test against both storage backends, with a fresh service instance for every test.
class ChatService : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        Service = std::make_unique<ServiceInstance>(GetParam());
        // Skipping inside SetUp also skips the test body, so a run without Postgres shows as
        // skipped instead of failed.
        if (Service->SkippedForLackOfPostgres()) GTEST_SKIP() << Service->Failure();
        ASSERT_TRUE(Service->Ok()) << Service->Failure();
        Web.Endpoints = WebEndpoints::ForBase(Service->BaseUrl());
    }
    std::unique_ptr<ServiceInstance> Service;
    WebService Web;
    // Temporary directory for the state files; it is removed together with the fixture.
    QTemporaryDir Family;
};

TEST_P(ChatService, MessagesAreNumberedAndTheTenNewestShown) {
    // The header puts the second field first and the first field last, and the third field comes
    // back as the row's Country.
    const ChatSender me{QStringLiteral("Vasya"), QStringLiteral("Tver"), QStringLiteral("1-001"), QStringLiteral("1")};
    // An empty board: every entry unfilled, the first message gets number 1.
    ChatBoardRead board = ReadChatBoard(Web);
    ASSERT_TRUE(board.Ok);
    // The arguments after the records say whether the last message sits at the bottom and give the
    // seen number that decides the New marks.
    EXPECT_TRUE(ChatBoardRows(board.Records, false, 0).isEmpty());
    const QString stamp = ChatStamp(QDateTime::currentDateTime());
    // Returns the number the board gave the new message; 0 means the post failed, as the offline
    // test shows.
    EXPECT_EQ(PostChatMessage(Web, me, ChatPostText(QStringLiteral("Hi all?")), stamp), 1);

    for (int i = 2; i <= 12; ++i)
        ASSERT_EQ(PostChatMessage(Web, me, ChatPostText(QStringLiteral("message %1").arg(i)), stamp), i);

    board = ReadChatBoard(Web);
    ASSERT_TRUE(board.Ok);
    // Twelve messages are posted and ten are shown: rows 1 to 10 hold messages 12 down to 3. With
    // seen number 9, the New marks fall on messages 10, 11 and 12.
    QList<ChatBoardRow> rows = ChatBoardRows(board.Records, false, 9);
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0].Row, 1);
    EXPECT_EQ(rows[0].Score, 12);
    EXPECT_EQ(rows[0].Text, QStringLiteral("message 12"));
    EXPECT_TRUE(rows[0].Header.startsWith(QStringLiteral("Tver : ")));
    EXPECT_TRUE(rows[0].Header.endsWith(QStringLiteral(" : Vasya")));
    EXPECT_EQ(rows[9].Score, 3);
    EXPECT_EQ(rows[0].Country, QStringLiteral("1-001"));
    // New marks above the seen number only.
    int marked = 0;
    for (const ChatBoardRow& r : rows) marked += r.New;
    EXPECT_EQ(marked, 3);

    // With the last message at the bottom the newest stands in row 10.
    rows = ChatBoardRows(board.Records, true, 12);
    EXPECT_EQ(rows[0].Row, 10);
    EXPECT_EQ(rows[0].Score, 12);
    EXPECT_FALSE(rows[0].New);

    // The check compares the file's number with the newest message.
    const QString chat = ChatStatePath(Family.path());
    // A seen number of 10 against a newest of 12 makes the check unseen. File echoes what was read
    // from the chat file.
    ASSERT_TRUE(WriteChatState(chat, {10, false, true}));
    ChatCheckResult check = CheckChat(Web, chat);
    EXPECT_EQ(check.Newest, 12);
    EXPECT_TRUE(check.Unseen());
    EXPECT_TRUE(check.File.OpenOnNewMessage);
    ASSERT_TRUE(WriteChatState(chat, {12, false, false}));
    EXPECT_FALSE(CheckChat(Web, chat).Unseen());
}

TEST_P(ChatService, NewsNumberComesFromThePageMarker) {
    // The service serves this file from its data directory, so rewriting it changes the page that
    // each CheckNews call reads.
    const QString page = QString::fromStdString(Service->DataDir()) + QStringLiteral("/news.html");
    const QString state = NewsStatePath(Family.path());
    struct Case {
        QByteArray page;
        qint64 number;
    } cases[] = {
        {"<p>Новости</p><!-- KavNews00042 --> KavNews00099", 42},
        {"<p>no marker</p>", 0},
        {"<!-- KavNews12ab3 -->", 0},
        {"KavNews007", 0},
    };
    for (const Case& c : cases) {
        WriteAll(page, c.page);
        const NewsCheckResult r = CheckNews(Web, state);
        EXPECT_EQ(r.PageNumber, c.number) << c.page.toStdString();
        EXPECT_EQ(r.Unseen(), c.number > 0);
    }
    WriteAll(page, "KavNews00042");
    ASSERT_TRUE(WriteNewsState(state, 42));
    // The saved number equals the page's 42, so nothing is unseen.
    EXPECT_FALSE(CheckNews(Web, state).Unseen());
}

INSTANTIATE_TEST_SUITE_P(Backends, ChatService, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return std::string(pelko::testing::BackendName(info.param)); });

TEST(ChatOffline, AnUnreachableServiceFindsNothing) {
    QTemporaryDir family;
    WebService web;
    // Loopback port 9, where the test expects nothing to answer, so every request fails.
    web.Endpoints = WebEndpoints::ForBase(QStringLiteral("http://127.0.0.1:9"));
    const QString chat = ChatStatePath(family.path());
    ASSERT_TRUE(WriteChatState(chat, {3, false, false}));
    const ChatCheckResult check = CheckChat(web, chat);
    // A failed read leaves Newest at 0, so the saved 3 does not count as unseen. Likewise the post
    // returns 0 and the board read is not Ok.
    EXPECT_EQ(check.Newest, 0);
    EXPECT_FALSE(check.Unseen());
    EXPECT_FALSE(ReadChatBoard(web).Ok);
    EXPECT_EQ(PostChatMessage(web, {}, QStringLiteral("x"), QStringLiteral("s")), 0);
    EXPECT_FALSE(CheckNews(web, NewsStatePath(family.path())).Unseen());
}

}  // namespace
