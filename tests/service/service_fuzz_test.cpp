// Random and oversized bodies against every script of the real service: it must
// stay up, answer every request without internals, and keep its data unchanged.
#include <gtest/gtest.h>

#include <curl/curl.h>

#include <random>
#include <string>

#include "service_harness.h"

using pelko::testing::Backend;
using pelko::testing::ServiceInstance;

namespace {

// Status stays 0 when curl gets no complete answer, such as a time-out or a connection closed
// during upload.
struct RawReply {
    long Status = 0;
    std::string Body;
};

size_t Collect(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Uses a fresh handle per call, so every fuzz request opens its own connection. `contentType` is
// sent exactly as given, malformed ones included. The empty "Expect:" stops curl from waiting for
// a 100 Continue before a large body.
RawReply RawPost(const std::string& url, const std::string& body, const std::string& contentType) {
    RawReply reply;
    CURL* curl = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.Body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 10000L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The status is read only after a completed transfer; otherwise the reply keeps Status 0 and
    // whatever body arrived.
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.Status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return reply;
}

// The rounds take these paths in turn, by round % 5, so each path gets 80 of the 400 rounds.
const char* const Scripts[] = {"/pelko/account.php", "/pelko/top10.php", "/pelko/stat.php", "/pelko/tourney.php",
                               "/pelko/nothing.php"};
// The last type carries a raw 0xff byte inside a quoted charset.
const char* const Types[] = {"application/x-www-form-urlencoded", "application/x-www-form-urlencoded; charset=UTF-8",
                             "application/x-www-form-urlencoded; charset=windows-1251", "text/plain",
                             "application/x-www-form-urlencoded; charset=\"\xff\""};
const char* const Names[] = {"nick", "pw", "city", "gid", "rgid", "score", "label0", "label1", "labelkavread",
                             "labelkavsave", "labelinforead", "labelinfosave", "crdpelkokon", "crdpelkobest",
                             "crdpelkorating", "crdpelkokonl", "stat1", "stat3", "r1", "r04", "from", "email"};

// Everything a reader can see of the stored data.
std::string Snapshot(const std::string& base) {
    // Reads are made both with and without a charset in the type, so a change visible through
    // either decoding shows in the snapshot.
    const std::string form = "application/x-www-form-urlencoded; charset=UTF-8";
    const std::string text = "application/x-www-form-urlencoded";
    std::string all;
    // Each reply is followed by "|", so text that moves from one read into another still alters
    // the joined string.
    all += RawPost(base + "/pelko/account.php", "nick=Keeper&pw=secret1&label0=0", form).Body + "|";
    all += RawPost(base + "/pelko/account.php", "label1=0", text).Body + "|";
    all += RawPost(base + "/pelko/account.php", "crdpelkokon=0", form).Body + "|";
    all += RawPost(base + "/pelko/account.php", "nick=Keeper&pw=secret1&crdpelkobest=0", form).Body + "|";
    all += RawPost(base + "/pelko/account.php", "nick=Keeper&labelkavread=0", form).Body + "|";
    all += RawPost(base + "/pelko/account.php", "nick=Keeper&labelinforead=0", form).Body + "|";
    // Both the gid and the rgid form are read for each of tables 2, 100 and 302.
    for (const char* gid : {"2", "100", "302"}) {
        all += RawPost(base + "/pelko/top10.php", std::string("gid=") + gid, form).Body + "|";
        all += RawPost(base + "/pelko/top10.php", std::string("rgid=") + gid, form).Body + "|";
    }
    all += RawPost(base + "/pelko/stat.php", "gid=2", form).Body;
    return all;
}

std::string RandomBody(std::mt19937& random) {
    std::string body;
    // Picks one of three body shapes: raw bytes, named fields with bad values, or separators.
    switch (random() % 3) {
    case 0: {  // bytes
        const size_t n = random() % 3000;
        // Up to 2999 bytes over the full 0–255 range, zero bytes included.
        for (size_t i = 0; i < n; ++i) body += static_cast<char>(random() % 256);
        break;
    }
    case 1: {  // real field names with values no check accepts (each holds a control byte)
        const int fields = 1 + static_cast<int>(random() % 14);
        for (int i = 0; i < fields; ++i) {
            if (i) body += '&';
            body += Names[random() % std::size(Names)];
            body += '=';
            const size_t n = random() % 40;
            // Value bytes lie in 32..255, and the byte after them lies in 1..31, so every value
            // ends in a control byte.
            for (size_t k = 0; k < n; ++k) body += static_cast<char>(32 + random() % 224);
            body += static_cast<char>(1 + random() % 31);
        }
        break;
    }
    default: {  // separators and percent escapes in bulk
        const char pieces[] = "&=%$*~#+ 0";
        const size_t n = random() % 2000;
        // sizeof pieces - 1 leaves out the terminating NUL, so only the ten listed characters are
        // drawn.
        for (size_t i = 0; i < n; ++i) body += pieces[random() % (sizeof pieces - 1)];
    }
    }
    return body;
}

}  // namespace

TEST(ServiceFuzz, RandomAndOversizedBodiesChangeNothing) {
    ServiceInstance service(Backend::Sqlite);
    ASSERT_TRUE(service.Ok()) << service.Failure();
    const std::string base = service.BaseUrl().toStdString();
    const std::string text = "application/x-www-form-urlencoded";
    // Some data to keep.
    ASSERT_EQ(RawPost(base + "/pelko/account.php",
                      "nick=Keeper&pw=secret1&city=Omsk&country1=Russia&country2=1-001&sex=M&email=k@p&dater=1.1.2026"
                      "&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0",
                      text).Body,
              "ok");
    ASSERT_EQ(RawPost(base + "/pelko/top10.php", "gid=2&nick=Keeper&city=Omsk&country=1-001&score=50&R7=M&R8=5.7f&R9=#&R10=#*",
                      text).Body,
              "$1");
    ASSERT_EQ(RawPost(base + "/pelko/stat.php", "gid=2&stat1=1&stat2=1", text).Body, "ok");
    // Taken after seeding and compared with a second snapshot at the end; the fuzz requests must
    // not change any reply in it.
    const std::string before = Snapshot(base);

    // A fixed seed makes every run send the same 400 bodies, so a failure repeats.
    std::mt19937 random(20261212);
    for (int round = 0; round < 400; ++round) {
        const std::string url = base + Scripts[round % std::size(Scripts)];
        const RawReply reply = RawPost(url, RandomBody(random), Types[random() % std::size(Types)]);
        // A status of 0 (no answer) fails here; only these three statuses pass.
        ASSERT_TRUE(reply.Status == 200 || reply.Status == 404 || reply.Status == 413) << reply.Status;
        // Four bytes are enough for "no" or an empty read; anything longer means the service sent
        // more text, such as an error page.
        EXPECT_LE(reply.Body.size(), 4u) << reply.Body;  // "no", or an empty read; never an error page
    }
    // Oversized bodies: announced too large, or too large to be a form at all.
    for (const size_t size : {size_t(17 * 1024), size_t(1024 * 1024), size_t(8 * 1024 * 1024)}) {
        for (const char* script : Scripts) {
            const RawReply reply = RawPost(base + script, "gid=2&" + std::string(size, 'a'), text);
            // 0 is allowed because the service may refuse and close while curl is still uploading,
            // leaving curl without a complete reply.
            EXPECT_TRUE(reply.Status == 413 || reply.Status == 0) << script << " " << size << " " << reply.Status;
        }
    }
    // Fails if the service process has exited at any point during the rounds.
    ASSERT_TRUE(service.Alive());
    EXPECT_EQ(Snapshot(base), before);
}
