// open_account_bench SERVICE_URL PROGRAM_FOLDER [--decorated] [--lang N] [--runs N] [--shots DIR]
//
// Opens the account window (TFAcc1) for a member logged in to the service at
// SERVICE_URL, as the menu does, and prints the median time from the window's
// creation to its first drawing on the screen and to every tab filled by the
// service's answers. PROGRAM_FOLDER is a staged program folder (its family folder
// holds KavCGraph1.dll, which the decorated look needs). With --shots every tab,
// the profile window and the passport window are saved as PNG files in DIR.
// Run it under a real X server (Xvfb) for real drawing times.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTabWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>

#include "account_requests.h"
#include "account_session.h"
#include "account_window.h"
#include "graphics_source.h"
#include "lang.h"
#include "passport_window.h"
#include "profile_window.h"
#include "program_folders.h"
#include "settings.h"
#include "window_look_widget.h"

using namespace pelko;

namespace {

// Notes the first paint of the watched window.
class FirstPaint : public QObject {
public:
    qint64 At = -1;
    const QElapsedTimer* Clock = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && At < 0) At = Clock->nsecsElapsed();
        return QObject::eventFilter(watched, event);
    }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Pump() { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: open_account_bench SERVICE_URL PROGRAM_FOLDER [--decorated] [--lang N] [--runs N] [--shots DIR]\n");
        return 2;
    }
    const auto option = [&](const char* name, const QString& fallback) {
        const int at = args.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < args.size() ? args[at + 1] : fallback;
    };
    const bool decorated = args.contains(QStringLiteral("--decorated"));
    const int language = option("--lang", QStringLiteral("0")).toInt();
    const int runs = std::max(1, option("--runs", QStringLiteral("9")).toInt());
    const QString shots = option("--shots", QString());

    SetProgramFolder(args[2]);
    TSettings settings;
    SetWorldTopTenDefaults(settings);
    settings.DecoratedWindows = decorated;
    settings.HeaderStyle = 2;
    settings.Language = uint8_t(language);
    SetLanguage(language);
    InstallWindowLooks(&settings, PackageGraphicsSource([](const QStringList& lines) {
                           std::fprintf(stderr, "attention: %s\n", qPrintable(lines.join(QLatin1Char(' '))));
                       }));

    WebService web;
    web.Endpoints = WebEndpoints::ForBase(args[1]);
    AccountSession session;
    session.Web = web;
    session.UserFilePath = QDir::temp().filePath(QStringLiteral("open_account_bench.kav"));
    TKavUser user;
    user.Nick = QStringLiteral("Bench%1").arg(QCoreApplication::applicationPid() % 100000);
    user.Pw = QStringLiteral("secret1");
    user.City = QStringLiteral("Omsk");
    user.Country1 = QStringLiteral("Russia");
    user.Country2 = QStringLiteral("1-001");
    user.EMail = QStringLiteral("b@omsk.ru");
    user.DateR = QStringLiteral("13.12.2026");
    if (RegisterAccount(web, user) != RegisterResult::Created || !LogIn(web, user)) {
        std::fprintf(stderr, "the service at %s did not take the member\n", qPrintable(args[1]));
        return 1;
    }
    session.User = user;
    session.Kavs = user.R04;
    session.SetState(AccountLoggedIn);

    std::vector<double> drawn, filled;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        FirstPaint paint;
        paint.Clock = &clock;
        clock.start();
        AccountWindow window(session, settings, false);
        window.ShowMessage = [](const QString&) {};
        window.installEventFilter(&paint);
        window.show();
        while ((paint.At < 0 || window.ReadsDone() < 1 || session.Busy()) && clock.elapsed() < 20000) Pump();
        const double toFilled = clock.nsecsElapsed() / 1e6;
        drawn.push_back(paint.At / 1e6);
        filled.push_back(toFilled);
        if (run == 0 && !shots.isEmpty()) {
            QDir().mkpath(shots);
            const QString look = decorated ? QStringLiteral("decorated") : QStringLiteral("plain");
            for (int k = 0; k < window.PageControl1->count(); ++k) {
                window.PageControl1->setCurrentIndex(k);
                for (int i = 0; i < 20; ++i) Pump();
                window.grab().save(QStringLiteral("%1/acc1_%2_lang%3_tab%4.png").arg(shots, look).arg(language).arg(k + 1));
            }
            ProfileWindow profile(session, settings);
            profile.show();
            for (int i = 0; i < 40; ++i) Pump();
            profile.grab().save(QStringLiteral("%1/acc2_%2_lang%3.png").arg(shots, look).arg(language));
            PassportWindow passport(settings);
            passport.show();
            for (int i = 0; i < 40; ++i) Pump();
            passport.grab().save(QStringLiteral("%1/passport_%2_lang%3.png").arg(shots, look).arg(language));
        }
        window.hide();
    }
    std::printf("account window, %s look, language %d, %d runs: first drawn %.1f ms, every tab filled %.1f ms (medians)\n",
                decorated ? "decorated" : "plain", language, runs, Median(drawn), Median(filled));
    return 0;
}
