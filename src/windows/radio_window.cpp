/*
 * Shows the internet radio's state and lets the user steer it. The constructor lays out three
 * picture labels, volume buttons, a country list with flags, a station list and Ok. It selects the
 * radio's stored country filter and fills the stations. ShowRadio redraws the play-state picture,
 * the framed station logo and the volume picture and selects the current station; it runs at the
 * end of construction, after a country choice and on every Radio::Changed. Choosing a country
 * stores the filter and refills the station list, choosing a station hands the matching id from
 * ids_ to the radio, and clicking Image1 toggles playback. Each label records the name of its
 * picture in the "picture" property.
 */
#include "radio_window.h"

#include "country_table.h"
#include "dialog_button_widget.h"
#include "kav_cards_button_widget.h"
#include "lang.h"
#include "lang_word.h"
#include "picture_names.h"
#include "radio.h"
#include "resource_loading.h"
#include "settings.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace pelko {

namespace {

constexpr int kWidth = 340;
constexpr int kHeight = 320;

LookRequest RadioLook(const TSettings& s) {
    const QString code = LookLanguageCode();
    LookRequest r;
    r.Window = QStringLiteral("Radio");
    r.Caption = TrQIn("Radio", "Radio");
    r.CapWidth = 300;
    r.Ribbon = QStringLiteral("GLenta280x090");
    r.Header3 = QStringLiteral("GFormRadio") + code;
    r.Icon = QStringLiteral("GIcon48Radio");
    r.Font = s.FontNames[1];
    return r;
}

// Returns whatever LoadPngFrom left in a default, null image when loading from the radio package.
QImage PackagePicture(const QString& name) {
    QImage image;
    LoadPngFrom(name, kRadioPackage, &image);
    return image;
}

// The flag of a radio country from the club's flag lists (ISO code).
QImage FlagOf(const char* iso) {
    const QString wanted = QString::fromLatin1(iso);
    for (int continent = 1; continent <= ContinentCount; ++continent) {
        const QList<TCountry>& rows = CountriesOf(continent);
        for (const TCountry& c : rows)
            if (c.Iso.compare(wanted, Qt::CaseInsensitive) == 0) return CountryFlag(continent, c.Index);
    }
    return {};
}

void SetPicture(QLabel* label, const QString& name, const QImage& image) {
    // The name is stored so that Image1Name and Image3Name can report which picture is shown.
    label->setProperty("picture", name);
    label->setPixmap(QPixmap::fromImage(image));
}

}  // namespace

RadioWindow::RadioWindow(Radio& radio, TSettings& settings, QWidget* parent)
    : QDialog(parent), radio_(radio), s_(settings) {
    setObjectName(QStringLiteral("FormRadio"));
    setWindowTitle(TrQIn("Radio", "Kav Internet-Radio"));
    look_ = WindowLook::Resolve(RadioLook(s_));
    setFixedSize(kWidth, kHeight);
    if (look_.Decorated()) {
        icon_ = DecorateWindow(*this);
    }

    auto picture = [this](const char* name, const QRect& place) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(place);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    Image1 = picture("Image1", QRect(5, 105, 145, 90));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    Image2 = picture("Image2", QRect(155, 105, 180, 180));
    Image3 = picture("Image3", QRect(39, 255, 78, 30));

    QFont small(s_.FontNames[1]);
    // Twelve pixels scaled by FontScales[1] percent, floored at 8.
    small.setPixelSize(qMax(8, 12 * s_.FontScales[1] / 100));
    auto volumeButton = [&](const char* name, const QString& caption, int x) {
        // The volume buttons use a fixed 18-pixel caption that does not follow the font scale.
        auto* b = NewDialogButton(caption, look_.Decorated(), s_.FontNames[0], 18, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 255, 30, 30);
        return b;
    };
    ButtonMinus = volumeButton("ButtonMinus", QStringLiteral("-"), 5);
    ButtonPlus = volumeButton("ButtonPlus", QStringLiteral("+"), 120);
    connect(ButtonMinus, &QPushButton::clicked, this, [this] { radio_.VolumeDown(); });
    connect(ButtonPlus, &QPushButton::clicked, this, [this] { radio_.VolumeUp(); });

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(5, 205, 145, 22);
    ComboBox1->setFont(small);
    ComboBox1->setIconSize(QSize(16, 11));
    ComboBox1->setMaxVisibleItems(14);
    const QStringList names = TrQList(LangTable("RadioCountries"));
    for (int i = 0; i < kRadioCountryCount; ++i) {
        const RadioCountry& c = RadioCountries()[size_t(i)];
        // A country without a translated name falls back to its English name.
        const QString name = names.value(i, QString::fromLatin1(c.English));
        ComboBox1->addItem(QIcon(QPixmap::fromImage(FlagOf(c.Iso))), name);
    }
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setGeometry(5, 230, 145, 22);
    ComboBox2->setFont(small);
    ComboBox2->setMaxVisibleItems(14);

    Button1 = NewDialogButton(TrQ("Ok"), look_.Decorated(), s_.FontNames[0], qMax(8, 18 * s_.FontScales[0] / 100), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(5, 290, 330, 30);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // The stored filter is clamped into the list: -1 selects the first country, and a value past
    // the end selects the last.
    ComboBox1->setCurrentIndex(qBound(0, radio_.State().CountryFilter, kRadioCountryCount - 1));
    // false here and true in CountryChosen; the flag is passed unchanged to FillStationList.
    FillStations(false);
    // activated fires only on a user choice, so the index changes made by ShowRadio and
    // FillStations do not call back into CountryChosen or StationChosen.
    connect(ComboBox1, &QComboBox::activated, this, &RadioWindow::CountryChosen);
    connect(ComboBox2, &QComboBox::activated, this, &RadioWindow::StationChosen);
    connect(&radio_, &Radio::Changed, this, &RadioWindow::ShowRadio);
    setCursor(s_.OwnCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ShowRadio();
}

QString RadioWindow::Image1Name() const { return Image1->property("picture").toString(); }
QString RadioWindow::Image3Name() const { return Image3->property("picture").toString(); }

void RadioWindow::ShowRadio() {
    const TRadioState& st = radio_.State();
    const QString main = radio_.Playing() ? QStringLiteral("RRADIO_MAING") : QStringLiteral("RRADIO_MAINR");
    SetPicture(Image1, main, PackagePicture(main).scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The logo sits in the middle of its frame.
    QImage frame = PackagePicture(QStringLiteral("RRADIO_RAMKA"));
    // A missing frame is replaced by a transparent 180 x 180 image, so the logo is still drawn.
    if (frame.isNull()) {
        frame = QImage(180, 180, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
    }
    // The frame is stretched to 180 x 180 without keeping its aspect ratio.
    frame = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied).scaled(180, 180);
    QImage logo = PackagePicture(st.StationLogo);
    if (logo.isNull()) logo = PackagePicture(QString::fromLatin1(kDefaultStationLogo));
    {
        // The painter lives in this block, so drawing is finished before the frame is passed to
        // SetPicture.
        QPainter p(&frame);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!logo.isNull()) {
            // Logos over 140 pixels in either dimension shrink with their aspect kept: 280 x 70
            // becomes 140 x 35 and is drawn at (20, 72).
            const QImage fit = logo.width() > 140 || logo.height() > 140
                                   ? logo.scaled(140, 140, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                   : logo;
            p.drawImage((180 - fit.width()) / 2, (180 - fit.height()) / 2, fit);
        }
    }
    // The recorded name is the state's logo name, even when the default logo was drawn instead.
    SetPicture(Image2, st.StationLogo, frame);
    const QString volume = VolumePictureName(st.Volume);
    SetPicture(Image3, volume, PackagePicture(volume));
    ComboBox2->setToolTip(st.StationName);
    const int at = int(ComboBox2->findText(st.StationName, Qt::MatchExactly));
    // The station is selected only when its name is found exactly and differs from the current
    // selection.
    if (at >= 0 && at != ComboBox2->currentIndex()) ComboBox2->setCurrentIndex(at);
}

void RadioWindow::FillStations(bool chooseWhenMissing) {
    const std::optional<StationBox> box = radio_.FillStationList(ComboBox1->currentIndex(), chooseWhenMissing);
    // With no box returned, the station list and ids_ stay as they were.
    if (!box) return;
    ComboBox2->clear();
    ComboBox2->addItems(box->Names);
    // ids_ runs parallel to the items of ComboBox2, which StationChosen relies on.
    ids_ = box->Ids;
    ComboBox2->setCurrentIndex(box->Selected);
}

void RadioWindow::CountryChosen(int index) {
    // The filter is written straight into the radio's state before the station list is refilled
    // from it.
    radio_.State().CountryFilter = index;
    FillStations(true);
    ShowRadio();
}

void RadioWindow::StationChosen(int index) {
    // Guards against an index outside ids_, for example after a fill that returned fewer ids than
    // items.
    if (index < 0 || index >= ids_.size()) return;
    radio_.ChooseStation(ids_[index]);
}

bool RadioWindow::eventFilter(QObject* watched, QEvent* event) {
    // Every button release on Image1 is consumed, but only the left button toggles the radio.
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) radio_.ToggleRadio();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void RadioWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    look_.PaintBackground(p, rect(), QColor(192, 192, 192));
    if (look_.Decorated()) {
        look_.PaintIcon(p, QPoint(14, 8), icon_ ? icon_->Frame() : 1);
        return;
    }
    look_.PaintHeader(p, (kWidth - look_.HeaderWidth()) / 2, look_.HeaderHeight() > 64 ? 0 : 4);
}

void ShowRadioWindow(Radio& radio, TSettings& settings, QWidget* parent) {
    // The window lives on the stack; exec blocks until it closes.
    RadioWindow window(radio, settings, parent);
    window.exec();
}

}  // namespace pelko
