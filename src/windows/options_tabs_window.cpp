/*
 * Builds the nine tab pages of the Options window and wires each control to the settings copy s_.
 * Most handlers first check loading_, so filling the controls from the settings neither writes
 * back nor emits change signals. Some handlers (sound, music, net game, fly cards, cursor,
 * buttons, game rules, save-GIF options and salute boxes) still write s_ while loading. Each Build
 * function returns a parentless page for the caller to add. Download buttons come from
 * DownloadButton, which records them in DownloadButtons and binds each to its package kind.
 */
#include "options_window.h"

#include "firework_widget.h"
#include "options_flags_widget.h"
#include "lang.h"
#include "lang_word.h"
#include "options_rules.h"
#include "speed_window.h"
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

// The nine tab pages of the Options window and the handlers of their controls.
namespace pelko {

namespace {
// The translated rows of a named language table, used to fill the lists.
QStringList Rows(const char* group) { return TrQList(LangTable(group)); }
}  // namespace

QWidget* OptionsWindow::BuildGeneral() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* grid = new QGridLayout(page);
    ComboBoxLan = new QComboBox(page);
    ComboBoxLan->setObjectName("ComboBoxLan");
    ComboBoxLan->setIconSize(QSize(22, 14));
    // The combo row equals the language number, because the handler below stores the row index
    // directly in s_.Language.
    for (int i = 0; i < 10; ++i) {
        const QImage flag = LanguageFlag(i, false);
        // A missing flag picture falls back to the drawn flag. A present one has its pure red made
        // transparent.
        ComboBoxLan->addItem(QIcon(QPixmap::fromImage(flag.isNull() ? DrawnFlag(i) : RedTransparent(flag))),
                             QString::fromUtf8(LanguageComboItem(i).data(), static_cast<int>(LanguageComboItem(i).size())));
    }
    ComboBoxWSize = new QComboBox(page);
    ComboBoxWSize->setObjectName("ComboBoxWSize");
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
    const std::array<QCheckBox*, 6> boxes{CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBoxCur, CheckBoxBut};
    const char* names[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBoxCur", "CheckBoxBut"};
    // Six boxes in two columns of three. Box i sits at row i % 3, column i / 3, so CheckBoxCur (i
    // = 4) is at row 1 of the second column.
    for (int i = 0; i < 6; ++i) {
        boxes[static_cast<size_t>(i)]->setObjectName(names[i]);
        g->addWidget(boxes[static_cast<size_t>(i)], i % 3, i / 3);
    }
    Button3 = MakeButton(QString(), GroupBox1);
    Button3->setObjectName("Button3");
    Button3->hide();  // the flight speed has no use on this game's table
    Button4 = MakeButton(QString(), GroupBox1);
    Button4->setObjectName("Button4");
    g->addWidget(Button4, 3, 0, 1, 2);
    grid->addWidget(GroupBox1, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);

    // Ignored while loading and for index -1, which the combo reports when it is emptied. The
    // windows are relabelled before the signal is sent.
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
        if (!mainMenuShown_) {  // during a game the click changes nothing
            // The stored value is restored with the box's signals blocked, so this handler does
            // not run again for the rollback.
            const QSignalBlocker block(CheckBox3);
            CheckBox3->setChecked(s_.GifAnimation);
            return;
        }
        s_.GifAnimation = on;
        AnimateGif(on);
        emit GifAnimationChanged(on);
    });
    connect(CheckBox4, &QCheckBox::toggled, this, [this](bool on) { s_.FlyCards = on; });
    connect(CheckBoxCur, &QCheckBox::toggled, this, [this](bool on) {
        // The setting is stored even while loading. The cursor and buttons are reapplied only on a
        // user change.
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
    connect(Button3, &QPushButton::clicked, this, [this] {
        ShowSpeedWindow(s_, this);
        UpdateSpeedButton();
    });
    connect(Button4, &QPushButton::clicked, this, &OptionsWindow::PassportRequested);
    return page;
}

QPushButton* OptionsWindow::DownloadButton(const char* name, QWidget* parent) {
    QPushButton* button = MakeButton(QString(), parent, 13);
    button->setObjectName(QString::fromLatin1(name));
    int kind = 0;
    QString file;
    // Looks the button name up in the download table. When several entries match, the last one
    // wins. When none matches, kind stays 0 and the file stays empty.
    for (const OptionsDownload& d : OptionsDownloads())
        if (qstrcmp(d.Button, name) == 0) {
            kind = d.Kind;
            file = QString::fromLatin1(d.File);
        }
    button->setProperty("packageFile", file);
    button->setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(TrQ("Download"), file));
    // The kind is captured by value when the button is made, so later clicks do not search the
    // table again.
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
    for (int i = 0; i < faces.size(); ++i) {
        // Each row's flag comes from the face index through CardFaceFlag, not from the current
        // language.
        const int lang = CardFaceFlag(i);
        const QImage flag = LanguageFlag(lang, false);
        ComboBox1->addItem(QIcon(QPixmap::fromImage(flag.isNull() ? DrawnFlag(lang) : RedTransparent(flag))), faces[i]);
    }
    v->addWidget(ComboBox1);
    Image1 = new QLabel(page);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(189 + 71, 96);
    v->addWidget(Image1, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->addWidget(DownloadButton("ButtonDLLCardsA", page));
    row->addWidget(DownloadButton("ButtonDLLCardsB", page));
    row->addWidget(DownloadButton("ButtonDLLCardsC", page));
    v->addLayout(row);
    v->addStretch(1);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (loading_ || i < 0) return;
        s_.CardDeck = static_cast<uint8_t>(i);
        // When the face set fails to load, the choice falls back to face 0 with ComboBox1's
        // signals blocked. The preview and the signal follow in either case.
        if (!CardFacesLoad(i)) {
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
    connect(group, &QButtonGroup::idClicked, this, [this](int item) {
        // The radio id (0..2) is turned into the setting by BackAlwaysOneFromItem and stored even
        // while loading. Only the signal waits for the load to finish.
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
    // This page uses fixed positions instead of a layout.
    GroupBox2->setGeometry(8, 40, 460, 105);
    CheckBox5 = new QCheckBox(GroupBox2);
    CheckBox6 = new QCheckBox(GroupBox2);
    CheckBox7 = new QCheckBox(GroupBox2);
    const std::array<QCheckBox*, 3> rules{CheckBox5, CheckBox6, CheckBox7};
    for (int i = 0; i < 3; ++i) {
        rules[static_cast<size_t>(i)]->setObjectName(QStringLiteral("CheckBox%1").arg(5 + i));
        // The rule boxes sit 25 px apart starting at y 20, so CheckBox7 is at y 70.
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
    // Four rows without text, one per slot of s_.FontNames. The current row picks the slot that
    // the font and scale controls edit.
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
    connect(ComboBoxFont, &QComboBox::currentIndexChanged, this, [this](int i) { ShowFont(i); });
    connect(FontComboBox1, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
        if (loading_) return;
        // An index of -1 is clamped to slot 0.
        s_.FontNames[static_cast<size_t>(qMax(0, ComboBoxFont->currentIndex()))] = f.family();
        emit FontsChanged();
    });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
        // SetFontScale decides whether the value is stored, and FontsChanged is emitted only when
        // it returns true.
        if (!loading_ && SetFontScale(s_, ComboBoxFont->currentIndex(), v)) emit FontsChanged();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        // Restores the default fonts, then refreshes the controls for the shown slot.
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
    auto changed = [this] {
        if (loading_) return;
        // The picture is stored one above its row, so row 0 becomes 1 and an emptied list (-1)
        // becomes 0. The colour row is clamped at 0.
        s_.BackgroundPicture = ComboBoxBG1->currentIndex() + 1;
        s_.BackgroundColour = qMax(0, ComboBoxBG2->currentIndex());
        // With menu design 1 the values are stored, but no signal is sent.
        if (s_.MenuDesign != 1) {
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
    // Not guarded by loading_, so loading the settings also sets the enabled state of the three
    // GIF controls.
    connect(CheckBoxSG1, &QCheckBox::toggled, this, [this](bool on) {
        s_.SaveGif = on;
        ComboBoxSG1->setEnabled(on);
        LabelSG1->setEnabled(on);
        SpinEditSG1->setEnabled(on);
    });
    connect(ComboBoxSG1, &QComboBox::currentIndexChanged, this,
            [this](int i) { s_.GifSource = static_cast<uint8_t>(i == 1 ? 2 : 1); });
    // Clamped to the spin box's own range, 10..5000.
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
    // Nine download buttons in a 3 x 3 grid, each at row i / 3, column i % 3.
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
        // Id 0 puts the server list first. idClicked fires on clicks, not on setChecked, so there
        // is no loading check.
        s_.RadioListServerFirst = item == 0;
        emit RadioListSourceChanged();
    });
    return page;
}

QWidget* OptionsWindow::BuildDesign() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet9");
    auto* grid = new QGridLayout(page);
    // Pointers to the member pointers let the loop create the three design lists in place.
    std::array<QComboBox**, 3> lists{&ComboBoxD1, &ComboBoxD2, &ComboBoxD3};
    // Four group boxes in a 2 x 2 grid. The first three hold one list each, and the fourth holds
    // the two salute boxes.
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
        // A menu design change re-evaluates whether the background lists can be used. The colour
        // list also needs a non-zero background picture.
        ComboBoxBG1->setEnabled(BackgroundListsEnabled(s_));
        ComboBoxBG2->setEnabled(BackgroundListsEnabled(s_) && s_.BackgroundPicture != 0);
        emit MenuDesignChanged();
    });
    connect(ComboBoxD2, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (loading_ || i < 0) return;
        s_.TableDesign = static_cast<uint8_t>(i);
        ApplyDesignNeed(2, i);
        ComboBoxBG1->setEnabled(BackgroundListsEnabled(s_));
        ComboBoxBG2->setEnabled(BackgroundListsEnabled(s_) && s_.BackgroundPicture != 0);
        emit TableDesignChanged();
    });
    connect(ComboBoxD3, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (loading_ || i < 0) return;
        // The window design row is not stored directly. ApplyAuxDesign is given s_ and the row.
        ApplyAuxDesign(s_, i);
        ApplyDesignNeed(3, i);
        ApplyLook();  // the window is restyled at once
        emit WindowDesignChanged();
    });
    // The boxes are enabled only while the graphics package is there, so they rule the salute alone.
    connect(CheckBoxD1, &QCheckBox::toggled, this, [this](bool on) {
        s_.SaluteButtons = on;
        // Both flags are passed each time, so either box re-sends the whole salute state.
        SetSalute(s_.SaluteButtons, s_.SaluteCards);
    });
    connect(CheckBoxD2, &QCheckBox::toggled, this, [this](bool on) {
        s_.SaluteCards = on;
        SetSalute(s_.SaluteButtons, s_.SaluteCards);
    });
    return page;
}

}  // namespace pelko
