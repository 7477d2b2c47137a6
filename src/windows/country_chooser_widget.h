// The choice of a country in two steps: the continent, then a country of it shown
// with its flag. The value is the country code "continent-index" ("1-016").
#pragma once

#include <QComboBox>
#include <QWidget>

namespace pelko {

class CountryChooser : public QWidget {
    Q_OBJECT
public:
    explicit CountryChooser(QWidget* parent = nullptr);
    // A code outside the table chooses Europe, "Unknown".
    void SetCode(const QString& code);
    QString Code() const;
    // The short name sent as Country1.
    QString ShortName() const;

    QComboBox* ComboContinent = nullptr;
    QComboBox* ComboCountry = nullptr;

signals:
    void Changed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillCountries(int continent);
};

}  // namespace pelko
