// The HTTP front under attack: request framing, bounded buffers, time-outs, the
// connection cap, a slow login beside a read, form posts without a charset and
// links out of the data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "cp1251.h"
#include "service_client.h"
#include "service_harness.h"

using namespace pelko::testing;

namespace {

// Returns the text before the first CRLF, or the whole reply when it has none.
std::string StatusLine(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

// Returns the upper middle value for an even count, e.g. {1,2,3,4} gives 3, and 0 for an empty
// vector.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

TEST(ServiceHttp, AmbiguousOrOversizedRequestsAreRefusedBeforeTheirBody) {
    ServiceInstance service(Backend::Sqlite);
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const int port = PortOf(service.BaseUrl().toStdString());
    const std::string start = "POST /pelko/top10.php HTTP/1.1\r\nHost: x\r\n";
    struct Case {
        const char* Name;
        std::string Headers;
        const char* Status;
    } cases[] = {
        {"chunked without a blank", "Transfer-Encoding:chunked\r\n", "411"},
        {"chunked after a tab", "Transfer-Encoding:\tchunked\r\n", "411"},
        {"length and chunked", "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n", "400"},
        {"two different lengths", "Content-Length: 5\r\nContent-Length: 6\r\n", "400"},
        {"length over the limit", "Content-Length: 20000\r\n", "413"},
        {"folded header", "X-A: a\r\n b\r\n", "400"},
    };
    for (const Case& c : cases) {
        // A fresh connection per case, since each refusal is expected to close it.
        RawConnection raw(port);
        ASSERT_TRUE(raw.Ok());
        // Sent in small pieces, as a trickle would: the head is read whole however it arrives.
        const std::string head = start + c.Headers + "\r\n";
        // Seven-byte pieces with 1 ms pauses, so header names and line ends are split across
        // reads.
        for (size_t at = 0; at < head.size(); at += 7) {
            raw.Send(head.substr(at, 7));
            usleep(1000);
        }
        // The first 12 characters are "HTTP/1.1 " (nine) plus the three-digit status.
        EXPECT_EQ(StatusLine(raw.Receive()).substr(0, 12), std::string("HTTP/1.1 ") + c.Status) << c.Name;
        EXPECT_TRUE(raw.Closed()) << c.Name;
    }

    // A chunked body trickled after the head finds the connection closed: nothing of it is kept.
    RawConnection trickle(port);
    trickle.Send(start + "Transfer-Encoding: chunked\r\n\r\n");
    EXPECT_EQ(StatusLine(trickle.Receive()).substr(0, 12), "HTTP/1.1 411");
    EXPECT_TRUE(trickle.Closed());
    // Chunk size 400 hex = 1024, which matches the 1024 bytes that follow it.
    const std::string chunk = "400\r\n" + std::string(1024, 'a') + "\r\n";
    int sent = 0;
    // Send fails once the service has closed the socket, so fewer than 1000 sends shows the body
    // was not taken in.
    while (sent < 1000 && trickle.Send(chunk)) {
        ++sent;
        usleep(1000);
    }
    EXPECT_LT(sent, 1000);
    // A head that never ends is cut off at its limit.
    RawConnection endless(port);
    endless.Send(start + "X-Long: ");
    // Up to 20 KiB of one header value with no line end; the loop stops early when Send fails.
    for (int i = 0; i < 20 && endless.Send(std::string(1024, 'b')); ++i) {}
    EXPECT_EQ(StatusLine(endless.Receive()).substr(0, 12), "HTTP/1.1 431");
    // Two requests in one piece get two replies, in order, on the kept connection.
    RawConnection pipelined(port);
    // Content-Length 6 is exactly the length of "rgid=2".
    const std::string one = "POST /pelko/top10.php HTTP/1.1\r\nHost: x\r\nContent-Length: 6\r\n\r\nrgid=2";
    pipelined.Send(one + one + "GET /pelko/nothing.html HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const std::string replies = pipelined.Receive();
    EXPECT_EQ(replies.find("HTTP/1.1 200"), 0u);
    // The search starts at offset 10, past the first status line, so the second 200 must be a
    // separate reply.
    EXPECT_NE(replies.find("HTTP/1.1 200", 10), std::string::npos);
    EXPECT_NE(replies.find("HTTP/1.1 404"), std::string::npos);
    // The third request's "Connection: close" makes the service close, so Receive returns without
    // waiting out its 5 s.
    EXPECT_TRUE(pipelined.Closed());
    // The service is still there for everyone else, and a read after a write sees it.
    const std::string top10 = service.BaseUrl().toStdString() + "/pelko/top10.php";
    // An empty table reads as "", one result answers "$1", and the read then begins with that
    // entry.
    EXPECT_EQ(Post(top10, "gid=2").Body, "");
    EXPECT_EQ(Post(top10, ResultBody(2, "Anna", 70)).Body, "$1");
    EXPECT_EQ(Post(top10, "gid=2").Body.substr(0, 10), "$1 1 70 An");
}

TEST(ServiceHttp, IdleAndHalfSentConnectionsAreClosedAndTheCapRefusesCleanly) {
    // 300 ms request and idle time-outs with room for three connections, so a fourth is over the
    // cap.
    ServiceInstance service(Backend::Sqlite, {"--request-timeout-ms", "300", "--idle-timeout-ms", "300",
                                              "--max-connections", "3"});
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const int port = PortOf(service.BaseUrl().toStdString());
    {
        RawConnection a(port), b(port), c(port);
        a.Send("POST /pelko/top10.php HTTP/1.1\r\nHost: x\r\nContent-Len");  // and never more
        // The 100 ms pause lets the first three be accepted before the fourth connects.
        usleep(100000);
        RawConnection d(port);  // the fourth
        EXPECT_EQ(StatusLine(d.Receive()).substr(0, 12), "HTTP/1.1 503");
        EXPECT_TRUE(d.Closed());
        // `a` sent part of a head and then stopped, so it should get 408 once its 300 ms request
        // time-out runs out.
        EXPECT_EQ(StatusLine(a.Receive()).substr(0, 12), "HTTP/1.1 408");
        EXPECT_TRUE(a.Closed());
        // Called only to wait; an idle connection is expected to be closed without any reply.
        b.Receive();
        EXPECT_TRUE(b.Closed());  // said nothing at all
    }
    // 400 ms, more than both 300 ms time-outs, so the closed connections have freed their slots
    // before the next request.
    usleep(400000);
    EXPECT_EQ(Post(service.BaseUrl().toStdString() + "/pelko/top10.php", "rgid=2").Body, "$0");
}

// Password hashing runs on its own threads: a read answers while logins hash.
TEST(ServiceHttp, SlowLoginsDoNotHoldUpAnUnrelatedRead) {
    // The "interactive" cost makes each login take long enough to compare with a read.
    ServiceInstance service(Backend::Sqlite, {"--hash-cost", "interactive"});
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const std::string base = service.BaseUrl().toStdString();
    ASSERT_EQ(Post(base + "/pelko/account.php", RegisterBody("Slow", "secret1")).Body, "ok");
    std::atomic<bool> stop{false};
    std::vector<double> logins;
    std::mutex loginsLock;
    std::vector<std::thread> loggers;
    for (int i = 0; i < 3; ++i)
        loggers.emplace_back([&] {
            // Each thread has its own client, and so its own kept connection.
            HttpClient c;
            while (!stop) {
                const auto t0 = std::chrono::steady_clock::now();
                const HttpReply r = c.Post(base + "/pelko/account.php", "nick=Slow&pw=secret1&label0=0");
                const double ms = Milliseconds(std::chrono::steady_clock::now() - t0);
                std::lock_guard<std::mutex> lock(loginsLock);
                // rfind(prefix, 0) == 0 is a prefix test: only logins answered "ok$…" are timed.
                if (r.Body.rfind("ok$", 0) == 0) logins.push_back(ms);
            }
        });
    // Gives the login threads 300 ms to start hashing before the reads begin.
    usleep(300000);
    HttpClient reader;
    std::vector<double> reads;
    for (int i = 0; i < 30; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(reader.Post(base + "/pelko/top10.php", "gid=2").Status, 200);
        reads.push_back(Milliseconds(std::chrono::steady_clock::now() - t0));
        usleep(20000);
    }
    stop = true;
    for (std::thread& t : loggers) t.join();
    // Needs at least three timed logins for a meaningful median.
    ASSERT_GE(logins.size(), 3u);
    // Relative, with a wide margin: a read queued behind the hashing would take about a login.
    EXPECT_LT(Median(reads) * 4, Median(logins)) << "read " << Median(reads) << " ms, login " << Median(logins) << " ms";
}

TEST(ServiceHttp, FormPostsWithoutCharsetAreDecoded) {
    ServiceInstance service(Backend::Sqlite);
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const std::string account = service.BaseUrl().toStdString() + "/pelko/account.php";
    // curl_easy_escape percent-encodes every one of these punctuation characters, while the
    // text-post case below sends them raw.
    const std::string nick = "Mr(x)!,@", pw = "p!(),@w";
    // Converted to Windows-1251 before escaping, so the percent escapes carry Windows-1251 bytes.
    const std::string city = pelko::Utf8ToCp1251("Тверь");
    // Every value percent-encoded, no charset: the decoded bytes are Windows-1251.
    const std::string formB = "nick=" + Escape(nick) + "&pw=" + Escape(pw) + "&city=" + Escape(city) +
                              "&country1=Russia&country2=1-001&sex=M&email=" + Escape("k@p") +
                              "&dater=1.1.2026&R01=xxx&R02=xxx&R03=xxx";
    ASSERT_EQ(Post(account, formB).Body, "ok");
    struct Case {
        const char* Name;
        std::string Body;
        std::string Type;
    } cases[] = {
        {"form, no charset", "nick=" + Escape(nick) + "&pw=" + Escape(pw) + "&label0=0", ""},
        {"form, charset UTF-8", "nick=" + Escape(nick) + "&pw=" + Escape(pw) + "&label0=0",
         "application/x-www-form-urlencoded; charset=UTF-8"},
        {"text post", "nick=" + nick + "&pw=" + pw + "&label0=0", ""},
    };
    // All three encodings must log in the same account and produce the same reply.
    for (const Case& c : cases)
        EXPECT_EQ(Post(account, c.Body, c.Type).Body, "ok$Тверь Russia 1-001 M k@p 1.1.2026 xxx xxx xxx 0 0 0$") << c.Name;
}

TEST(ServiceHttp, LinksOutOfTheDataFolderAreNotFollowed) {
    ServiceInstance service(Backend::Sqlite);
    ASSERT_TRUE(service.Ok()) << service.Failure();
    QTemporaryDir outside;
    QFile secret(outside.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    const QDir data(QString::fromStdString(service.DataDir()));
    QFile inside(data.filePath(QStringLiteral("downloads/real.txt")));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("cards");
    inside.close();
    QFile big(data.filePath(QStringLiteral("downloads/big.bin")));  // streamed in pieces
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    std::string bigBytes;
    // Each byte is (i * 131) >> 3 cut to a char, e.g. i = 1 gives 16, over 3 MiB in all.
    for (int i = 0; i < 3 * 1024 * 1024; ++i) bigBytes += static_cast<char>((i * 131) >> 3);
    big.write(bigBytes.data(), static_cast<qint64>(bigBytes.size()));
    big.close();
    // leak.txt points outside the data folder, and alias.txt points to a file inside it.
    ASSERT_TRUE(QFile::link(secret.fileName(), data.filePath(QStringLiteral("downloads/leak.txt"))));
    ASSERT_TRUE(QFile::link(inside.fileName(), data.filePath(QStringLiteral("downloads/alias.txt"))));
    // news.html exists in the data folder from the first start; it is replaced by a link to the
    // outside file.
    ASSERT_TRUE(QFile::remove(data.filePath(QStringLiteral("news.html"))));
    ASSERT_TRUE(QFile::link(secret.fileName(), data.filePath(QStringLiteral("news.html"))));
    const std::string base = service.BaseUrl().toStdString();
    struct Case {
        const char* Path;
        long Status;
        std::string Body;
    } cases[] = {
        {"/downloads/zirur/cards/big.bin", 200, bigBytes},
        {"/downloads/zirur/cards/real.txt", 200, "cards"},
        {"/downloads/zirur/cards/alias.txt", 200, "cards"},  // a link that stays inside
        {"/downloads/zirur/cards/leak.txt", 404, "no"},
        {"/pelko/news.html", 404, "no"},
    };
    for (const Case& c : cases) {
        const HttpReply r = HttpClient().Get(base + c.Path);
        EXPECT_EQ(r.Status, c.Status) << c.Path;
        // EXPECT_TRUE over == keeps a 3 MiB mismatch from being printed in full; only the size is
        // shown.
        EXPECT_TRUE(r.Body == c.Body) << c.Path << ": " << r.Body.size() << " bytes";
    }
    // The payment page the account window opens is there from the first start.
    const HttpReply pay = HttpClient().Get(base + "/pelko/pay.html");
    EXPECT_EQ(pay.Status, 200);
    // Checks that the page has expected content and is not just an empty 200.
    EXPECT_NE(pay.Body.find("Kavs"), std::string::npos);
}
