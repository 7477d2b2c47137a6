/*
 * Builds a nine-tab options dialog that edits a shared TSettings object in place: each Build*
 * method creates one page's widgets and wires their signals to lambdas that write straight into s_
 * and usually emit a change signal. Optional callbacks in hooks_ supply pictures, styled buttons,
 * cursors, resource loading and downloads. When a load callback fails, the setting and its list
 * fall back to item 0. The constructor keeps loading_ set while LoadValues copies the settings
 * into the widgets, so handlers that check the flag skip their side effects during that pass.
 * Relabel then fills in the translated texts. The header's height, palette and title come from
 * LookOf and are applied by ApplyLook and paintEvent. The open tab is saved on destruction and
 * restored on the first show.
 */
#include "options_window.h"

#include "lang.h"
#include "lang_word.h"
#include "options_rules.h"
#include "window_look_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace pelko {

namespace {
// Fixed dialog width; setFixedSize uses it, and the large flag is placed 60 pixels from its right
// edge.
constexpr int kClientWidth = 500;
// Header height and window height of each look: style 1, 2, 3, decorated.
struct Look {
    // Header is the top margin left free for the title drawing; Height is the fixed dialog height.
    int Header, Height;
};
// DecoratedWindows wins over HeaderStyle. Otherwise styles 1 and 3 have their own sizes, and style
// 2 or any other value takes the default. For example, an undecorated style 3 gives a 90-pixel
// header in a 410-pixel window, so ApplyLook starts the content 92 pixels down.
Look LookOf(const TSettings& s) {
    if (s.DecoratedWindows) return {64, 400};
    switch (s.HeaderStyle) {
        case 1: return {48, 360};
        case 3: return {90, 410};
        default: return {64, 375};
    }
}

// Fetches the translated strings of a named group as a QStringList.
QStringList Rows(const char* group) { return TrQList(LangTable(group)); }

// The language each card-face name is listed with (its small flag).
int CardFaceFlag(int deck) {
    // Thresholds checked in order: decks up to 28 (negatives too) get English, 29..31 German,
    // 32..39 Russian, 40 French, 41..44 Spanish, 45 Chinese, 46 Italian and anything above Czech.
    // For example, deck 30 is listed with the German flag.
    if (deck <= 28) return kEnglish;
    if (deck <= 31) return kGerman;
    if (deck <= 39) return kRussian;
    if (deck == 40) return kFrench;
    if (deck <= 44) return kSpanish;
    if (deck == 45) return kChinese;
    if (deck == 46) return kItalian;
    return kCzech;
}

// A flag drawn by the program for when no flag picture is given: the stripes of the
// language's country, 22 x 14.
QImage DrawnFlag(int language, QSize size = {22, 14}) {
    // A language without a case below keeps this white fill and only gets the grey border.
    QImage flag(size, QImage::Format_ARGB32);
    flag.fill(Qt::white);
    QPainter p(&flag);
    const int w = size.width(), h = size.height();
    // Bands are bounded at h*i/n so integer rounding leaves no gap at the bottom. For h = 14 and
    // three colours the bounds are 0, 4, 9 and 14, giving bands 4, 5 and 5 pixels tall.
    auto hStripes = [&](std::initializer_list<QColor> colours) {
        int i = 0;
        const int n = static_cast<int>(colours.size());
        for (const QColor& c : colours) {
            p.fillRect(0, h * i / n, w, h * (i + 1) / n - h * i / n, c);
            ++i;
        }
    };
    // Same rounding across the width: for w = 22 and three colours the bounds are 0, 7, 14 and 22.
    auto vStripes = [&](std::initializer_list<QColor> colours) {
        int i = 0;
        const int n = static_cast<int>(colours.size());
        for (const QColor& c : colours) {
            p.fillRect(w * i / n, 0, w * (i + 1) / n - w * i / n, h, c);
            ++i;
        }
    };
    switch (language) {
        case kEnglish:
            p.fillRect(flag.rect(), QColor(1, 33, 105));
            // For 22 x 14 the horizontal bar starts at y = 5 and is 3 pixels tall; the vertical
            // bar starts at x = 8 and is 5 pixels wide. The +1 keeps both bars at least one pixel
            // thick on small sizes.
            p.fillRect(0, h * 2 / 5, w, h / 5 + 1, QColor(200, 16, 46));
            p.fillRect(w * 2 / 5, 0, w / 5 + 1, h, QColor(200, 16, 46));
            break;
        case kRussian: hStripes({Qt::white, QColor(0, 57, 166), QColor(213, 43, 30)}); break;
        case kGerman: hStripes({Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}); break;
        case kFrench: vStripes({QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}); break;
        // The two equal middle entries make one middle band twice as tall as each outer band.
        case kSpanish: hStripes({QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)}); break;
        case kChinese:
            p.fillRect(flag.rect(), QColor(222, 41, 16));
            p.setBrush(QColor(255, 222, 0));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(w * 0.22, h * 0.3), h * 0.16, h * 0.16);
            break;
        case kItalian: vStripes({QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}); break;
        case kCzech: {
            hStripes({Qt::white, QColor(215, 20, 26)});
            p.setBrush(QColor(17, 69, 126));
            p.setPen(Qt::NoPen);
            // The triangle runs from both left corners to the centre of the image.
            const QPointF tri[3] = {{0, 0}, {w / 2.0, h / 2.0}, {0, double(h)}};
            p.drawPolygon(tri, 3);
            break;
        }
        case kJapanese:
            p.setBrush(QColor(188, 0, 45));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(w / 2.0, h / 2.0), h * 0.3, h * 0.3);
            break;
        case kKorean:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(205, 46, 58));
            // drawPie angles are in sixteenths of a degree, so 180 * 16 is a half circle: the
            // upper half gets one colour and the lower half the other.
            p.drawPie(QRectF(w / 2.0 - h * 0.25, h * 0.25, h * 0.5, h * 0.5), 0, 180 * 16);
            p.setBrush(QColor(0, 71, 160));
            p.drawPie(QRectF(w / 2.0 - h * 0.25, h * 0.25, h * 0.5, h * 0.5), 180 * 16, 180 * 16);
            break;
        default: break;
    }
    // The border is drawn last, on every flag, so it sits on top of the stripes.
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
    return flag;
}

// Pure red pixels of the flag pictures are see-through.
QImage RedTransparent(QImage image) {
    // Converting to ARGB32 gives the image an alpha channel and makes each scan line readable as
    // QRgb values.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Only the RGB bits are compared, so pure red matches whatever its alpha. Matching pixels
        // become 0, which is fully transparent.
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xffffff) == 0xff0000) line[x] = 0;
    }
    return image;
}

// Renames existing items in place and never adds or removes any, so extra items or extra strings
// are left alone. Signals are blocked so no handler runs while the texts change.
void SetItems(QComboBox* box, const QStringList& items) {
    const QSignalBlocker block(box);
    for (int i = 0; i < box->count() && i < items.size(); ++i) box->setItemText(i, items[i]);
}

}  // namespace

// For a flight speed of 5 the caption is the translated word "Speed" followed by "=5".
QString SpeedButtonCaption(int flightSpeed) { return TrQ("Speed") + "=" + QString::number(flightSpeed); }

OptionsWindow::OptionsWindow(TSettings& settings, OptionsHooks hooks, QWidget* parent)
    : QDialog(parent), s_(settings), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("FormOptions"));
    setWindowTitle(TrQ("Options"));
    auto* root = new QVBoxLayout(this);
    root_ = root;
    root->setSpacing(6);
    // ImFlag and root_ must exist before ApplyLook, which sets root_'s margins and moves the flag.
    ImFlag = new QLabel(this);
    ImFlag->setObjectName("ImFlag");
    ImFlag->setGeometry(kClientWidth - 60, 14, 48, 32);
    ApplyLook();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // The tab order is fixed. TabShown and Relabel address tabs by index (6 is save games, 7 is
    // DLL), so any reordering must be matched there.
    PageControl1->addTab(BuildGeneral(), {});
    PageControl1->addTab(BuildCards(), {});
    PageControl1->addTab(BuildDecks(), {});
    PageControl1->addTab(BuildGame(), {});
    PageControl1->addTab(BuildFonts(), {});
    PageControl1->addTab(BuildBackgrounds(), {});
    PageControl1->addTab(BuildSaveGames(), {});
    PageControl1->addTab(BuildDll(), {});
    PageControl1->addTab(BuildDesign(), {});
    // With no scroll buttons and no eliding, all nine captions must fit in the width at once.
    PageControl1->setUsesScrollButtons(false);
    QFont tabFont = PageControl1->tabBar()->font();
    tabFont.setPixelSize(11);
    PageControl1->tabBar()->setFont(tabFont);
    PageControl1->tabBar()->setElideMode(Qt::ElideNone);
    // Nine tabs fit the 500-pixel window only with narrow padding.
    PageControl1->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 4px 5px; margin-right: 1px; border: 1px solid palette(mid); border-bottom: none;"
        " border-top-left-radius: 4px; border-top-right-radius: 4px; background: palette(button); color: palette(button-text); }"
        "QTabBar::tab:selected { background: palette(base); font-weight: bold; }"));
    root->addWidget(PageControl1, 1);

    Button1 = MakeButton(QString(), this);
    Button1->setObjectName("Button1");
    Button1->setMinimumHeight(34);
    // OK only accepts the dialog: every change has already been written into s_ by the widget
    // handlers.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    root->addWidget(Button1);

    // Connected after the tabs are added, so adding the first tab does not run TabShown before the
    // widgets hold their values.
    connect(PageControl1, &QTabWidget::currentChanged, this, &OptionsWindow::TabShown);

    // Order matters: values go in first, then the texts, then TrimSizes cuts the size list to the
    // screen. SizeChanged with false only sets the tooltip and the GIF check box state, without
    // resizing anything.
    loading_ = true;
    LoadValues();
    Relabel();
    TrimSizes();
    SizeChanged(ComboBoxWSize->currentIndex(), false);
    loading_ = false;
    UpdateSpeedButton();
}

// The next dialog reopens on this tab in showEvent.
OptionsWindow::~OptionsWindow() { SetLastOptionsTab(PageControl1->currentIndex()); }

QPushButton* OptionsWindow::MakeButton(const QString& caption, QWidget* parent) {
    // The hook lets the caller supply its own button type or look; without it a plain QPushButton
    // is made.
    if (hooks_.MakeButton) return hooks_.MakeButton(caption, parent);
    return new QPushButton(caption, parent);
}

QWidget* OptionsWindow::BuildGeneral() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* grid = new QGridLayout(page);
    ComboBoxLan = new QComboBox(page);
    ComboBoxLan->setObjectName("ComboBoxLan");
    ComboBoxLan->setIconSize(QSize(22, 14));
    // Items 0..9 line up with the values of s_.Language. A flag from the hook has its pure red
    // made transparent; with no hook or a null image, a flag is drawn instead.
    for (int i = 0; i < 10; ++i) {
        const QImage flag = hooks_.SmallFlag ? hooks_.SmallFlag(i) : QImage();
        ComboBoxLan->addItem(QIcon(QPixmap::fromImage(flag.isNull() ? DrawnFlag(i) : RedTransparent(flag))),
                             QString::fromUtf8(LanguageComboItem(i).data(), static_cast<int>(LanguageComboItem(i).size())));
    }
    ComboBoxWSize = new QComboBox(page);
    ComboBoxWSize->setObjectName("ComboBoxWSize");
    // Window sizes are stored 1-based, so list item i stands for size i + 1.
    ComboBoxWSize->addItems(Rows("WindowSizes"));
    CheckBoxNet = new QCheckBox(page);
    CheckBoxNet->setObjectName("CheckBoxNet");
    grid->addWidget(ComboBoxLan, 0, 0);
    grid->addWidget(ComboBoxWSize, 0, 1);
    grid->addWidget(CheckBoxNet, 1, 0, 1, 2);

    GroupBox1 = new QGroupBox(page);
    GroupBox1->setObjectName("GroupBox1");
    auto* g = new QGridLayout(GroupBox1);
    CheckBox1 = new QCheckBox(GroupBox1);
    CheckBox2 = new QCheckBox(GroupBox1);
    CheckBox3 = new QCheckBox(GroupBox1);
    CheckBox4 = new QCheckBox(GroupBox1);
    CheckBoxCur = new QCheckBox(GroupBox1);
    CheckBoxBut = new QCheckBox(GroupBox1);
    // The six boxes fill three rows and two columns, with row i % 3 and column i / 3. For example,
    // CheckBoxCur (i = 4) lands in row 1, column 1.
    const std::array<QCheckBox*, 6> boxes{CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBoxCur, CheckBoxBut};
    const char* names[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBoxCur", "CheckBoxBut"};
    for (int i = 0; i < 6; ++i) {
        boxes[static_cast<size_t>(i)]->setObjectName(names[i]);
        g->addWidget(boxes[static_cast<size_t>(i)], i % 3, i / 3);
    }
    Button3 = MakeButton(QString(), GroupBox1);
    Button3->setObjectName("Button3");
    Button3->hide();  // the flight speed has no use on this game's table
    Button4 = MakeButton(QString(), GroupBox1);
    Button4->setObjectName("Button4");
    Button4->setMinimumHeight(30);
    g->addWidget(Button4, 3, 0, 1, 2);
    grid->addWidget(GroupBox1, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);

    // Skips the loading pass and index -1 from a cleared list. Otherwise it stores the language,
    // switches translations through the free pelko::Relabel and announces the change.
    connect(ComboBoxLan, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (loading_ || i < 0) return;
        s_.Language = static_cast<uint8_t>(i);
        SetLanguage(i);
        pelko::Relabel(true);
        emit LanguageChanged();
    });
    connect(ComboBoxWSize, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!loading_ && i >= 0) SizeChanged(i, true);
    });
    // Several handlers store the value even while loading, since LoadValues writes back the same
    // value, but emit their signal only for user changes.
    connect(CheckBoxNet, &QCheckBox::toggled, this, [this](bool on) {
        s_.NetGame = on;
        if (!loading_) emit NetGameChanged(on);
    });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { s_.SoundOn = on; });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        s_.MusicOn = on;
        if (!loading_) emit MusicChanged(on);
    });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) {
        if (loading_) return;
        // The box is put back to the stored value with its signals blocked, so the revert does not
        // re-enter this handler.
        if (!hooks_.MainMenuShown) {  // during a game the click changes nothing
            const QSignalBlocker block(CheckBox3);
            CheckBox3->setChecked(s_.GifAnimation);
            return;
        }
        s_.GifAnimation = on;
        emit GifAnimationChanged(on);
    });
    connect(CheckBox4, &QCheckBox::toggled, this, [this](bool on) { s_.FlyCards = on; });
    // The cursor and button style of this dialog are redone at once, and the rest of the program
    // is told through the signal.
    connect(CheckBoxCur, &QCheckBox::toggled, this, [this](bool on) {
        s_.OwnCursor = on;
        if (loading_) return;
        ApplyCursorAndButtons();
        emit CursorsChanged(on);
    });
    connect(CheckBoxBut, &QCheckBox::toggled, this, [this](bool on) {
        s_.NewButtons = on;
        if (loading_) return;
        ApplyCursorAndButtons();
        emit ButtonsChanged(on);
    });
    connect(Button3, &QPushButton::clicked, this, &OptionsWindow::SpeedRequested);
    connect(Button4, &QPushButton::clicked, this, [this] {
        if (hooks_.OpenPassport) hooks_.OpenPassport();
    });
    return page;
}

// Looks the button name up in the OptionsDownloads table; if several entries match, the last one
// wins, and with no match kind stays 0 and the file is empty. The file goes into the "packageFile"
// property, which Relabel and RefreshDownloadButtons read later.
QPushButton* OptionsWindow::DownloadButton(const char* name, QWidget* parent) {
    QPushButton* button = MakeButton(QString(), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumHeight(28);
    int kind = 0;
    QString file;
    for (const OptionsDownload& d : OptionsDownloads())
        if (qstrcmp(d.Button, name) == 0) {
            kind = d.Kind;
            file = QString::fromLatin1(d.File);
        }
    button->setProperty("packageFile", file);
    button->setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(TrQ("Download"), file));
    // kind is captured by value, so each button always downloads its own package.
    connect(button, &QPushButton::clicked, this, [this, kind] { Download(kind); });
    DownloadButtons.append(button);
    return button;
}

QWidget* OptionsWindow::BuildCards() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet2");
    auto* v = new QVBoxLayout(page);
    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setIconSize(QSize(22, 14));
    ComboBox1->setMaxVisibleItems(16);
    const QStringList faces = Rows("CardFaces");
    // Each card-face item carries the flag of the language CardFaceFlag gives for its index.
    for (int i = 0; i < faces.size(); ++i) {
        const int lang = CardFaceFlag(i);
        const QImage flag = hooks_.SmallFlag ? hooks_.SmallFlag(lang) : QImage();
        ComboBox1->addItem(QIcon(QPixmap::fromImage(flag.isNull() ? DrawnFlag(lang) : RedTransparent(flag))), faces[i]);
    }
    v->addWidget(ComboBox1);
    Image1 = new QLabel(page);
    Image1->setObjectName("Image1");
    // 260 pixels hold four 71-pixel cards placed 63 pixels apart: the last starts at 189 and ends
    // at 260.
    Image1->setFixedSize(189 + 71, 96);
    v->addWidget(Image1, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->addWidget(DownloadButton("ButtonDLLCardsA", page));
    row->addWidget(DownloadButton("ButtonDLLCardsB", page));
    row->addWidget(DownloadButton("ButtonDLLCardsC", page));
    v->addLayout(row);
    v->addStretch(1);
    // If the faces cannot be loaded, the deck falls back to 0 and the list is reset with signals
    // blocked. The preview is redrawn and the signal sent in either case.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (loading_ || i < 0) return;
        s_.CardDeck = static_cast<uint8_t>(i);
        if (hooks_.LoadCardFaces && !hooks_.LoadCardFaces(i)) {
            s_.CardDeck = 0;
            const QSignalBlocker block(ComboBox1);
            ComboBox1->setCurrentIndex(0);
        }
        DrawPreview();
        emit CardFacesChanged();
    });
    return page;
}

QWidget* OptionsWindow::BuildDecks() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet3");
    auto* v = new QVBoxLayout(page);
    ComboBox2 = new QComboBox(page);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->addItems(Rows("Backs"));
    v->addWidget(ComboBox2);
    RadioGroup2 = new QGroupBox(page);
    RadioGroup2->setObjectName("RadioGroup2");
    auto* rv = new QVBoxLayout(RadioGroup2);
    auto* group = new QButtonGroup(RadioGroup2);
    // Button ids 0..2 are the item numbers that BackModeState and BackAlwaysOneFromItem work with.
    for (int i = 0; i < 3; ++i) {
        BackModes[static_cast<size_t>(i)] = new QRadioButton(RadioGroup2);
        group->addButton(BackModes[static_cast<size_t>(i)], i);
        rv->addWidget(BackModes[static_cast<size_t>(i)]);
    }
    v->addWidget(RadioGroup2);
    v->addWidget(DownloadButton("ButtonDLLCardsB_1", page));
    v->addStretch(1);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!loading_ && i >= 0) BackChanged(i);
    });
    // idClicked fires only on user clicks, not on setChecked, so LoadValues and BackChanged never
    // reach this handler and BackChanged sets BackAlwaysOne itself.
    connect(group, &QButtonGroup::idClicked, this, [this](int item) {
        s_.BackAlwaysOne = BackAlwaysOneFromItem(item);
        if (!loading_) emit BacksChanged();
    });
    return page;
}

QWidget* OptionsWindow::BuildGame() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet4");
    GroupBox2 = new QGroupBox(page);
    GroupBox2->setObjectName("GroupBox2");
    // This page is laid out with fixed geometry, not a layout.
    GroupBox2->setGeometry(8, 40, 460, 105);
    CheckBox5 = new QCheckBox(GroupBox2);
    CheckBox6 = new QCheckBox(GroupBox2);
    CheckBox7 = new QCheckBox(GroupBox2);
    const std::array<QCheckBox*, 3> rules{CheckBox5, CheckBox6, CheckBox7};
    for (int i = 0; i < 3; ++i) {
        rules[static_cast<size_t>(i)]->setObjectName(QStringLiteral("CheckBox%1").arg(5 + i));
        // Boxes are stacked 25 pixels apart, starting 20 pixels into the group box.
        rules[static_cast<size_t>(i)]->setGeometry(12, 20 + 25 * i, 440, 22);
    }
    connect(CheckBox5, &QCheckBox::toggled, this, [this](bool on) { s_.FineBurned = on; });
    connect(CheckBox6, &QCheckBox::toggled, this, [this](bool on) { s_.RepeatedPrizes = on; });
    connect(CheckBox7, &QCheckBox::toggled, this, [this](bool on) { s_.ShortGame = on; });
    return page;
}

QWidget* OptionsWindow::BuildFonts() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet5");
    auto* grid = new QGridLayout(page);
    ComboBoxFont = new QComboBox(page);
    ComboBoxFont->setObjectName("ComboBoxFont");
    // Four empty items make indices 0..3 exist before Relabel, which only renames items.
    ComboBoxFont->addItems({QString(), QString(), QString(), QString()});
    FontComboBox1 = new QFontComboBox(page);
    FontComboBox1->setObjectName("FontComboBox1");
    SpinEdit1 = new QSpinBox(page);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(0, 999);  // typed values outside 50..150 are shown, not stored
    Label2 = new QLabel(page);
    Label2->setObjectName("Label2");
    Button2 = MakeButton(QString(), page);
    Button2->setObjectName("Button2");
    Button2->setMinimumHeight(30);
    Label1 = new QLabel(page);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    grid->addWidget(ComboBoxFont, 0, 0, 1, 2);
    grid->addWidget(FontComboBox1, 1, 0, 1, 2);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(SpinEdit1, 2, 1);
    grid->addWidget(Button2, 3, 0, 1, 2);
    grid->addWidget(Label1, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    // ShowFont loads the chosen font's name and scale into the two editors without writing them
    // back.
    connect(ComboBoxFont, &QComboBox::currentIndexChanged, this, [this](int i) { ShowFont(i); });
    connect(FontComboBox1, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
        if (loading_) return;
        // qMax maps an empty selection (-1) to font 0 so the array index stays in range.
        s_.FontNames[static_cast<size_t>(qMax(0, ComboBoxFont->currentIndex()))] = f.family();
        emit FontsChanged();
    });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
        // SetFontScale decides whether the value is stored, and the signal is sent only when it
        // returns true.
        if (!loading_ && SetFontScale(s_, ComboBoxFont->currentIndex(), v)) emit FontsChanged();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        // After the defaults are restored, ShowFont refreshes the editors; its loading_ guard
        // keeps the refresh from writing back into s_.
        DefaultFonts(s_);
        ShowFont(ComboBoxFont->currentIndex());
        emit FontsChanged();
    });
    return page;
}

QWidget* OptionsWindow::BuildBackgrounds() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet6");
    auto* v = new QVBoxLayout(page);
    GroupBoxBG = new QGroupBox(page);
    GroupBoxBG->setObjectName("GroupBoxBG");
    auto* g = new QVBoxLayout(GroupBoxBG);
    ComboBoxBG1 = new QComboBox(GroupBoxBG);
    ComboBoxBG1->setObjectName("ComboBoxBG1");
    ComboBoxBG1->addItems(Rows("Backgrounds"));
    ComboBoxBG2 = new QComboBox(GroupBoxBG);
    ComboBoxBG2->setObjectName("ComboBoxBG2");
    ComboBoxBG2->addItems(Rows("BackgroundColours"));
    g->addWidget(ComboBoxBG1);
    g->addWidget(ComboBoxBG2);
    v->addWidget(GroupBoxBG);
    v->addWidget(DownloadButton("ButtonDLLBackG", page));
    v->addStretch(1);
    // Both lists share this handler. The picture is stored 1-based, so an empty list (-1) gives 0,
    // and the colour is clamped to 0 or more. With MenuDesign 1 the values are stored but nothing
    // is loaded or announced. If loading fails, it falls back to picture 2 (item 1) and colour 0.
    auto changed = [this] {
        if (loading_) return;
        s_.BackgroundPicture = ComboBoxBG1->currentIndex() + 1;
        s_.BackgroundColour = qMax(0, ComboBoxBG2->currentIndex());
        if (s_.MenuDesign != 1) {
            if (hooks_.LoadBackground && !hooks_.LoadBackground()) {
                s_.BackgroundPicture = 2;
                s_.BackgroundColour = 0;
                const QSignalBlocker b1(ComboBoxBG1), b2(ComboBoxBG2);
                ComboBoxBG1->setCurrentIndex(1);
                ComboBoxBG2->setCurrentIndex(0);
            }
            emit BackgroundChanged();
        }
    };
    connect(ComboBoxBG1, &QComboBox::currentIndexChanged, this, changed);
    connect(ComboBoxBG2, &QComboBox::currentIndexChanged, this, changed);
    return page;
}

QWidget* OptionsWindow::BuildSaveGames() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet7");
    auto* v = new QVBoxLayout(page);
    GroupBoxSG = new QGroupBox(page);
    GroupBoxSG->setObjectName("GroupBoxSG");
    auto* g = new QGridLayout(GroupBoxSG);
    CheckBoxSG1 = new QCheckBox(GroupBoxSG);
    CheckBoxSG1->setObjectName("CheckBoxSG1");
    ComboBoxSG1 = new QComboBox(GroupBoxSG);
    ComboBoxSG1->setObjectName("ComboBoxSG1");
    ComboBoxSG1->addItems(Rows("GifSources"));
    LabelSG1 = new QLabel(GroupBoxSG);
    LabelSG1->setObjectName("LabelSG1");
    SpinEditSG1 = new QSpinBox(GroupBoxSG);
    SpinEditSG1->setObjectName("SpinEditSG1");
    SpinEditSG1->setRange(10, 5000);
    SpinEditSG1->setSingleStep(10);
    g->addWidget(CheckBoxSG1, 0, 0, 1, 2);
    g->addWidget(ComboBoxSG1, 1, 0, 1, 2);
    g->addWidget(LabelSG1, 2, 0);
    g->addWidget(SpinEditSG1, 2, 1);
    v->addWidget(GroupBoxSG);
    v->addStretch(1);
    // With no loading_ check, this also runs during LoadValues, which relies on it to enable or
    // disable the three dependent widgets.
    connect(CheckBoxSG1, &QCheckBox::toggled, this, [this](bool on) {
        s_.SaveGif = on;
        ComboBoxSG1->setEnabled(on);
        LabelSG1->setEnabled(on);
        SpinEditSG1->setEnabled(on);
    });
    connect(ComboBoxSG1, &QComboBox::currentIndexChanged, this,
            [this](int i) { s_.GifSource = static_cast<uint8_t>(i == 1 ? 2 : 1); });
    // The delay is clamped to 10..5000, the same range as the spin box.
    connect(SpinEditSG1, &QSpinBox::valueChanged, this, [this](int v) { s_.GifDelay = qBound(10, v, 5000); });
    return page;
}

QWidget* OptionsWindow::BuildDll() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet8");
    auto* grid = new QGridLayout(page);
    const char* names[] = {"ButtonDLLCardsA_1", "ButtonDLLCardsB_2", "ButtonDLLCardsC_1", "ButtonDLLBackG_1",
                           "ButtonDLLCalendar", "ButtonRADRadio",    "ButtonDLLRadio",    "ButtonDLLVoice",
                           "ButtonDLLGraph_1"};
    // Nine buttons fill a 3 x 3 grid, with row i / 3 and column i % 3. For example,
    // "ButtonDLLVoice" (i = 7) goes to row 2, column 1.
    for (int i = 0; i < 9; ++i) grid->addWidget(DownloadButton(names[i], page), i / 3, i % 3);
    RGRadio = new QGroupBox(page);
    RGRadio->setObjectName("RGRadio");
    auto* rv = new QHBoxLayout(RGRadio);
    auto* group = new QButtonGroup(RGRadio);
    for (int i = 0; i < 2; ++i) {
        RadioSources[static_cast<size_t>(i)] = new QRadioButton(RGRadio);
        group->addButton(RadioSources[static_cast<size_t>(i)], i);
        rv->addWidget(RadioSources[static_cast<size_t>(i)]);
    }
    grid->addWidget(RGRadio, 3, 0, 1, 3);
    grid->setRowStretch(4, 1);
    connect(group, &QButtonGroup::idClicked, this, [this](int item) {
        // The first radio button means the server list is read first.
        s_.RadioListServerFirst = item == 0;
        emit RadioListSourceChanged();
    });
    return page;
}

QWidget* OptionsWindow::BuildDesign() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet9");
    auto* grid = new QGridLayout(page);
    // Pointers to the member pointers let one loop create and store the three design lists.
    std::array<QComboBox**, 3> lists{&ComboBoxD1, &ComboBoxD2, &ComboBoxD3};
    // Four group boxes in a 2 x 2 grid: the first three each hold a list and the fourth holds the
    // two salute boxes.
    for (int i = 0; i < 4; ++i) {
        GroupBoxD[static_cast<size_t>(i)] = new QGroupBox(page);
        GroupBoxD[static_cast<size_t>(i)]->setObjectName(QStringLiteral("GroupBoxD%1").arg(i + 1));
        auto* g = new QHBoxLayout(GroupBoxD[static_cast<size_t>(i)]);
        if (i < 3) {
            *lists[static_cast<size_t>(i)] = new QComboBox(GroupBoxD[static_cast<size_t>(i)]);
            (*lists[static_cast<size_t>(i)])->setObjectName(QStringLiteral("ComboBoxD%1").arg(i + 1));
            g->addWidget(*lists[static_cast<size_t>(i)]);
        } else {
            CheckBoxD1 = new QCheckBox(GroupBoxD[3]);
            CheckBoxD1->setObjectName("CheckBoxD1");
            CheckBoxD2 = new QCheckBox(GroupBoxD[3]);
            CheckBoxD2->setObjectName("CheckBoxD2");
            g->addWidget(CheckBoxD1);
            g->addWidget(CheckBoxD2);
        }
        grid->addWidget(GroupBoxD[static_cast<size_t>(i)], i / 2, i % 2);
    }
    ComboBoxD1->addItems(Rows("TableDesigns"));
    ComboBoxD2->addItems(Rows("TableDesigns"));
    ComboBoxD3->addItems(Rows("AuxDesigns"));
    grid->addWidget(DownloadButton("ButtonDLLGraph", page), 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    connect(ComboBoxD1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (loading_ || i < 0) return;
        s_.MenuDesign = static_cast<uint8_t>(i);
        // If the design cannot be loaded, it falls back to 0 with signals blocked. The background
        // lists are then enabled from the new state, and the colour list also needs a non-zero
        // picture.
        if (hooks_.LoadMenuDesign && !hooks_.LoadMenuDesign(i)) {
            s_.MenuDesign = 0;
            const QSignalBlocker block(ComboBoxD1);
            ComboBoxD1->setCurrentIndex(0);
        }
        ComboBoxBG1->setEnabled(BackgroundListsEnabled(s_));
        ComboBoxBG2->setEnabled(BackgroundListsEnabled(s_) && s_.BackgroundPicture != 0);
        emit MenuDesignChanged();
    });
    connect(ComboBoxD2, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (loading_ || i < 0) return;
        s_.TableDesign = static_cast<uint8_t>(i);
        // Picking a design that needs the graphics package, when the package is missing, resets
        // all three design lists.
        ApplyDesignNeed(2, i);
        ComboBoxBG1->setEnabled(BackgroundListsEnabled(s_));
        ComboBoxBG2->setEnabled(BackgroundListsEnabled(s_) && s_.BackgroundPicture != 0);
        emit TableDesignChanged();
    });
    connect(ComboBoxD3, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (loading_ || i < 0) return;
        // ApplyAuxDesign turns the list item into settings; LoadValues maps back with
        // AuxDesignItem.
        ApplyAuxDesign(s_, i);
        ApplyDesignNeed(3, i);
        ApplyLook();  // the window is restyled at once
        emit WindowDesignChanged();
    });
    connect(CheckBoxD1, &QCheckBox::toggled, this, [this](bool on) { s_.SaluteButtons = on; });
    connect(CheckBoxD2, &QCheckBox::toggled, this, [this](bool on) { s_.SaluteCards = on; });
    return page;
}

// Only table design item 1, or an auxiliary item for which AuxDesignNeedsGraphics is true, needs
// the graphics. With the GraphicsPresent hook missing or returning false, the designs are reset,
// the three lists go back to 0 with signals blocked, and the Attention hook names the missing
// file.
void OptionsWindow::ApplyDesignNeed(int designList, int item) {
    const bool needs = designList == 2 ? item == 1 : AuxDesignNeedsGraphics(item);
    if (!needs || (hooks_.GraphicsPresent && hooks_.GraphicsPresent())) return;
    ResetDesignWithoutGraphics(s_);
    {
        const QSignalBlocker b1(ComboBoxD1), b2(ComboBoxD2), b3(ComboBoxD3);
        ComboBoxD1->setCurrentIndex(0);
        ComboBoxD2->setCurrentIndex(0);
        ComboBoxD3->setCurrentIndex(0);
    }
    if (hooks_.Attention) hooks_.Attention({TrQ("Can`t find the file") + " " + QStringLiteral("KavCGraph1.dll")});
}

// Runs while loading_ is set. Settings stored 1-based are shifted down: WindowSize 3 selects item
// 2, and BackgroundPicture 0 gives index -1, which leaves that list with no selection.
void OptionsWindow::LoadValues() {
    ComboBoxLan->setCurrentIndex(s_.Language);
    ComboBoxWSize->setCurrentIndex(s_.WindowSize - 1);
    CheckBoxNet->setChecked(s_.NetGame);
    CheckBox1->setChecked(s_.SoundOn);
    CheckBox2->setChecked(s_.MusicOn);
    CheckBox3->setChecked(s_.GifAnimation);
    CheckBox4->setChecked(s_.FlyCards);
    CheckBoxCur->setChecked(s_.OwnCursor);
    CheckBoxBut->setChecked(s_.NewButtons);
    ComboBox1->setCurrentIndex(s_.CardDeck);
    ComboBox2->setCurrentIndex(s_.BackStyle);
    // BackModeOnShow decides which of the three modes can be chosen and which one is checked.
    const BackModeState mode = BackModeOnShow(s_.BackStyle, s_.BackAlwaysOne);
    for (int i = 0; i < 3; ++i) BackModes[static_cast<size_t>(i)]->setEnabled(mode.Enabled[static_cast<size_t>(i)]);
    BackModes[static_cast<size_t>(mode.Item)]->setChecked(true);
    CheckBox5->setChecked(s_.FineBurned);
    CheckBox6->setChecked(s_.RepeatedPrizes);
    CheckBox7->setChecked(s_.ShortGame);
    ComboBoxFont->setCurrentIndex(0);
    ShowFont(0);
    ComboBoxBG1->setCurrentIndex(s_.BackgroundPicture - 1);
    ComboBoxBG2->setCurrentIndex(s_.BackgroundColour);
    ComboBoxBG1->setEnabled(BackgroundListsEnabled(s_));
    ComboBoxBG2->setEnabled(BackgroundListsEnabled(s_) && s_.BackgroundPicture != 0);
    // The value is saved first because the toggled handler writes s_.SaveGif. The first call
    // stores the opposite value and the second call restores it.
    const bool saveGif = s_.SaveGif;
    CheckBoxSG1->setChecked(!saveGif);  // run the toggled handler whatever the value
    CheckBoxSG1->setChecked(saveGif);
    ComboBoxSG1->setCurrentIndex(s_.GifSource == 2 ? 1 : 0);
    SpinEditSG1->setValue(s_.GifDelay);
    ComboBoxD1->setCurrentIndex(s_.MenuDesign);
    ComboBoxD2->setCurrentIndex(s_.TableDesign);
    ComboBoxD3->setCurrentIndex(AuxDesignItem(s_));
    CheckBoxD1->setChecked(s_.SaluteButtons);
    CheckBoxD2->setChecked(s_.SaluteCards);
    // Index 0 is the server-first choice.
    RadioSources[s_.RadioListServerFirst ? 0 : 1]->setChecked(true);
    // Runs last so every push button, download buttons included, already exists when it is styled.
    ApplyCursorAndButtons();
    DrawPreview();
}

void OptionsWindow::ApplyCursorAndButtons() {
    // Without the hook the dialog keeps a plain arrow; this also replaces the wait cursor set by
    // Download.
    setCursor(hooks_.WindowCursor ? hooks_.WindowCursor(s_.OwnCursor) : QCursor(Qt::ArrowCursor));
    if (!hooks_.StyleButton) return;
    for (QPushButton* b : findChildren<QPushButton*>()) hooks_.StyleButton(b, s_.NewButtons);
}

void OptionsWindow::TrimSizes() {
    // WindowSizeItemCount decides how many sizes the screen allows; trailing items beyond that are
    // removed.
    const int keep = WindowSizeItemCount(hooks_.ScreenSize.width(), hooks_.ScreenSize.height());
    const QSignalBlocker block(ComboBoxWSize);
    while (ComboBoxWSize->count() > keep) ComboBoxWSize->removeItem(ComboBoxWSize->count() - 1);
    // The stored size is clamped to the last item left, so WindowSize 4 with three items selects
    // item 2. Signals are blocked, and s_.WindowSize itself is not changed here.
    ComboBoxWSize->setCurrentIndex(qMin(s_.WindowSize - 1, ComboBoxWSize->count() - 1));
}

// item is 0-based, and size = item + 1 is what is stored and announced.
void OptionsWindow::SizeChanged(int item, bool applyToMain) {
    if (item < 0) return;
    const int size = item + 1;
    ComboBoxWSize->setToolTip(WindowSizeHint(size));
    // The constructor path only sets the tooltip and the GIF check box state; GIF saving can be
    // switched on only at size 1.
    if (!applyToMain) {
        CheckBoxSG1->setEnabled(s_.WindowSize == 1);
        return;
    }
    ApplyWindowSize(s_, size);
    // Card faces and backs are reloaded for the new size, each falling back to item 0 if its load
    // fails.
    if (hooks_.LoadCardFaces && !hooks_.LoadCardFaces(s_.CardDeck)) {
        s_.CardDeck = 0;
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(0);
    }
    if (hooks_.LoadBacks && !hooks_.LoadBacks(s_.BackStyle)) {
        s_.BackStyle = 0;
        const QSignalBlocker block(ComboBox2);
        ComboBox2->setCurrentIndex(0);
    }
    DrawPreview();
    {
        // Shows s_.SaveGif as ApplyWindowSize left it, with signals blocked, so the dependent
        // widgets are enabled by hand below instead of by the toggled handler.
        const QSignalBlocker block(CheckBoxSG1);
        CheckBoxSG1->setChecked(s_.SaveGif);
    }
    CheckBoxSG1->setEnabled(s_.WindowSize == 1);
    ComboBoxSG1->setEnabled(s_.SaveGif);
    LabelSG1->setEnabled(s_.SaveGif);
    SpinEditSG1->setEnabled(s_.SaveGif);
    emit WindowSizeChanged(size);
}

void OptionsWindow::BackChanged(int backStyle) {
    s_.BackStyle = static_cast<uint8_t>(backStyle);
    // If no radio button is checked, current.Item keeps its default.
    BackModeState current;
    for (int i = 0; i < 3; ++i)
        if (BackModes[static_cast<size_t>(i)]->isChecked()) current.Item = i;
    // BackModeOnChange works out which modes stay available for the new style and which one is
    // kept checked. setChecked does not fire idClicked, so BackAlwaysOne is stored directly below.
    const BackModeState next = BackModeOnChange(backStyle, current);
    for (int i = 0; i < 3; ++i) BackModes[static_cast<size_t>(i)]->setEnabled(next.Enabled[static_cast<size_t>(i)]);
    BackModes[static_cast<size_t>(next.Item)]->setChecked(true);
    s_.BackAlwaysOne = BackAlwaysOneFromItem(next.Item);
    // The signal is sent even after a fallback to back style 0.
    if (hooks_.LoadBacks && !hooks_.LoadBacks(backStyle)) {
        s_.BackStyle = 0;
        const QSignalBlocker block(ComboBox2);
        ComboBox2->setCurrentIndex(0);
    }
    emit BacksChanged();
}

void OptionsWindow::ShowFont(int font) {
    // Indices outside 0..3 are ignored, which covers the -1 of an empty list.
    if (font < 0 || font > 3) return;
    const bool wasLoading = loading_;
    // loading_ is restored to its earlier value, not cleared, so a call made during LoadValues
    // keeps the loading pass guarded.
    loading_ = true;
    FontComboBox1->setCurrentFont(QFont(s_.FontNames[static_cast<size_t>(font)]));
    SpinEdit1->setValue(s_.FontScales[static_cast<size_t>(font)]);
    loading_ = wasLoading;
}

void OptionsWindow::DrawPreview() {
    QImage preview(Image1->size(), QImage::Format_ARGB32);
    preview.fill(Qt::transparent);
    QPainter p(&preview);
    p.setRenderHint(QPainter::Antialiasing);
    // Cards 1..4 are J, Q, K and A; the first two suits are drawn red.
    const char* ranks[] = {"J", "Q", "K", "A"};
    const char* suits[] = {"\u2665", "\u2666", "\u2663", "\u2660"};
    for (int card = 1; card <= 4; ++card) {
        // Cards sit at x = 0, 63, 126 and 189, each overlapping the one before by 8 pixels.
        const int x = 63 * (card - 1);
        // The hook gets the current deck and the card number 1..4; a null image leads to the plain
        // drawn card.
        const QImage face = hooks_.PreviewCard ? hooks_.PreviewCard(s_.CardDeck, card) : QImage();
        if (!face.isNull()) {
            p.drawImage(QRect(x, 0, 71, 96), face);
            continue;
        }
        // No picture: a plain card with its rank and suit.
        p.setPen(QColor(60, 60, 60));
        p.setBrush(Qt::white);
        // The half-pixel offset puts the one-pixel outline on whole pixels.
        p.drawRoundedRect(QRectF(x + 0.5, 0.5, 70, 95), 5, 5);
        p.setPen(card <= 2 ? QColor(200, 0, 0) : Qt::black);
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(16);
        p.setFont(f);
        p.drawText(QRect(x + 4, 3, 20, 40), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromLatin1(ranks[card - 1]) + "\n" + QString::fromUtf8(suits[card - 1]));
        f.setPixelSize(34);
        p.setFont(f);
        p.drawText(QRect(x + 12, 20, 58, 70), Qt::AlignCenter, QString::fromUtf8(suits[card - 1]));
    }
    // The painter must be ended before the image is turned into a pixmap.
    p.end();
    Image1->setPixmap(QPixmap::fromImage(preview));
}

void OptionsWindow::DrawLargeFlag() {
    const int lang = s_.Language;
    const QImage large = hooks_.LargeFlag ? hooks_.LargeFlag(lang) : QImage();
    // Without a picture from the hook, a 48 x 32 flag is drawn; a given picture has its pure red
    // made transparent.
    ImFlag->setPixmap(QPixmap::fromImage(large.isNull() ? DrawnFlag(lang, {48, 32}) : RedTransparent(large)));
}

void OptionsWindow::Relabel() {
    setWindowTitle(TrQ("Options"));
    const QStringList tabs = Rows("OptionsTabs");
    for (int i = 0; i < PageControl1->count() && i < tabs.size(); ++i)
        PageControl1->setTabText(i, i == 7 ? QStringLiteral("DLL") : tabs[i]);
    Button1->setText(TrQ("Ok"));
    SetItems(ComboBoxWSize, Rows("WindowSizes"));
    CheckBoxNet->setText(TrQ("Multiplayer"));
    GroupBox1->setTitle(TrQIn("Options", "Multimedia"));
    CheckBox1->setText(TrQIn("Options", "Sound"));
    CheckBox2->setText(TrQIn("Options", "Music"));
    CheckBox3->setText(TrQIn("Options", "Gif-animation"));
    CheckBox4->setText(TrQIn("Options", "\"Fly\" cards"));
    CheckBoxCur->setText(TrQIn("Options", "Red mouse cursor"));
    CheckBoxBut->setText(TrQIn("Options", "New buttons"));
    UpdateSpeedButton();
    Button4->setText(TrQ("Passport"));
    SetItems(ComboBox1, Rows("CardFaces"));
    SetItems(ComboBox2, Rows("Backs"));
    RadioGroup2->setTitle(TrQIn("Options", "Modification"));
    const QStringList modes = Rows("BackModes");
    for (int i = 0; i < 3 && i < modes.size(); ++i) BackModes[static_cast<size_t>(i)]->setText(modes[i]);
    GroupBox2->setTitle(TrQ("Minor"));
    const QStringList rules = Rows("RuleOptions");
    const std::array<QCheckBox*, 3> ruleBoxes{CheckBox5, CheckBox6, CheckBox7};
    for (int i = 0; i < 3 && i < rules.size(); ++i) ruleBoxes[static_cast<size_t>(i)]->setText(rules[i]);
    const QStringList kinds = Rows("FontKinds");
    // Needs at least three kinds; the third names both font 2 and font 3, with " 1" and " 2"
    // appended.
    if (kinds.size() >= 3)
        SetItems(ComboBoxFont, {kinds[0], kinds[1], kinds[2] + " 1", kinds[2] + " 2"});
    Label2->setText(TrQIn("Options", "Scale, %"));
    Button2->setText(TrQIn("Options", "Default"));
    // The translated text may use "\n\r" as a line break; it is reduced to "\n".
    Label1->setText(TrQIn("Options", "Attention!\n\rThese installations should be changed only in case of incorrect map of fonts!")
                        .replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
    GroupBoxBG->setTitle(TrQIn("Options", "Background"));
    SetItems(ComboBoxBG1, Rows("Backgrounds"));
    SetItems(ComboBoxBG2, Rows("BackgroundColours"));
    // The save-games group takes the caption of tab 6; value() gives an empty title if the list is
    // short.
    GroupBoxSG->setTitle(tabs.value(6));
    CheckBoxSG1->setText(TrQIn("Options", "Save games as GIFs"));
    SetItems(ComboBoxSG1, Rows("GifSources"));
    LabelSG1->setText(TrQIn("Options", "Delay between frames, msec."));
    RGRadio->setTitle(TrQIn("Options", "Reading the list of radio stations"));
    const QStringList sources = Rows("RadioListSources");
    for (int i = 0; i < 2 && i < sources.size(); ++i) RadioSources[static_cast<size_t>(i)]->setText(sources[i]);
    GroupBoxD[0]->setTitle(TrQIn("Options", "Main Menu Design"));
    GroupBoxD[1]->setTitle(TrQIn("Options", "Game Table Design"));
    GroupBoxD[2]->setTitle(TrQIn("Options", "Auxiliary Window Design"));
    GroupBoxD[3]->setTitle(TrQIn("Options", "Salute"));
    SetItems(ComboBoxD1, Rows("TableDesigns"));
    SetItems(ComboBoxD2, Rows("TableDesigns"));
    SetItems(ComboBoxD3, Rows("AuxDesigns"));
    CheckBoxD1->setText(TrQIn("Options", "Buttons"));
    CheckBoxD2->setText(TrQ("Cards"));
    for (QPushButton* b : DownloadButtons) {
        // The button shows the package; the balloon says "Download" and the file name.
        const QFileInfo file(b->property("packageFile").toString());
        // For a .dll package the caption is the name without its extension, so "a.b.dll" shows "↓
        // a.b"; any other file shows its full name.
        b->setText(QString::fromUtf8("\u2193 ") + (file.suffix() == QLatin1String("dll") ? file.completeBaseName() : file.fileName()));
        b->setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(TrQIn("Options", "Download"), b->property("packageFile").toString()));
    }
    // The large flag follows the current language.
    DrawLargeFlag();
    update();
}

void OptionsWindow::UpdateSpeedButton() { Button3->setText(SpeedButtonCaption(s_.FlightSpeed)); }

void OptionsWindow::RefreshDownloadButtons() {
    for (QPushButton* b : DownloadButtons)
        b->setEnabled(DownloadButtonEnabled(hooks_.ProgramFolder, hooks_.FamilyFolder, b->property("packageFile").toString()));
    const bool graphics = hooks_.GraphicsPresent && hooks_.GraphicsPresent();
    // Salute settings may change to match the graphics being present; the boxes are resynced with
    // signals blocked and can be used only when graphics are present.
    ApplySaluteAvailability(s_, graphics);
    const QSignalBlocker b1(CheckBoxD1), b2(CheckBoxD2);
    CheckBoxD1->setChecked(s_.SaluteButtons);
    CheckBoxD2->setChecked(s_.SaluteCards);
    CheckBoxD1->setEnabled(graphics);
    CheckBoxD2->setEnabled(graphics);
}

void OptionsWindow::TabShown(int index) {
    // "Cards", "Decks", "BG", "DLL" and "Design" carry download buttons.
    if (index == 1 || index == 2 || index == 5 || index == 7 || index == 8) RefreshDownloadButtons();
    // The GIF saving box is enabled only at window size 1.
    if (index == 6) CheckBoxSG1->setEnabled(s_.WindowSize == 1);
}

void OptionsWindow::Download(int kind) {
    setCursor(Qt::WaitCursor);
    // ok is false when no download hook is set.
    const bool ok = hooks_.Download && hooks_.Download(kind);
    if (s_.SoundOn && hooks_.PlaySound) hooks_.PlaySound(ok ? QStringLiteral("WToMenK") : QStringLiteral("WWrongs"));
    // Restores the normal cursor in place of the wait cursor and restyles the buttons; the refresh
    // then updates which download buttons are enabled.
    ApplyCursorAndButtons();
    RefreshDownloadButtons();
}

void OptionsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The saved tab is restored only once, and clamped to the existing tabs.
    if (!firstShow_) return;
    firstShow_ = false;
    PageControl1->setCurrentIndex(qBound(0, LastOptionsTab(), PageControl1->count() - 1));
    // Called directly because setCurrentIndex emits nothing when the saved tab is already current,
    // for example tab 0.
    TabShown(PageControl1->currentIndex());
}

void OptionsWindow::ApplyLook() {
    const Look look = LookOf(s_);
    setFixedSize(kClientWidth, look.Height);
    // The top margin is the header height plus 2, so style 1 starts its content at 50 pixels.
    root_->setContentsMargins(8, look.Header + 2, 8, 8);
    QPalette pal = QApplication::palette(this);
    if (s_.DecoratedWindows) {
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, QColor(255, 255, 0));
        pal.setColor(QPalette::Text, QColor(255, 255, 0));
        pal.setColor(QPalette::Base, QColor(30, 0, 45));
        pal.setColor(QPalette::Button, QColor(60, 0, 90));
        pal.setColor(QPalette::ButtonText, QColor(255, 255, 0));
    }
    setPalette(pal);
    // The 32-pixel flag is centred in the header, but never less than 4 pixels from the top. A
    // 64-pixel header puts it at 16, a 48-pixel header at 8 and a 90-pixel header at 29.
    ImFlag->move(kClientWidth - 60, qMax(4, (look.Header - 32) / 2));
    update();
}

void OptionsWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Look look = LookOf(s_);
    // Picture names get the current language's code appended, so each language can have its own
    // title.
    const QString code = QString::fromUtf8(LangCodes(s_.Language).data(), static_cast<int>(LangCodes(s_.Language).size()));
    auto picture = [this](const QString& name) {
        return hooks_.GraphicsPicture ? hooks_.GraphicsPicture(name) : QImage();
    };
    // Decorated windows draw the title picture at (10, 0), or the style-2 header when there is
    // none.
    if (s_.DecoratedWindows) {
        const QImage title = picture(QStringLiteral("Options") + code);
        if (!title.isNull()) p.drawImage(QPoint(10, 0), title);
        else PaintHeaderStyle2(p, QRect(10, 4, 300, look.Header - 8), TrQ("Options").toUpper());
        return;
    }
    if (s_.HeaderStyle == 1 || s_.HeaderStyle == 3) {
        const QImage title = picture(s_.HeaderStyle == 1 ? QStringLiteral("Options") + code : QStringLiteral("GFormOpt") + code);
        // In style 3 the ribbon is drawn first so the title, offset to (-10, -5), lands on top of
        // it.
        if (s_.HeaderStyle == 3) {
            const QImage ribbon = BuiltinPicture(QStringLiteral("GLenta280x090"));
            if (!ribbon.isNull()) p.drawImage(QPoint(10, 0), ribbon);
        }
        if (!title.isNull()) {
            p.drawImage(QPoint(s_.HeaderStyle == 3 ? -10 : 10, s_.HeaderStyle == 3 ? -5 : 0), title);
            return;
        }
    }
    // Style 2, any other style, and styles 1 and 3 without a title picture end here. The drawn
    // height is capped at 64 - 8 = 56, so style 3 still gets a 56-pixel header, over its ribbon if
    // one was drawn.
    PaintHeaderStyle2(p, QRect(10, 4, 300, qMin(look.Header, 64) - 8), TrQ("Options").toUpper());
}

}  // namespace pelko
