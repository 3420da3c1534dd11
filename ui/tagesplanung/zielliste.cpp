/*
 * Keeps an editable list of further targets below the window's own one. Each row is a kind box, a
 * condition label, a value field, a unit label and a remove button on one grid line, with the add
 * button on the line after the last row. Setzen rebuilds the rows from stored targets, and Ziele
 * reads them back as kind text and value text in row order. Hinzufuegen and Entfernen change
 * m_zeilen and then call Ordnen, which renames, regrids and re-chains the tab order of every row
 * from its index. User edits emit geaendert; Setzen itself never does.
 */
#include "ui/tagesplanung/zielliste.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "calc/personalbedarf.h"
#include "params/zielarten.h"
#include "platform/qtext.h"
#include "platform/textfeld.h"

namespace telidor::ui::tagesplan {

namespace {

using platform::Q;

// The row's number as the user counts the targets: the window's own row is 1.
QString Nummer(std::size_t i) { return QString::number(i + 2); }

}  // namespace

ZielListe::ZielListe(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraWeitereZiele"));
    m_raster = new QGridLayout(this);
    m_raster->setContentsMargins(0, 0, 0, 0);
    m_cmdHinzufuegen = new QPushButton(QStringLiteral("&Weiteres Ziel"), this);
    m_cmdHinzufuegen->setObjectName(QStringLiteral("cmdZielHinzufuegen"));
    m_cmdHinzufuegen->setAccessibleName(QStringLiteral("Weiteres Ziel hinzufügen"));
    m_cmdHinzufuegen->setToolTip(
        QStringLiteral("Ein weiteres Ziel, das jedes Intervall zugleich erfüllen soll (etwa Max. Auslastung)"));
    m_cmdHinzufuegen->setAutoDefault(false);
    // Column 6 stays empty and takes all spare width, so the controls in columns 1 to 5 keep their
    // natural size at the left.
    m_raster->setColumnStretch(6, 1);
    connect(m_cmdHinzufuegen, &QPushButton::clicked, this, [this] {
        // A new row starts as "Max. Auslastung" with an empty value; focusing its kind box lets a
        // keyboard user go on typing at once.
        Hinzufuegen({std::string(ZielArtText(ZielArt::MaxAuslastung)), {}});
        m_zeilen.back().art->setFocus(Qt::TabFocusReason);
        emit geaendert();
    });
    // "Weiteres Ziel" stands in the grid from the start, before any further target.
    Ordnen();
}

void ZielListe::Setzen(const std::vector<datafiles::TagesplanungZiel>& ziele) {
    while (!m_zeilen.empty()) Entfernen(m_zeilen.back().entfernen);
    for (const auto& z : ziele)
        if (m_zeilen.size() + 1 < datafiles::kTagesplanungZiele) Hinzufuegen(z);
}

std::vector<datafiles::TagesplanungZiel> ZielListe::Ziele() const {
    std::vector<datafiles::TagesplanungZiel> r;
    // The kind is kept as its shown text, which Hinzufuegen finds again with findText.
    for (const Zeile& z : m_zeilen) r.push_back({z.art->currentText().toStdString(), z.wert->text().toStdString()});
    return r;
}

void ZielListe::Hinzufuegen(const datafiles::TagesplanungZiel& ziel) {
    Zeile z;
    z.art = new QComboBox(this);
    for (std::string_view art : kAlleZielArten) z.art->addItem(Q(art));
    // findText gives -1 for a kind not in the list, so an unknown or empty stored kind falls back
    // to the first entry.
    z.art->setCurrentIndex(std::max(0, z.art->findText(Q(ziel.Art))));
    auto* feld = new platform::TextFeld(this);
    feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for eight '0' digits plus 16 pixels.
    feld->setMaximumWidth(feld->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8 + 16);
    feld->setText(Q(ziel.Wert));
    z.wert = feld;
    z.bedingung = new QLabel(this);
    z.bedingung->setBuddy(z.wert);
    z.einheit = new QLabel(this);
    z.entfernen = new QPushButton(QStringLiteral("Entfernen"), this);
    z.entfernen->setAutoDefault(false);
    // The vector holds copies of the five pointers, and the lambdas below capture the same
    // pointers, so they stay valid however rows shift in the vector.
    m_zeilen.push_back(z);
    ArtGewaehlt(z);
    Ordnen();
    // Shown at once in a shown list, so that the new row can take the focus.
    if (isVisible())
        for (QWidget* w : {static_cast<QWidget*>(z.art), static_cast<QWidget*>(z.bedingung),
                           static_cast<QWidget*>(z.wert), static_cast<QWidget*>(z.einheit),
                           static_cast<QWidget*>(z.entfernen)})
            w->show();

    QPushButton* knopf = z.entfernen;
    connect(z.art, &QComboBox::activated, this, [this, z] {
        ArtGewaehlt(z);
        emit geaendert();
    });
    connect(z.wert, &QLineEdit::textEdited, this, &ZielListe::geaendert);
    connect(z.wert, &QLineEdit::returnPressed, this, &ZielListe::planen);
    // The button, not an index, is captured, because indexes shift when an earlier row is removed.
    connect(knopf, &QPushButton::clicked, this, [this, knopf] {
        Entfernen(knopf);
        emit geaendert();
    });
}

void ZielListe::Entfernen(QPushButton* knopf) {
    const auto it = std::find_if(m_zeilen.begin(), m_zeilen.end(), [&](const Zeile& z) { return z.entfernen == knopf; });
    if (it == m_zeilen.end()) return;
    // Read before hiding, because hiding the focused button moves the focus away.
    const bool fokus = knopf->hasFocus();
    for (QWidget* w : {static_cast<QWidget*>(it->art), static_cast<QWidget*>(it->bedingung),
                       static_cast<QWidget*>(it->wert), static_cast<QWidget*>(it->einheit),
                       static_cast<QWidget*>(it->entfernen)}) {
        // Deleted once the click that removes it is handled; nameless until then.
        m_raster->removeWidget(w);
        // Ordnen gives the next row this row's old numbered names, and the dying widget would
        // otherwise share them until it is deleted.
        w->setObjectName(QString());
        w->hide();
        w->deleteLater();
    }
    // Taken before erase; afterwards it names the row that moved up into the gap, e.g. removing
    // the second of three rows gives index 1, the former third row.
    const auto index = static_cast<std::size_t>(it - m_zeilen.begin());
    m_zeilen.erase(it);
    Ordnen();
    // The keyboard stays in the list: on the row that took the removed one's
    // place, or on "Weiteres Ziel".
    if (fokus) {
        if (index < m_zeilen.size())
            m_zeilen[index].entfernen->setFocus(Qt::TabFocusReason);
        else
            m_cmdHinzufuegen->setFocus(Qt::TabFocusReason);
    }
}

void ZielListe::Ordnen() {
    // Every control taken out of the grid and put back at its row's place.
    for (const Zeile& z : m_zeilen)
        for (QWidget* w : {static_cast<QWidget*>(z.art), static_cast<QWidget*>(z.bedingung),
                           static_cast<QWidget*>(z.wert), static_cast<QWidget*>(z.einheit),
                           static_cast<QWidget*>(z.entfernen)})
            m_raster->removeWidget(w);
    m_raster->removeWidget(m_cmdHinzufuegen);
    // The grid row equals the index, so the add button lands on row m_zeilen.size().
    for (std::size_t i = 0; i < m_zeilen.size(); ++i) {
        const Zeile& z = m_zeilen[i];
        const QString n = Nummer(i);
        const int r = static_cast<int>(i);
        z.art->setObjectName(QStringLiteral("cmbZiel") + n);
        z.art->setAccessibleName(QStringLiteral("Zielart ") + n);
        z.bedingung->setObjectName(QStringLiteral("lblZielBedingung") + n);
        z.wert->setObjectName(QStringLiteral("txtZielWert") + n);
        z.wert->setAccessibleName(QStringLiteral("Zielwert ") + n);
        z.einheit->setObjectName(QStringLiteral("lblZielEinheit") + n);
        z.entfernen->setObjectName(QStringLiteral("cmdZielEntfernen") + n);
        z.entfernen->setAccessibleName(QStringLiteral("Ziel ") + n + QStringLiteral(" entfernen"));
        m_raster->addWidget(z.art, r, 1);
        m_raster->addWidget(z.bedingung, r, 2, Qt::AlignRight);
        m_raster->addWidget(z.wert, r, 3);
        m_raster->addWidget(z.einheit, r, 4);
        m_raster->addWidget(z.entfernen, r, 5);
        // Tab goes through the rows in order, then to "Weiteres Ziel".
        QWidget* vorher = i == 0 ? nullptr : m_zeilen[i - 1].entfernen;
        if (vorher) setTabOrder(vorher, z.art);
        setTabOrder(z.art, z.wert);
        setTabOrder(z.wert, z.entfernen);
    }
    // With no rows, the tab order is left as it stands.
    if (!m_zeilen.empty()) setTabOrder(m_zeilen.back().entfernen, m_cmdHinzufuegen);
    m_raster->addWidget(m_cmdHinzufuegen, static_cast<int>(m_zeilen.size()), 1, Qt::AlignLeft);
    // Same limit as in Setzen: with a limit of 4, the button is disabled once three rows stand.
    m_cmdHinzufuegen->setEnabled(m_zeilen.size() + 1 < datafiles::kTagesplanungZiele);
}

void ZielListe::ArtGewaehlt(const Zeile& z) {
    // Text that names no kind leaves the condition and unit labels as they were.
    const auto art = ZielArtAusText(z.art->currentText().toStdString());
    if (!art) return;
    const calc::ZielBeschriftung b = calc::ZielBeschriftungFuer(*art);
    z.bedingung->setText(QString::fromUtf8(b.Bedingung));
    z.einheit->setText(QString::fromUtf8(b.Einheit));
}

}  // namespace telidor::ui::tagesplan
