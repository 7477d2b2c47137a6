/*
 * Shows the game history: a list of history files on the left and, for the chosen file, a
 * seven-column grid of its entries on the right. Choosing a row in the list calls ShowFile, which
 * checks and parses the file, fills the grid and colours each entry by its type; Recolour then
 * marks the current row. The colours and margins follow the window look or the caller's decorated
 * flag. The last file shown is kept in a file-scope number, so the next window opens on the same
 * file.
 */
#include "history_window.h"

#include "dialog_button_widget.h"
#include "asset_package.h"
#include "lang.h"
#include "lang_word.h"
#include "picture_names.h"
#include "program_folders.h"
#include "window_look_widget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pelko {

namespace {
constexpr int kPlayerColumn = 2;
constexpr int kGridHeight = 360;
// The column widths add up to 555 pixels; the grid's fixed width is this sum plus its frames.
constexpr std::array<int, 7> kWidths{45, 65, 210, 45, 55, 55, 80};
constexpr int kMargin = 3;
// Kept for as long as the program runs, across every history window it opens.
int rememberedFile = 0;
}  // namespace

HistoryColours HistoryGridColours(bool decorated) {
    // The fields are, in order, the header background, the header text, the row background and the
    // current row's background; in the plain look the invalid colours fall back to black text and
    // the palette's Base colour.
    if (decorated) return {QColor(136, 0, 226), QColor(255, 255, 0), QColor(227, 185, 255), QColor(255, 255, 180)};
    return {QColor(230, 229, 255), QColor(), QColor(), QColor(255, 204, 204)};
}

QColor HistoryTypeColour(const QString& type, const QColor& windowText) {
    // Net games are green, account games red and tourney games blue; any other type uses the
    // window text colour.
    if (type == QLatin1String("Net")) return QColor(0, 128, 0);
    if (type == QLatin1String("Account")) return QColor(255, 0, 0);
    if (type == QLatin1String("Tourney")) return QColor(0, 0, 255);
    return windowText;
}

int HistoryWindow::RememberedFile() { return rememberedFile; }

LookRequest HistoryLook() {
    const QString code = LookLanguageCode();
    LookRequest r;
    r.Window = QStringLiteral("History");
    r.Caption = TrQ("History of games");
    r.CapWidth = 430;
    r.Header1 = QStringLiteral("History") + code;
    r.Ribbon = QStringLiteral("GLenta360x100");
    r.Header3 = QStringLiteral("GFormHistory") + code;
    r.Icon = QStringLiteral("GIcon48History");
    return r;
}

// The window height depends on the look: 475 for Header1, 516 for Header3 and 490 for every other
// kind.
int HistoryHeight(LookKind kind) {
    switch (kind) {
        case LookKind::Header1: return 475;
        case LookKind::Header3: return 516;
        default: return 490;
    }
}

HistoryWindow::HistoryWindow(const QString& historyFolder, const HistoryFormats& formats, bool decorated,
                             QWidget* parent)
    : QDialog(parent), folder_(historyFolder), formats_(formats),
      look_(WindowLook::Resolve(HistoryLook())),
      decorated_(look_.Decorated() || (!WindowLookSettings() && decorated)) {
    setObjectName("FHistory");
    setWindowTitle(TrQ("History of games"));
    if (decorated_) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, QColor(255, 255, 0));
        setPalette(pal);
    }
    auto* root = new QVBoxLayout(this);
    // Narrow margins: with the list's scroll bar the window still fits the small main window.
    root->setContentsMargins(kMargin, (decorated_ ? 64 : look_.HeaderHeight()) + 4, kMargin, 10);
    auto* row = new QHBoxLayout;
    row->setSpacing(kMargin);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    SG = new QTableWidget(0, 7, this);
    SG->setObjectName("SG");
    SG->verticalHeader()->hide();
    SG->verticalHeader()->setDefaultSectionSize(20);
    QFont gridFont = SG->font();
    gridFont.setPixelSize(11);
    SG->setFont(gridFont);
    SG->setFixedHeight(kGridHeight);
    SG->setTextElideMode(Qt::ElideNone);
    SG->setStyleSheet(QStringLiteral("QTableView::item { padding: 0px; }"));
    SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG->setSelectionMode(QAbstractItemView::NoSelection);
    SG->setFocusPolicy(Qt::StrongFocus);
    SG->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SG->horizontalHeader()->setHighlightSections(false);
    SG->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const HistoryColours colours = HistoryGridColours(decorated_);
    QFont headerFont = SG->horizontalHeader()->font();
    headerFont.setPixelSize(10);  // "Результат" and its like fit the 55-pixel columns
    SG->horizontalHeader()->setFont(headerFont);
    if (decorated_) {
        // Below the last row the grid and the file list stay dark, so the backdrop's mood holds.
        SG->setStyleSheet(SG->styleSheet() + QStringLiteral(" QTableView { background: #2a0a40; gridline-color: #7a4aa0; }"));
        ListBox1->setStyleSheet(QStringLiteral(
            "QListWidget { background: #1e0630; color: #ffff00; border: 1px solid #c89630; }"
            " QListWidget::item:selected { background: #8800e2; color: #ffff00; }"
            " QListWidget:disabled { color: #c8a0e0; }"));
    }
    SG->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: %1; color: %2; border: 1px solid #b0b0c8; padding: 2px; }")
            .arg(colours.HeaderBack.name(), colours.HeaderText.isValid() ? colours.HeaderText.name() : QStringLiteral("black")));
    QStringList headers;
    for (const char* h : {"Time", "Date", "Player", "Games", "Result", "Rating", "Type"}) headers << TrQIn("HistoryColumns", h);
    SG->setHorizontalHeaderLabels(headers);
    int total = 0;
    for (int c = 0; c < 7; ++c) {
        SG->setColumnWidth(c, kWidths[static_cast<size_t>(c)]);
        total += kWidths[static_cast<size_t>(c)];
    }
    SG->setFixedWidth(total + 2 * SG->frameWidth());
    row->addWidget(ListBox1);
    row->addWidget(SG);
    root->addLayout(row, 1);
    Button1 = NewDialogButton(TrQ("Ok"), decorated_, QString(), 18, this);
    Button1->setObjectName("Button1");
    Button1->setFixedSize(200, 30);
    root->addWidget(Button1, 0, Qt::AlignHCenter);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(SG, &QTableWidget::currentCellChanged, this, [this] { Recolour(); });

    files_ = ListHistoryFiles(folder_, formats_);
    if (files_.isEmpty()) {
        ListBox1->addItem(TrQIn("History", "No History Files"));
        ListBox1->setEnabled(false);
    } else {
        for (const HistoryListItem& f : files_)
            ListBox1->addItem(TrQIn("History", "File ") + "I" + QStringLiteral("%1").arg(f.Number, 4, 10, QLatin1Char('0')) +
                              " " + f.Date);
    }
    // More than 16 files give the list a wider box.
    ListBox1->setFixedWidth(files_.size() > 16 ? 193 : 180);
    ListBox1->setFixedHeight(kGridHeight);
    if (!files_.isEmpty()) {
        // A remembered number below 1 or above the last file's number falls back to the last file;
        // the list row is the number minus one.
        if (rememberedFile < 1 || rememberedFile > files_.last().Number) rememberedFile = files_.last().Number;
        ListBox1->setCurrentRow(rememberedFile - 1);
        ShowFile(rememberedFile);
    }
    // Connected after the first ShowFile, so setting the starting row above does not load the file
    // a second time.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0 && r < files_.size()) ShowFile(files_[r].Number);
    });
    // The window is as wide as the grid and the list plus three margins.
    setFixedSize(SG->width() + ListBox1->width() + 3 * kMargin, HistoryHeight(look_.Kind()));
    if (look_.Decorated()) Icon = new IconAnimation(this, QRect(14, 8, 48, 48));
}

void HistoryWindow::ShowFile(int number) {
    rememberedFile = number;
    const HistoryFileCheck check = CheckHistoryFile(HistoryFileName(folder_, number), formats_);
    // A file that fails the check shows an empty grid.
    const QList<HistoryRow> rows = check.Valid ? HistoryRows(check.EntryLines) : QList<HistoryRow>();
    SG->clearContents();
    SG->setRowCount(static_cast<int>(rows.size()));
    const QColor windowText = palette().color(QPalette::Text);
    for (int r = 0; r < rows.size(); ++r) {
        const HistoryRow& h = rows[r];
        const QStringList cells{h.Time, h.Date, h.Player, h.Games, h.Result, h.Rating, h.Type};
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem(cells[c].trimmed());
            item->setTextAlignment(c == kPlayerColumn ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
            // In the decorated look, Local entries are drawn in black; every other type uses its
            // type colour.
            item->setForeground(decorated_ && h.Type == QLatin1String("Local") ? QColor(Qt::black)
                                                                              : HistoryTypeColour(h.Type, windowText));
            // The type is stored on every cell under UserRole.
            item->setData(Qt::UserRole, h.Type);
            SG->setItem(r, c, item);
        }
    }
    // The player column gives room for the vertical scroll bar when one shows.
    const int headerHeight = qMax(SG->horizontalHeader()->sizeHint().height(), 20);
    // With a 1-pixel frame and a 20-pixel header, for example, (360 − 2 − 20) / 20 gives 16
    // visible rows; a longer file narrows the player column from 210 to 190 so the scroll bar
    // fits.
    const int visibleRows = (kGridHeight - 2 * SG->frameWidth() - headerHeight) / SG->verticalHeader()->defaultSectionSize();
    SG->setColumnWidth(kPlayerColumn, rows.size() > visibleRows ? 190 : 210);
    // The last row becomes current, which fires currentCellChanged and so Recolour; the explicit
    // call below covers files with no rows or no change of cell.
    if (!rows.isEmpty()) SG->setCurrentCell(static_cast<int>(rows.size()) - 1, 0);
    Recolour();
}

void HistoryWindow::Recolour() {
    const HistoryColours colours = HistoryGridColours(decorated_);
    const QColor rowBack = colours.RowBack.isValid() ? colours.RowBack : palette().color(QPalette::Base);
    // With one row or none, no row is marked as current.
    const int current = SG->rowCount() > 1 ? SG->currentRow() : -1;
    for (int r = 0; r < SG->rowCount(); ++r)
        for (int c = 0; c < 7; ++c)
            if (QTableWidgetItem* item = SG->item(r, c)) item->setBackground(r == current ? colours.CurrentBack : rowBack);
}

void HistoryWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    look_.PaintBackground(p, rect(), palette().color(QPalette::Window));
    // Without an animation, the icon's first frame is drawn.
    if (look_.Decorated()) look_.PaintIcon(p, QPoint(14, 8), Icon ? Icon->Frame() : 1);
    else look_.PaintHeader(p, (width() - look_.HeaderWidth()) / 2, look_.HeaderHeight() > 64 ? 0 : 2);
}

void ShowHistoryWindow(const TSettings& settings, QWidget* parent) {
    // The decorated look is used only when the setting is on and the graphics package is present.
    const bool decorated = settings.DecoratedWindows && PackagePresent(kGraphicsPackage);
    HistoryWindow window(ProgramFile(QStringLiteral("History")), SystemHistoryFormats(), decorated, parent);
    window.exec();
}

}  // namespace pelko
