/*
 * Loads the country rows and the flag strips once, on first use, from the compiled-in resources,
 * and answers every lookup from that cached copy. A code is parsed back through CountriesOf, so it
 * resolves only when its row was actually loaded. Flags are cut from each continent's strip at 16
 * pixels per index.
 */
#include "country_table.h"

#include <QFile>
#include <QTextStream>

#include <array>

static void InitCountryResources() { Q_INIT_RESOURCE(pelko_countries); }

namespace pelko {

namespace {

struct Table {
    std::array<QList<TCountry>, ContinentCount> Rows;
    std::array<QImage, ContinentCount> Flags;
};

const Table& Loaded() {
    // A function-local static, so the file is read only once and its initialization is thread-safe
    // under C++11.
    static const Table table = [] {
        InitCountryResources();
        Table t;
        QFile file(QStringLiteral(":/pelko/countries/countries.tsv"));
        if (file.open(QIODevice::ReadOnly)) {
            QTextStream in(&file);
            in.setEncoding(QStringConverter::Utf8);
            while (!in.atEnd()) {
                const QString line = in.readLine();
                if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
                const QStringList f = line.split(QLatin1Char('\t'));
                // A line must split into exactly six tab-separated fields; any other line is
                // skipped silently.
                if (f.size() != 6) continue;
                TCountry c{f[0].toInt(), f[1].toInt(), f[2], f[3], f[4], f[5]};
                if (c.Continent < 1 || c.Continent > ContinentCount) continue;
                auto& rows = t.Rows[size_t(c.Continent - 1)];
                // A row whose index is not the next one is dropped, so Rows[k][i].Index == i
                // holds. For example, after rows 0 and 1, a row with index 3 is skipped.
                if (c.Index != rows.size()) continue;  // the file keeps index order
                rows.append(c);
            }
        }
        for (int k = 1; k <= ContinentCount; ++k)
            t.Flags[size_t(k - 1)] = QImage(QStringLiteral(":/pelko/countries/Flags%1.png").arg(k));
        return t;
    }();
    return table;
}

}  // namespace

const QList<TCountry>& CountriesOf(int continent) {
    static const QList<TCountry> none;
    if (continent < 1 || continent > ContinentCount) return none;
    return Loaded().Rows[size_t(continent - 1)];
}

QString CountryCode(int continent, int index) {
    return QStringLiteral("%1-%2").arg(continent).arg(index, 3, 10, QLatin1Char('0'));
}

std::optional<TCountry> CountryOfCode(const QString& code) {
    const QString c = code.trimmed();
    // Needs one continent digit and then '-'. For example, "1-016" gives continent 1 and index 16,
    // because toInt accepts the leading zeros.
    if (c.size() < 3 || c[1] != QLatin1Char('-')) return std::nullopt;
    bool ok1 = false, ok2 = false;
    const int continent = c.left(1).toInt(&ok1);
    const int index = c.mid(2).toInt(&ok2);
    if (!ok1 || !ok2) return std::nullopt;
    const QList<TCountry>& rows = CountriesOf(continent);
    if (index < 0 || index >= rows.size()) return std::nullopt;
    return rows[index];
}

QString CountryName(const TCountry& country, int language) { return language == 1 ? country.Russian : country.English; }

QImage CountryFlag(int continent, int index) {
    if (continent < 1 || continent > ContinentCount) return {};
    const QImage& strip = Loaded().Flags[size_t(continent - 1)];
    // The strip must be wide enough for the cell: index 5 needs a width of at least 96.
    if (index < 0 || (index + 1) * 16 > strip.width()) return {};
    return strip.copy(index * 16, 0, 16, 11);
}

QImage CountryFlagOfCode(const QString& code) {
    const auto c = CountryOfCode(code);
    return c ? CountryFlag(c->Continent, c->Index) : QImage();
}

}  // namespace pelko
