/*
 * Builds captions, input and output boxes, buttons and menus, each named by objectName and placed
 * in twips through SetzeGeometrie. Output labels get an accessible face of their own. A factory,
 * installed once with the first output box, answers for every QLabel carrying the kAusgabe
 * property. It reports the caption set by Benennen as name and the shown text as value and
 * description.
 */
#include "platform/steuerelemente.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/textfeld.h"
#include "platform/twips.h"

namespace telidor::platform {

namespace {

// Unpacks the rectangle into left, top, width and height in twips for SetzeGeometrie.
void Setze(QWidget* w, QRect twips) { SetzeGeometrie(w, twips.x(), twips.y(), twips.width(), twips.height()); }

// Marks a label as an output box for its accessible face.
constexpr char kAusgabe[] = "telidorAusgabe";

// An output box to assistive technology: its caption as name, the shown
// result as value and description (a plain label would give its text as name
// and so hide the caption, or lose the result behind a set name).
class AusgabeZugang : public QAccessibleWidget {
public:
    explicit AusgabeZugang(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Value || art == QAccessible::Description)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(art);
    }
};

// Qt asks this factory for objects that need an accessible interface. It returns nullptr for
// anything but a QLabel marked with kAusgabe, so those objects keep their usual interface.
QAccessibleInterface* AusgabeFabrik(const QString&, QObject* objekt) {
    auto* label = qobject_cast<QLabel*>(objekt);
    return label && label->property(kAusgabe).toBool() ? new AusgabeZugang(label) : nullptr;
}

}  // namespace

void Benennen(QWidget* feld, QLabel* beschriftung) {
    beschriftung->setBuddy(feld);
    // After simplified() has turned a caption's line break into a space, a hyphen and space
    // between a word character and a lowercase letter are removed. So "Gesprächs- dauer" becomes
    // "Gesprächsdauer", while a hyphen before an uppercase letter stays.
    static const QRegularExpression trennung(QStringLiteral("(\\w)- (\\p{Ll})"));
    QString name = beschriftung->text().simplified();
    name.replace(trennung, QStringLiteral("\\1\\2"));
    while (name.endsWith(QLatin1Char(':'))) name = name.chopped(1).trimmed();
    feld->setAccessibleName(name);
}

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
    // The static's initialiser runs only once, so the factory is installed with the first output
    // box built and never again.
    static const bool fabrik = (QAccessible::installFactory(AusgabeFabrik), true);
    (void)fabrik;
    l->setProperty(kAusgabe, true);
    return l;
}

QLabel* Ergebniszeile(QWidget* flaeche, const char* caption, const QString& text, int captionLinks,
                      const char* ausgabe, QRect ausgabeTwips, int captionHoehe, bool umbrechen) {
    // With the box at x 3000, y 400 and height 300, and captionLinks 200: h is 300 and mitte 550.
    // The caption then starts at x 200 with width 2740, ending 60 twips before the box, at y 400
    // with height 300.
    constexpr int kAbstand = 60;
    const int h = captionHoehe > 0 ? captionHoehe : ausgabeTwips.height();
    const int mitte = ausgabeTwips.y() + ausgabeTwips.height() / 2;
    QLabel* c = Beschriftung(flaeche, caption, text,
                             QRect(captionLinks, mitte - h / 2, ausgabeTwips.x() - kAbstand - captionLinks, h),
                             Qt::AlignRight | Qt::AlignVCenter, umbrechen);
    QLabel* a = Ausgabefeld(flaeche, ausgabe, ausgabeTwips);
    Benennen(a, c);
    return a;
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
    // Disconnects only connections whose receiver is the window itself; connections between the
    // controls remain.
    for (QObject* kind : fenster->findChildren<QObject*>()) QObject::disconnect(kind, nullptr, fenster, nullptr);
}

}  // namespace telidor::platform
