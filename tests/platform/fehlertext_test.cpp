// A run in the background (a day plan, a shift search) that ends with an
// error shows the window a text instead of ending the program: the
// error's message, also when a thread pool carried it out of its worker.
#include <gtest/gtest.h>

#include <QtConcurrent/QtConcurrentRun>
#include <new>
#include <stdexcept>

#include "model/fehler.h"
#include "platform/meldung.h"

namespace telidor::platform {
namespace {

// A refusal with its place, as a forecast or a shift rule raises it.
struct Zellfehler : telidor::Fehler {
    Zellfehler() : telidor::Fehler("\"x\" ist keine Zahl", 4, "Anzahl") {}
    std::string Meldung() const override { return MitOrt(); }
};

template <typename F>
std::exception_ptr AusDemPool(F fehler) {
    try {
        QtConcurrent::run([fehler] { throw fehler; }).waitForFinished();
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

TEST(FehlerText, AnErrorOfAWorkerBecomesText) {
    struct Fall {
        const char* art;
        std::exception_ptr fehler;
        QString text;
    };
    const Fall faelle[] = {
        {"Fehler", std::make_exception_ptr(telidor::Fehler("umlaufend geht nur über einen ganzen Tag")),
         QStringLiteral("umlaufend geht nur über einen ganzen Tag")},
        {"mit Ort", std::make_exception_ptr(Zellfehler()), QStringLiteral("Zeile 4, Spalte Anzahl: \"x\" ist keine Zahl")},
        {"aus dem Pool", AusDemPool(Zellfehler()), QStringLiteral("Zeile 4, Spalte Anzahl: \"x\" ist keine Zahl")},
        {"kein Speicher, aus dem Pool", AusDemPool(std::bad_alloc()),
         QStringLiteral("Programmfehler: nicht genug Arbeitsspeicher")},
        {"std::runtime_error", std::make_exception_ptr(std::runtime_error("CBC")), QStringLiteral("Programmfehler: CBC")},
        {"kein std::exception", AusDemPool(7), QStringLiteral("Programmfehler: ein unbekannter Fehler")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        ASSERT_TRUE(f.fehler);
        EXPECT_EQ(FehlerText(f.fehler), f.text);
    }
}

}  // namespace
}  // namespace telidor::platform
