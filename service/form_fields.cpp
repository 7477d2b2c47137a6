#include "form_fields.h"

#include <QByteArrayView>
#include <QUrl>

#include "cp1251.h"

namespace pelko::service {

namespace {

QByteArray CharsetOf(const QByteArray& contentType) {
    for (QByteArray part : contentType.split(';')) {
        part = part.trimmed();
        if (part.toLower().startsWith("charset=")) {
            QByteArray value = part.mid(8).trimmed().toLower();
            if (value.startsWith('"') && value.endsWith('"') && value.size() >= 2)
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

QString FromCp1251(const QByteArray& bytes) {
    return QString::fromStdString(Cp1251ToUtf8(std::string_view(bytes.constData(), bytes.size())));
}

// UTF-8 only when the sender says so; Windows-1251 is what the game speaks.
QString Decode(const QByteArray& bytes, const QByteArray& charset) {
    if (charset == "utf-8" || charset == "utf8") return QString::fromUtf8(bytes);
    return FromCp1251(bytes);
}

// A text post carries its values as they are: a blank or a byte outside ASCII
// can only come from one. A percent-encoded form has neither, whether or not the
// sender named a charset.
bool RawText(const QByteArray& body) {
    for (const char ch : body) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == ' ' || b >= 0x80) return true;
    }
    return false;
}

QByteArray PercentDecode(QByteArray bytes) {
    bytes.replace('+', ' ');
    return QByteArray::fromPercentEncoding(bytes);
}

}  // namespace

FormFields FormFields::Parse(const QByteArray& body, const QByteArray& contentType) {
    FormFields out;
    if (body.isEmpty()) return out;
    const QByteArray charset = CharsetOf(contentType);
    const bool escaped = !charset.isEmpty() || !RawText(body);
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq <= 0) continue;  // a pair without a name carries nothing
        QByteArray name = pair.left(eq);
        QByteArray value = pair.mid(eq + 1);
        if (escaped) {
            name = PercentDecode(name);
            value = PercentDecode(value);
        }
        QString decodedName = Decode(name, charset);
        QString decodedValue = Decode(value, charset);
        // Line ends are never part of a field; a client may add one after the body.
        while (decodedValue.endsWith(QLatin1Char('\n')) || decodedValue.endsWith(QLatin1Char('\r')))
            decodedValue.chop(1);
        out.Fields.append({decodedName.trimmed().toLower(), decodedValue});
    }
    return out;
}

bool FormFields::Has(const QString& name) const {
    for (const auto& f : Fields)
        if (f.first == name) return true;
    return false;
}

QString FormFields::Value(const QString& name) const {
    for (const auto& f : Fields)
        if (f.first == name) return f.second;
    return {};
}

bool FormFields::FindSuffix(const QString& suffix, QString* prefix, QString* value) const {
    for (const auto& f : Fields) {
        if (f.first.size() > suffix.size() && f.first.endsWith(suffix)) {
            if (prefix) *prefix = f.first.left(f.first.size() - suffix.size());
            if (value) *value = f.second;
            return true;
        }
    }
    return false;
}

}  // namespace pelko::service
