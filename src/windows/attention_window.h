// The attention window: a small modal window titled "Attention" with up to three
// lines of text (the third a link opened in the system's default handler) and an
// "Ok" button; Escape closes it too.
#pragma once

#include "attention.h"
#include "kav_cards_button_widget.h"

#include <QDialog>

class QLabel;

namespace pelko {

class AttentionWindow : public QDialog {
    Q_OBJECT
public:
    explicit AttentionWindow(const QStringList& lines, QWidget* parent = nullptr);
    QLabel* Line(int index) const { return lines_[index]; }
    TKavCardsButton* OkButton() const { return ok_; }

private:
    QLabel* lines_[3] = {nullptr, nullptr, nullptr};
    TKavCardsButton* ok_ = nullptr;
};

// Shows the attention window modally over `parent` for every report.
class AttentionWindowReporter final : public Attention {
public:
    explicit AttentionWindowReporter(QWidget* parent = nullptr) : parent_(parent) {}
    void Show(const QStringList& lines) override;

private:
    QWidget* parent_;
};

}  // namespace pelko
