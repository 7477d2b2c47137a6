// The fields of a request body. Two encodings arrive at the scripts:
//  - text posts: name=value pairs joined by "&", Windows-1251 bytes, no escaping;
//  - form posts: percent-encoded pairs, with or without a charset parameter in
//    the Content-Type; without one the decoded bytes are read as Windows-1251.
// A body with a raw blank or a byte above ASCII is a text post; any other body
// is percent-decoded.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace pelko::service {

class FormFields {
public:
    // Nothing sensible can be read from a body that is not a form; the result is
    // then empty and every lookup fails.
    static FormFields Parse(const QByteArray& body, const QByteArray& contentType);

    bool Has(const QString& name) const;
    // Value of the first field of that name; empty when absent.
    QString Value(const QString& name) const;
    const QList<QPair<QString, QString>>& All() const { return Fields; }
    int Count() const { return static_cast<int>(Fields.size()); }
    // First field whose name ends with `suffix` (names are compared in lower case);
    // `prefix` receives the part in front of the suffix.
    bool FindSuffix(const QString& suffix, QString* prefix, QString* value) const;

private:
    QList<QPair<QString, QString>> Fields;
};

}  // namespace pelko::service
