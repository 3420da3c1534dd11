// telidor-calc-grafik: the calculator with the picture commands, started by
// telidor-calc for grafik and grafik-opt. Draws on the offscreen platform, so
// no display is needed.
#include <unistd.h>

#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "aufruf.h"
#include "cli.h"
#include "dienstplanbildbefehl.h"
#include "grafikbefehl.h"

namespace {

// Qt's note that the per-user runtime folder is not set (as in a container
// or a cron job) concerns no file this program writes: it is not shown.
void Meldungen(QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(art, kontext, text).toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(Meldungen);
    // Drawing text needs the application object of Qt GUI; made here on the
    // offscreen platform (no display), it also carries Qt's German texts.
    static int qtArgc = 3;
    static char name[] = "telidor-calc", schalter[] = "-platform", plattform[] = "offscreen";
    static char* qtArgv[] = {name, schalter, plattform, nullptr};
    QGuiApplication anwendung(qtArgc, qtArgv);
    const telidor::tool::Bildbefehle bilder{telidor::tool::Grafik, telidor::tool::GrafikOpt,
                                            telidor::tool::DienstplanBildSchreiben};
    std::vector<std::string> args(argv + 1, argv + argc);
    int code = telidor::tool::TelidorCalc(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0, &bilder);
    if (std::fclose(stdout) != 0 && code == 0) {
        const auto e = telidor::tool::AusgabeFehler(errno);
        std::cerr << e.titel << ": " << e.text << '\n';
        code = 2;
    }
    return code;
}
