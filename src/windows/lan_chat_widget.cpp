/*
 * Connects the table's chat field and button to a sending callback, writes sent and received lines
 * into the table with the sender's digit in front, and watches keys pressed on the button for a
 * number that calls OnToggleOpenCards. The owner sets Send and OnToggleOpenCards after
 * construction. Until Send is set, SendTyped does nothing.
 */
#include "lan_chat_widget.h"

#include "table_widget.h"

#include <QKeyEvent>

namespace pelko {
namespace {

// The whole kept buffer must parse as this number, so "61794" typed from an empty buffer matches,
// but "161794" does not.
constexpr long long OpenCardsNumber = 61794;
constexpr int TypedKept = 32;  // what is typed is never a longer number

}  // namespace

// Enter in the field and a click on the button take the same path. The event filter on the button
// feeds its key presses to Typed.
LanChatStrip::LanChatStrip(TableWidget& table, QObject* parent) : QObject(parent), table_(table) {
    QObject::connect(table_.Edit1, &QLineEdit::returnPressed, this, [this] { SendTyped(); });
    QObject::connect(table_.BitBtn1, &QPushButton::clicked, this, [this] { SendTyped(); });
    table_.BitBtn1->installEventFilter(this);
}

void LanChatStrip::Show(int digit, const QString& text) {
    if (digit < 1 || digit > 4) return;
    // The table drops the first character, the sender's digit, from what it shows.
    table_.AddChatLine(digit, QString::number(digit) + text);
}

void LanChatStrip::SetEnabled(bool enabled) {
    table_.Edit1->setEnabled(enabled);
    table_.BitBtn1->setEnabled(enabled);
}

void LanChatStrip::SendTyped() {
    const QString text = table_.Edit1->text();
    // An empty field or a missing Send sends nothing and leaves the field as it is.
    if (text.isEmpty() || !Send) return;
    const int digit = Send(text);
    // A returned 0 means nothing went out, so the line is neither echoed nor cleared from the
    // field.
    if (digit == 0) return;
    Show(digit, text);
    table_.Edit1->clear();
}

void LanChatStrip::Typed(const QString& text) {
    typed_ += text;
    // Only the last 32 characters are kept, so the buffer cannot grow. A non-digit spoils every
    // match until it drops off the front.
    if (typed_.size() > TypedKept) typed_ = typed_.right(TypedKept);
    bool ok = false;
    if (typed_.toLongLong(&ok) == OpenCardsNumber && ok) {
        typed_.clear();
        if (OnToggleOpenCards) OnToggleOpenCards();
    }
}

bool LanChatStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_.BitBtn1 && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty() && text[0].isPrint()) Typed(text);
    }
    // The key event is passed on unchanged, so the button still handles it.
    return QObject::eventFilter(watched, event);
}

}  // namespace pelko
