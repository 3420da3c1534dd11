#include "platform/steuerelemente.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "platform/textfeld.h"
#include "platform/twips.h"

namespace telidor::platform {

namespace {

void Setze(QWidget* w, QRect twips) { SetzeGeometrie(w, twips.x(), twips.y(), twips.width(), twips.height()); }

}  // namespace

QLabel* Beschriftung(QWidget* flaeche, const char* name, const QString& text, QRect twips,
                     Qt::Alignment ausrichtung, bool umbrechen) {
    auto* l = new QLabel(text, flaeche);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(ausrichtung);
    l->setWordWrap(umbrechen);
    Setze(l, twips);
    return l;
}

TextFeld* Eingabefeld(QWidget* flaeche, const char* name, QRect twips, int maxZeichen) {
    auto* t = new TextFeld(flaeche);
    t->setObjectName(QLatin1String(name));
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->SetzeMaxLaenge(maxZeichen);
    Setze(t, twips);
    return t;
}

QLabel* Ausgabefeld(QWidget* flaeche, const char* name, QRect twips) {
    auto* l = new QLabel(flaeche);
    l->setObjectName(QLatin1String(name));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room between text and border on the aligned side; contents margins
    // would cut the frame's edges.
    l->setIndent(3);
    Setze(l, twips);
    return l;
}

QLabel* Ergebniszeile(QWidget* flaeche, const char* caption, const QString& text, int captionLinks,
                      const char* ausgabe, QRect ausgabeTwips, int captionHoehe, bool umbrechen) {
    constexpr int kAbstand = 60;
    const int h = captionHoehe > 0 ? captionHoehe : ausgabeTwips.height();
    const int mitte = ausgabeTwips.y() + ausgabeTwips.height() / 2;
    Beschriftung(flaeche, caption, text,
                 QRect(captionLinks, mitte - h / 2, ausgabeTwips.x() - kAbstand - captionLinks, h),
                 Qt::AlignRight | Qt::AlignVCenter, umbrechen);
    return Ausgabefeld(flaeche, ausgabe, ausgabeTwips);
}

QPushButton* Knopf(QWidget* flaeche, const char* name, const QString& text, QRect twips) {
    auto* k = new QPushButton(text, flaeche);
    k->setObjectName(QLatin1String(name));
    Setze(k, twips);
    return k;
}

QMenu* Menue(QMenuBar* leiste, const char* name, const QString& text) {
    QMenu* m = leiste->addMenu(text);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

QMenu* Untermenue(QMenu* oben, const char* name, const QString& text) {
    QMenu* m = oben->addMenu(text);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

QAction* Eintrag(QMenu* menue, const char* name, const QString& text, const QKeySequence& taste, bool haken) {
    QAction* a = menue->addAction(text);
    a->setObjectName(QLatin1String(name));
    if (!taste.isEmpty()) a->setShortcut(taste);
    a->setCheckable(haken);
    return a;
}

void SteuerelementeTrennen(QWidget* fenster) {
    for (QObject* kind : fenster->findChildren<QObject*>()) QObject::disconnect(kind, nullptr, fenster, nullptr);
}

}  // namespace telidor::platform
