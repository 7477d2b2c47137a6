// pelko-tool club check|show|store|remove|password FILE ...: the club file
// operations exactly as the program runs them.
#include "club_file.h"
#include "club_members.h"
#include "command.h"
#include "file_write.h"

#include <iostream>

namespace {

using pelko::tool::Args;
using pelko::tool::JsonString;

// Member text is held as ANSI bytes and converted here so it can go into UTF-8 JSON.
std::string Utf8(const QByteArray& ansi) { return pelko::AnsiText(ansi).toStdString(); }

// Returns text ready to drop into JSON: a quoted name for an error, or bare null when there is
// none.
const char* ErrorName(pelko::ClubFileError error) {
    switch (error) {
    case pelko::ClubFileError::Missing: return "\"missing\"";
    case pelko::ClubFileError::Incorrect: return "\"incorrect\"";
    case pelko::ClubFileError::None: break;
    }
    return "null";
}

// Prints the start-up check as one JSON line. The exit code is 0 only when the check passes, 1
// otherwise.
int Check(const QString& path) {
    const pelko::ClubCheck check = pelko::CheckClubFile(path);
    std::cout << "{\"ok\":" << (check.Ok() ? "true" : "false") << ",\"error\":" << ErrorName(check.Error)
              << ",\"language\":" << (check.Russian ? 1 : 0) << ",\"mark\":" << JsonString(check.Mark.toStdString())
              << ",\"blocked\":" << (check.Blocked ? "true" : "false") << "}\n";
    return check.Ok() ? 0 : 1;
}

// The operations run only on a file that passes the start-up check, which also
// decides whether writing is blocked.
bool Prepare(const QString& path) {
    const pelko::ClubCheck check = pelko::CheckClubFile(path);
    if (check.Ok()) return true;
    std::cerr << "club: " << (check.Error == pelko::ClubFileError::Missing ? "Can`t find the file" : "The incorrect file")
              << " \"" << path.toStdString() << "\"!\n";
    return false;
}

// Written and Unchanged both count as success. Every failure prints its reason on stderr and
// returns 1.
int ReportWrite(pelko::ClubWriteResult result) {
    switch (result) {
    case pelko::ClubWriteResult::Written:
    case pelko::ClubWriteResult::Unchanged: return 0;
    case pelko::ClubWriteResult::Blocked: std::cerr << "club: the file is read-only; nothing written\n"; return 1;
    case pelko::ClubWriteResult::Unreadable: std::cerr << "club: The incorrect file\n"; return 1;
    case pelko::ClubWriteResult::DiskError: std::cerr << "club: " << pelko::kErrorOfDiskWriting << "\n"; return 1;
    }
    return 1;
}

// The file's first five lines (indexes 0..4) are member places and the next ten (5..14) are best
// cycles, read by fixed columns. Member lines hold the name in 0..19, rating in 20..29, games in
// 30..36 and score in 38..43. Best-cycle lines hold the name in 0..19 and the score in 20..25.
int Show(const QString& path) {
    pelko::ClubLines lines;
    if (!Prepare(path) || !pelko::ReadClubLines(path, lines)) return 1;
    std::string out = "{\"members\":[";
    for (int i = 0; i < 5; ++i) {
        const QByteArray& l = lines[i];
        const bool free = pelko::MemberPlaceFree(l);
        out += i ? "," : "";
        out += "{\"place\":" + std::to_string(i + 1) + ",\"free\":" + (free ? "true" : "false");
        if (!free) {
            // A rating that cannot be read prints as null; any other rating prints with six
            // decimals.
            const auto rating = pelko::ClubRatingValue(l.mid(20, 10));
            out += ",\"name\":" + JsonString(Utf8(l.left(20)).c_str()) +
                   ",\"rating\":" + (rating ? QByteArray::number(*rating, 'f', 6).toStdString() : "null") +
                   ",\"games\":" + std::to_string(l.mid(30, 7).trimmed().toInt()) +
                   ",\"score\":" + std::to_string(l.mid(38, 6).trimmed().toInt());
        }
        out += "}";
    }
    out += "],\"best\":[";
    // All ten best-cycle places are listed, whether or not they hold a name.
    for (int i = 0; i < 10; ++i) {
        const QByteArray& l = lines[5 + i];
        out += (i ? "," : "") + std::string("{\"place\":") + std::to_string(i + 1) +
               ",\"name\":" + JsonString(Utf8(l.left(20))) + ",\"score\":" + std::to_string(l.mid(20, 6).trimmed().toInt()) +
               "}";
    }
    std::cout << out << "]}\n";
    return 0;
}

int RunClub(const Args& args) {
    const Args pos = pelko::tool::Positional(args, {"--cycle-ended"});
    if (pos.size() != 2) {
        std::cerr << "usage: pelko-tool club check|show|store|remove|password FILE [options]\n";
        return 2;
    }
    const std::string& op = pos[0];
    const QString path = QString::fromStdString(pos[1]);
    if (op == "check") return Check(path);
    if (op == "show") return Show(path);
    if (op == "store") {
        const std::string text = pelko::tool::OptionValue(args, "--line");
        const QByteArray line = pelko::AnsiBytes(QString::fromStdString(text));
        // The length is checked after ANSI conversion, so it counts the bytes as they will be
        // stored.
        if (line.size() != pelko::kMemberLineLength) {
            std::cerr << "club store: --line must be 59 characters\n";
            return 2;
        }
        if (!Prepare(path)) return 1;
        const auto result = pelko::StoreMember(path, line, pelko::tool::HasFlag(args, "--cycle-ended"));
        // The place is printed before the write result is looked at, so stdout gets a JSON line
        // even when the exit code reports failure.
        std::cout << "{\"place\":" << result.Place << "}\n";
        return ReportWrite(result.Result);
    }
    // A missing or non-numeric --place gives 0, which remove refuses. Password passes the value on
    // unchecked.
    const int place = std::atoi(pelko::tool::OptionValue(args, "--place", "0").c_str());
    if (op == "remove") {
        if (place < 1 || place > 5) {
            std::cerr << "club remove: --place is 1..5\n";
            return 2;
        }
        if (!Prepare(path)) return 1;
        return ReportWrite(pelko::RemoveMember(path, place));
    }
    if (op == "password") {
        if (!Prepare(path)) return 1;
        const auto password = pelko::DecodePassword(path, place);
        if (!password) {
            std::cerr << "club password: no member at place " << place << "\n";
            return 1;
        }
        std::cout << JsonString(password->toStdString()) << "\n";
        return 0;
    }
    std::cerr << "club: unknown operation '" << op << "'\n";
    return 2;
}

const pelko::tool::Registrar reg{
    {"club",
     "club check FILE | club show FILE | club store FILE --line TEXT [--cycle-ended] |\n"
     "      club remove FILE --place K | club password FILE --place K",
     &RunClub}};

}  // namespace
