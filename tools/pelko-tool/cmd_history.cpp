// pelko-tool history append DIR --name NAME --result N --rating X --kind K [--time hh:nn] [--date TEXT]
// pelko-tool history list DIR
// DIR is the history folder itself.
#include "command.h"
#include "history_file.h"

#include <QLocale>

#include <iostream>

namespace {

using pelko::tool::Args;
using pelko::tool::JsonString;
using pelko::tool::OptionValue;

// Builds one history entry from the options and appends it through AppendHistoryEntry. Result,
// rating and kind must all parse and kind must lie in 0..3, or the exit code is 2. A missing
// --name stays empty.
int Append(const QString& dir, const Args& args) {
    bool okResult = false, okRating = false, okKind = false;
    pelko::HisStr entry;
    entry.HName = QString::fromStdString(OptionValue(args, "--name"));
    entry.HRes = QString::fromStdString(OptionValue(args, "--result")).toInt(&okResult);
    // A comma is accepted as the decimal mark, so --rating 12,5 becomes 12.5.
    entry.HRei = QString::fromStdString(OptionValue(args, "--rating")).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&okRating);
    const int kind = QString::fromStdString(OptionValue(args, "--kind", "0")).toInt(&okKind);
    if (!okResult || !okRating || !okKind || kind < 0 || kind > 3) {
        std::cerr << "history append: --result N --rating X --kind 0..3 are needed\n";
        return 2;
    }
    entry.Ac = static_cast<uint8_t>(kind);
    pelko::HistoryFormats formats = pelko::SystemHistoryFormats();
    // --time and --date replace the system clock formatters with fixed text. An appended entry can
    // then carry a chosen stamp, and runs give repeatable output.
    if (pelko::tool::HasFlag(args, "--time")) {
        const QString time = QString::fromStdString(OptionValue(args, "--time"));
        formats.CurrentTime = [time] { return time; };
    }
    if (pelko::tool::HasFlag(args, "--date")) {
        const QString date = QString::fromStdString(OptionValue(args, "--date"));
        formats.CurrentDate = [date] { return date; };
    }
    const pelko::HistoryAppend append = pelko::AppendHistoryEntry(dir, entry, formats);
    // Any result other than Written exits 1 with the program's own save message. On success, the
    // number of the file written to is printed.
    if (append.Result != pelko::HistoryAppendResult::Written) {
        std::cerr << pelko::kCannotSaveHistory << "\n";
        return 1;
    }
    std::cout << "{\"file\":" << append.FileNumber << "}\n";
    return 0;
}

// Lists the files using the same system formats that writing uses, as a JSON array of number, date
// and entry count. Always exits 0.
int List(const QString& dir) {
    std::string out = "[";
    const auto items = pelko::ListHistoryFiles(dir, pelko::SystemHistoryFormats());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const auto& item = items.at(i);
        out += (i ? "," : "") + std::string("{\"number\":") + std::to_string(item.Number) +
               ",\"date\":" + JsonString(item.Date.toStdString()) + ",\"entries\":" + std::to_string(item.Entries) + "}";
    }
    std::cout << out << "]\n";
    return 0;
}

int RunHistory(const Args& args) {
    const Args pos = pelko::tool::Positional(args);
    if (pos.size() == 2 && pos[0] == "append") return Append(QString::fromStdString(pos[1]), args);
    if (pos.size() == 2 && pos[0] == "list") return List(QString::fromStdString(pos[1]));
    std::cerr << "usage: pelko-tool history append DIR --name NAME --result N --rating X --kind K "
                 "[--time hh:nn] [--date TEXT] | history list DIR\n";
    return 2;
}

const pelko::tool::Registrar reg{
    {"history",
     "history append DIR --name NAME --result N --rating X --kind K [--time hh:nn] [--date TEXT] |\n"
     "      history list DIR",
     &RunHistory}};

}  // namespace
