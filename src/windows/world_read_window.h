// TFormServerRead: the world top ten. The decorated look offers seven tables on
// animated buttons (the web tables, the club's rating top ten, the tournament top
// ten and the two local club files); the plain look offers the three web tables on
// three icons. Every read runs off the window thread; the window shows that it is
// reading and "No Connect" when the service does not answer.
#pragma once

#include "window_look_widget.h"
#include "world_tables.h"

#include <QDialog>
#include <QImage>

#include <array>

class QButtonGroup;
class QRadioButton;
class QToolButton;

namespace pelko {

class AccountSession;
class TKavCardsButton;
struct TSettings;

// One of the decorated look's seven table buttons: an animation of the graphics
// package beside the table's caption; the selected one is lit.
class WorldTableButton : public QWidget {
    Q_OBJECT
public:
    WorldTableButton(int number, AnimationFrames animation, QWidget* parent);
    int Number() const { return number_; }
    void SetSelected(bool on);
    bool Selected() const { return selected_; }
    void Step();

signals:
    void Clicked(int number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int number_;
    AnimationFrames animation_;
    int frame_ = 0;
    bool selected_ = false;
};

struct WorldReadPlaces {
    QString ClubPath;  // Pelko.clb
    QString NetPath;   // Pelko.net
};

class WorldReadWindow : public QDialog {
    Q_OBJECT
public:
    // `firstTable` (decorated look): the table to open on, 0 for the one the run
    // remembers. `account` gives table 2 its nick and city (may be null).
    WorldReadWindow(TSettings& settings, const WebService& web, const AccountSession* account,
                    const WorldReadPlaces& places, int firstTable, QWidget* parent = nullptr);

    const WindowLook& Look() const { return look_; }
    bool Decorated() const { return decorated_; }
    // The table shown: the button number in the decorated look, the game number in
    // the plain look.
    int Table() const { return table_; }
    const WorldTableInfo& Info() const;
    // Chooses a table as its button (decorated) or icon (plain) does.
    void Choose(int table);
    bool Reading() const { return reading_; }
    const WorldView& View() const { return view_; }
    // The rows as shown: "place|country|sex|nick|score".
    QStringList RowTexts() const;
    // "No Connect" or the size line, as shown.
    QString StatusText() const;

    std::array<WorldTableButton*, 7> TableButtons{};
    std::array<QToolButton*, 3> Icons{};  // plain look: Windows, Android, Account48
    std::array<QRadioButton*, 3> Selector{};  // "Score", "Rating", "Games"
    TKavCardsButton* ButtonPassport = nullptr;
    TKavCardsButton* ButtonClose = nullptr;

signals:
    void Read();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildDecorated();
    void BuildPlain();
    void Start();
    void Shown(const WorldView& view);
    void PaintRows(QPainter& p, const QRect& area, const QColor& text, const QColor& accent);
    QImage FlagOf(const QString& code) const;

    TSettings& s_;
    WebService web_;
    const AccountSession* account_;
    WorldReadPlaces places_;
    WindowLook look_;
    bool decorated_ = false;
    int table_ = 3;
    bool reading_ = false;
    int generation_ = 0;
    WorldView view_;
    IconAnimation* icon_ = nullptr;
    QImage title_, sourceIcon_, man_, woman_;
    QTimer* animation_ = nullptr;
};

}  // namespace pelko
