// pelko-tool settings show FILE   the settings file as one JSON object
// pelko-tool settings write FILE  a JSON object on stdin written as the program writes it
#include "command.h"
#include "settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <iostream>
#include <iterator>
#include <vector>

namespace {

using pelko::TSettings;
using pelko::tool::JsonString;

// One settings key: its JSON name, a reader from TSettings to JSON and a writer back. Show and
// write both run over the same list, so a key added to it appears in both.
struct SettingsField {
    const char* Name;
    std::function<QJsonValue(const TSettings&)> Get;
    std::function<bool(TSettings&, const QJsonValue&)> Set;  // false: wrong type
};

// Builds a field for a bool member through a pointer to member. The writer refuses anything but a
// JSON bool and leaves the member unchanged in that case.
template <typename T>
SettingsField Flag(const char* name, T TSettings::*member) {
    return {name, [member](const TSettings& s) { return QJsonValue(s.*member); },
            [member](TSettings& s, const QJsonValue& v) {
                if (!v.isBool()) return false;
                s.*member = v.toBool();
                return true;
            }};
}

// For integer-like members: shown as an int, and written from any JSON number converted back to
// the member's own type.
template <typename T>
SettingsField Number(const char* name, T TSettings::*member) {
    return {name, [member](const TSettings& s) { return QJsonValue(static_cast<int>(s.*member)); },
            [member](TSettings& s, const QJsonValue& v) {
                if (!v.isDouble()) return false;
                s.*member = static_cast<T>(v.toInt());
                return true;
            }};
}

// For QString members; only a JSON string is accepted.
SettingsField Text(const char* name, QString TSettings::*member) {
    return {name, [member](const TSettings& s) { return QJsonValue(s.*member); },
            [member](TSettings& s, const QJsonValue& v) {
                if (!v.isString()) return false;
                s.*member = v.toString();
                return true;
            }};
}

// Built once, on the first call; its order is the order of keys in show's output. Each entry names
// one TSettings member, except the two font entries, which are arrays handled inline.
const std::vector<SettingsField>& Fields() {
    static const std::vector<SettingsField> fields = {
        Number("Language", &TSettings::Language),
        Flag("SoundOn", &TSettings::SoundOn),
        Flag("MusicOn", &TSettings::MusicOn),
        Flag("GifAnimation", &TSettings::GifAnimation),
        Flag("FlyCards", &TSettings::FlyCards),
        Number("ClubListMode", &TSettings::ClubListMode),
        Flag("NetGame", &TSettings::NetGame),
        Flag("OwnCursor", &TSettings::OwnCursor),
        Number("FlightSpeed", &TSettings::FlightSpeed),
        Number("WindowSize", &TSettings::WindowSize),
        Flag("StartCounted", &TSettings::StartCounted),
        Flag("Liked", &TSettings::Liked),
        Flag("RadioListServerFirst", &TSettings::RadioListServerFirst),
        Number("CaptionColour", &TSettings::CaptionColour),
        Flag("NewButtons", &TSettings::NewButtons),
        Flag("DecoratedWindows", &TSettings::DecoratedWindows),
        Number("HeaderStyle", &TSettings::HeaderStyle),
        Number("MenuDesign", &TSettings::MenuDesign),
        Number("TableDesign", &TSettings::TableDesign),
        Flag("SaluteButtons", &TSettings::SaluteButtons),
        Flag("SaluteCards", &TSettings::SaluteCards),
        Number("CardDeck", &TSettings::CardDeck),
        Number("BackStyle", &TSettings::BackStyle),
        Flag("BackAlwaysOne", &TSettings::BackAlwaysOne),
        Flag("FineBurned", &TSettings::FineBurned),
        Flag("RepeatedPrizes", &TSettings::RepeatedPrizes),
        Flag("ShortGame", &TSettings::ShortGame),
        {"FontNames",
         [](const TSettings& s) {
             QJsonArray a;
             for (const QString& n : s.FontNames) a.append(n);
             return QJsonValue(a);
         },
         [](TSettings& s, const QJsonValue& v) {
             const QJsonArray a = v.toArray();
             // Exactly four strings are required, and an item that is not a string stops the loop
             // partway. Either way Write then returns 2 without saving anything.
             if (!v.isArray() || a.size() != 4) return false;
             for (int i = 0; i < 4; ++i) {
                 if (!a.at(i).isString()) return false;
                 s.FontNames[i] = a.at(i).toString();
             }
             return true;
         }},
        {"FontScales",
         [](const TSettings& s) {
             QJsonArray a;
             for (int n : s.FontScales) a.append(n);
             return QJsonValue(a);
         },
         [](TSettings& s, const QJsonValue& v) {
             const QJsonArray a = v.toArray();
             if (!v.isArray() || a.size() != 4) return false;
             for (int i = 0; i < 4; ++i) {
                 if (!a.at(i).isDouble()) return false;
                 s.FontScales[i] = a.at(i).toInt();
             }
             return true;
         }},
        Text("ServerIP", &TSettings::ServerIP),
        Text("ServerPort", &TSettings::ServerPort),
        Number("BackgroundPicture", &TSettings::BackgroundPicture),
        Number("BackgroundColour", &TSettings::BackgroundColour),
        Text("PlayerName", &TSettings::PlayerName),
        Text("TopTenAddress", &TSettings::TopTenAddress),
        Text("Nick", &TSettings::Nick),
        Text("CountryCode", &TSettings::CountryCode),
        Text("City", &TSettings::City),
        Text("Sex", &TSettings::Sex),
        Text("StatsAddress", &TSettings::StatsAddress),
        Flag("SaveGif", &TSettings::SaveGif),
        Number("GifSource", &TSettings::GifSource),
        Number("GifDelay", &TSettings::GifDelay),
    };
    return fields;
}

// Turns a value from a Get back into JSON text. Bools are written bare, numbers as integers and
// strings quoted; anything else is treated as an array and written item by item through this same
// function.
std::string JsonValueText(const QJsonValue& v) {
    if (v.isBool()) return v.toBool() ? "true" : "false";
    if (v.isDouble()) return std::to_string(v.toInt());
    if (v.isString()) return JsonString(v.toString().toStdString());
    std::string out = "[";
    const QJsonArray a = v.toArray();
    for (qsizetype i = 0; i < a.size(); ++i) out += (i ? "," : "") + JsonValueText(a.at(i));
    return out + "]";
}

// Prints every field, then ReadComplete as copied from the reader's result, and always exits 0.
int Show(const std::string& file) {
    const pelko::SettingsReadResult read = pelko::ReadSettingsFile(QString::fromStdString(file));
    std::string out = "{";
    for (const SettingsField& f : Fields()) out += JsonString(f.Name) + ":" + JsonValueText(f.Get(read.Values)) + ",";
    out += std::string("\"ReadComplete\":") + (read.ReadComplete ? "true" : "false") + "}";
    std::cout << out << "\n";
    return 0;
}

int Write(const std::string& file) {
    // Reads all of stdin as one text before parsing.
    const std::string input(std::istreambuf_iterator<char>(std::cin), {});
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(input), &error);
    if (!doc.isObject()) {
        std::cerr << "settings write: stdin is not a JSON object: " << error.errorString().toStdString() << "\n";
        return 2;
    }
    const QJsonObject object = doc.object();
    // Starts from the TSettings defaults plus the world top-ten defaults, so keys left out of the
    // JSON keep those values. Keys that the field list does not name are ignored.
    TSettings settings;
    pelko::SetWorldTopTenDefaults(settings);
    for (const SettingsField& f : Fields()) {
        if (!object.contains(QLatin1String(f.Name))) continue;
        // The first key with the wrong type stops with exit code 2 before anything is written.
        if (!f.Set(settings, object.value(QLatin1String(f.Name)))) {
            std::cerr << "settings write: wrong type for " << f.Name << "\n";
            return 2;
        }
    }
    if (pelko::WriteSettingsFile(QString::fromStdString(file), settings, false) != pelko::SettingsWriteResult::Written) {
        std::cerr << pelko::kCantSaveOptions << "\n";
        return 1;
    }
    return 0;
}

int RunSettings(const pelko::tool::Args& args) {
    const pelko::tool::Args pos = pelko::tool::Positional(args);
    if (pos.size() == 2 && pos[0] == "show") return Show(pos[1]);
    if (pos.size() == 2 && pos[0] == "write") return Write(pos[1]);
    std::cerr << "usage: pelko-tool settings show FILE | settings write FILE < JSON\n";
    return 2;
}

const pelko::tool::Registrar reg{
    {"settings", "settings show FILE | settings write FILE < JSON  (Pelko.ini as JSON and back)", &RunSettings}};

}  // namespace
