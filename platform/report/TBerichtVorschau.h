#pragma once
// TBerichtVorschau: the preview window of a report document, modal, with the document's
// caption: a tool bar to close it, turn the pages, zoom and print, the page on paper in a
// scrolled view, and a status line with the page number.

#include <QDialog>

class QLabel;
class QScrollArea;
class QToolButton;
class TBerichtDokument;

class TBerichtVorschau : public QDialog {
public:
    explicit TBerichtVorschau(TBerichtDokument& dokument, QWidget* parent = nullptr);

    int Seite() const { return Aktuell; }
    int Zoom() const { return Prozent; } // [%] of the page's size at 96 dpi
    void SeiteZeigen(int seite);
    void ZoomSetzen(int prozent);

    QToolButton* Schaltflaeche(const char* name) const; // "Schliessen", "Erste", "Zurueck", "Weiter", "Letzte", "Kleiner", "Groesser", "Drucken"
    const QLabel* Papier() const { return Blatt; }
    const QLabel* Statuszeile() const { return Status; }

private:
    void Aktualisieren();
    TBerichtDokument& Dokument;
    QLabel* Blatt = nullptr;
    QLabel* Status = nullptr;
    QScrollArea* Rollen = nullptr;
    int Aktuell = 1;
    int Prozent = 100;
};
