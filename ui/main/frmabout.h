// frmAbout, "Über Telidor": program picture, version and contact details
// with a link to the project's home page. Modeless; every window's "Über
// Telidor" (Ctrl+U) shows it or brings it to the front.
#pragma once

#include <QDialog>

namespace telidor::ui {

class Anwendung;

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget* parent = nullptr);
};

// The address behind the link, fixed when the program is built.
QString Homepage();

// Registers the about box with the application object.
void AboutAnschliessen(Anwendung& app);

}  // namespace telidor::ui
