/*
 * Shows a short notice as a modal dialog. AttentionWindow builds three centred labels from the
 * given lines plus an Ok button that accepts the dialog. AttentionWindowReporter is the Attention
 * that, for each Show call, builds such a window over its parent and waits until it is closed.
 */
#include "attention_window.h"

#include "dialog_button_widget.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace pelko {

AttentionWindow::AttentionWindow(const QStringList& lines, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Attention"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setSpacing(6);
    // Three labels are always made. A missing line reads as an empty string and its label is
    // hidden, so two lines leave the third label invisible.
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        const QString text = lines.value(i);
        if (i == 2 && !text.isEmpty()) {
            // The third line is a link: the text itself is opened.
            label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(text.toHtmlEscaped(), text.toHtmlEscaped()));
            label->setTextFormat(Qt::RichText);
            // Qt's own link opening is off. The handler instead passes the text through
            // QUrl::fromUserInput, which also takes text without a scheme.
            label->setOpenExternalLinks(false);
            connect(label, &QLabel::linkActivated, this,
                    [](const QString& link) { QDesktopServices::openUrl(QUrl::fromUserInput(link)); });
        } else {
            label->setTextFormat(Qt::PlainText);
            label->setText(text);
        }
        label->setVisible(!text.isEmpty());
        lines_[i] = label;
        layout->addWidget(label);
    }
    ok_ = NewDialogButton(QStringLiteral("Ok"), false, QString(), 18, this);
    ok_->setDefault(true);
    ok_->setFixedSize(120, 30);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok_);
    row->addStretch();
    layout->addSpacing(6);
    layout->addLayout(row);
    setMinimumWidth(300);
    // QDialog closes on Escape (reject) by itself.
}

void AttentionWindowReporter::Show(const QStringList& lines) {
    // exec blocks until the dialog closes, and the stack window is destroyed on return.
    AttentionWindow window(lines, parent_);
    window.exec();
}

}  // namespace pelko
