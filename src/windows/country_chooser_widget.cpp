/*
 * Lets the user pick a country in two combo boxes, a continent and then one of its countries with
 * its flag, and turns the pair into a country code and back. The continent combo's row plus one is
 * the continent number, and the country combo's row is used as the country index. Refilling the
 * countries is done with signals blocked, so a user's change emits Changed once.
 */
#include "country_chooser_widget.h"

#include "country_table.h"
#include "lang.h"

#include <QPixmap>

namespace pelko {

CountryChooser::CountryChooser(QWidget* parent) : QWidget(parent) {
    ComboContinent = new QComboBox(this);
    ComboContinent->setObjectName(QStringLiteral("ComboContinent"));
    ComboCountry = new QComboBox(this);
    ComboCountry->setObjectName(QStringLiteral("ComboCountry"));
    ComboCountry->setIconSize(QSize(16, 11));
    const TLangTable continents = LangTable("Continents");
    for (int k = 1; k <= ContinentCount; ++k) ComboContinent->addItem(TrQ(continents, k), k);
    // A continent change refills the country list, which emits nothing, and then emits Changed
    // once for the pair.
    connect(ComboContinent, &QComboBox::currentIndexChanged, this, [this](int row) {
        FillCountries(row + 1);
        emit Changed();
    });
    connect(ComboCountry, &QComboBox::currentIndexChanged, this, [this] { emit Changed(); });
    FillCountries(1);
}

void CountryChooser::FillCountries(int continent) {
    // The blocker keeps clear and addItem from firing currentIndexChanged, and so Changed, for
    // every row.
    const QSignalBlocker block(ComboCountry);
    ComboCountry->clear();
    const QList<TCountry>& rows = CountriesOf(continent);
    const TLangTable continents = LangTable("Continents");
    for (const TCountry& c : rows) {
        // Index 0 shows the word "Unknown" in the current language.
        const QString name = c.Index == 0 ? TrQ(continents, 0) : CountryName(c, Language());
        ComboCountry->addItem(QPixmap::fromImage(CountryFlag(c.Continent, c.Index)), name, c.Index);
    }
    ComboCountry->setCurrentIndex(0);
}

void CountryChooser::SetCode(const QString& code) {
    const auto c = CountryOfCode(code);
    // A code not found in the table falls back to continent 1 and index 0.
    const int continent = c ? c->Continent : 1;
    const int index = c ? c->Index : 0;
    {
        // Blocked so the continent lambda does not refill and emit; the country list is filled
        // explicitly below.
        const QSignalBlocker block(ComboContinent);
        ComboContinent->setCurrentIndex(continent - 1);
    }
    FillCountries(continent);
    ComboCountry->setCurrentIndex(index);
}

QString CountryChooser::Code() const {
    // qMax covers an empty country combo, whose current index is -1.
    return CountryCode(ComboContinent->currentIndex() + 1, qMax(0, ComboCountry->currentIndex()));
}

QString CountryChooser::ShortName() const {
    const auto c = CountryOfCode(Code());
    return c ? c->Short : QStringLiteral("Unknown");
}

void CountryChooser::resizeEvent(QResizeEvent*) {
    const int h = height();
    // The two combos share the width around a 6-pixel gap; for a width of 301, half is 147, so the
    // continent takes 0–147 and the country starts at 153 with a width of 148.
    const int half = (width() - 6) / 2;
    ComboContinent->setGeometry(0, 0, half, h);
    ComboCountry->setGeometry(half + 6, 0, width() - half - 6, h);
}

}  // namespace pelko
