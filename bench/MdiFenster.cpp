// The smallest Qt program with the parts of the calculation program's window on a project: a
// main window shown maximized with a menu bar, a tool bar and a status bar, and in it an MDI
// area with one maximized child that holds what the project window shows: two trees with the
// sample project's rows, the button rows under them, the project's and the proof's panels
// with their texts, rules and buttons, and the list of what the proof lacks. The yardstick of
// the programs' starts: what those window parts cost a start in Qt alone.

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <string_view>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Bauphysik"));
    // As many menus, entries and buttons as the calculation program's main window has.
    const struct
    {
        const char* Titel;
        int Eintraege;
    } menues[] = {{"&Projekt", 14}, {"&Bearbeiten", 16}, {"&EnergieeinsparVO", 12}, {"&Energieberatung", 6},
                  {"EE&WärmeG", 3},  {"&Datenbanken", 12}, {"&Ausgabe", 20},         {"&Extras", 9},
                  {"&Fenster", 5},   {"&Hilfe", 3}};
    for (const auto& m : menues) {
        QMenu* menue = fenster.menuBar()->addMenu(QString::fromUtf8(m.Titel));
        for (int i = 0; i < m.Eintraege; ++i) {
            menue->addAction(QStringLiteral("Befehl %1 ...\tStrg+%2").arg(i + 1).arg(QChar('A' + i)));
            if (i % 5 == 4) menue->addSeparator();
        }
    }
    // The calculation program's 13 buttons of 24 by 24 pixels with its separators (0), their
    // pictures drawn here, as the calculation program's are its own pictures: no picture file
    // is read or inflated.
    QToolBar* leiste = fenster.addToolBar(QStringLiteral("Werkzeuge"));
    int farbe = 0;
    for (const int knopf : {1, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 0, 1}) {
        if (!knopf) {
            leiste->addSeparator();
            continue;
        }
        QPixmap bild(24, 24);
        bild.fill(QColor::fromHsv(farbe++ * 27, 160, 220));
        QPainter maler(&bild);
        maler.drawRect(3, 3, 17, 17);
        maler.end();
        leiste->addAction(QIcon(bild), QString());
    }
    // The calculation program's three status-bar panes on a project.
    for (const char* feld : {"Nicht geändert", "Einfamilienhaus", "Projekt: Beispielhaus.pbt"})
        fenster.statusBar()->addWidget(new QLabel(QString::fromUtf8(feld)));
    auto* mdi = new QMdiArea;
    fenster.setCentralWidget(mdi);
    auto* inhalt = new QWidget;
    auto* ganz = new QVBoxLayout(inhalt);
    auto* spalten = new QHBoxLayout;
    ganz->addLayout(spalten);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    spalten->addLayout(links, 1);
    // As wide as the calculation program's panels.
    auto* rechtsseite = new QWidget;
    rechtsseite->setFixedWidth(276);
    rechtsseite->setLayout(rechts);
    spalten->addWidget(rechtsseite);
    // The window's font for its texts and buttons, the trees' font for theirs, as the
    // calculation program sets them.
    QFont fensterschrift(QStringLiteral("Liberation Sans"));
    fensterschrift.setPixelSize(11);
    inhalt->setFont(fensterschrift);
    QFont baumschrift(QStringLiteral("Liberation Sans"));
    baumschrift.setPixelSize(10);
    // The rows' pictures and the buttons' (16 by 16 pixels, drawn here).
    const auto bild = [](QColor farbe) {
        QPixmap b(16, 16);
        b.fill(farbe);
        QPainter maler(&b);
        maler.drawRect(2, 2, 11, 11);
        maler.end();
        return QIcon(b);
    };
    const QIcon zeilenikone = bild(QColor(240, 200, 80));
    // The sample project's two trees: as many rows and columns, each row with its picture, the
    // rows that hold others closed, the columns as wide as their texts.
    const struct
    {
        QStringList Spalten;
        const char* Zeilen[10];
        int Anzahl;
    } baeume[] = {{{QStringLiteral("Bauteilaufbauten"), QStringLiteral("Hüllflächenanteil"), QStringLiteral("U [W/(m²K)]")},
                   {"Außenwände", "Abseitenwände", "Steildächer", "Flachdächer", "Decken", "Erdberührte Bauteile/Kellerdecken",
                    "Trennwände/-decken", "Gebäudetrennwände", "Außentüren", "Fenster"},
                   10},
                  {{QStringLiteral("Gebäudehüllflächen"), QStringLiteral("Kurzname"), QStringLiteral("Typ"), QStringLiteral("Fläche [m²]")},
                   {"Südfassade", "Ostfassade", "Nordfassade", "Westfassade", "Dachraum", "Erdreich"},
                   6}};
    // A row of buttons under a tree: three with pictures, then the named ones.
    const auto knopfreihe = [&](std::initializer_list<const char*> namen, int bilder) {
        auto* reihe = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            auto* k = new QPushButton;
            k->setIcon(bild(QColor::fromHsv(i * 60, 120, 200)));
            k->setFixedSize(24, 24);
            reihe->addWidget(k);
        }
        for (const char* name : namen) {
            auto* k = new QPushButton(QString::fromUtf8(name));
            k->setFixedWidth(std::string_view(name).size() > 10 ? 123 : 51);
            reihe->addWidget(k);
        }
        for (int i = 0; i < bilder; ++i) {
            auto* k = new QPushButton;
            k->setIcon(bild(QColor::fromHsv(200 + i * 40, 120, 200)));
            k->setFixedSize(24, 24);
            reihe->addWidget(k);
        }
        reihe->addStretch();
        links->addLayout(reihe);
    };
    for (const auto& b : baeume) {
        auto* baum = new QTreeWidget;
        baum->setFont(baumschrift);
        baum->setHeaderLabels(b.Spalten);
        for (int i = 0; i < b.Anzahl; ++i) {
            auto* zeile = new QTreeWidgetItem(baum);
            zeile->setIcon(0, zeilenikone);
            zeile->setText(0, QString::fromUtf8(b.Zeilen[i]));
            if (b.Spalten.size() > 3) {
                zeile->setText(1, QStringLiteral("F%1").arg(i + 1));
                zeile->setText(2, QStringLiteral("Fassade"));
            } else
                zeile->setText(1, QStringLiteral("Teilsumme: %1,35 %").arg(10 + i));
            zeile->setText(b.Spalten.size() - 1, QStringLiteral("%1,00").arg(40 + i));
            if (i % 2 == 0) (new QTreeWidgetItem(zeile))->setText(0, QStringLiteral("Außenwand %1").arg(i + 1));
        }
        for (int c = 0; c < b.Spalten.size(); ++c) baum->resizeColumnToContents(c);
        links->addWidget(baum, b.Anzahl);
        if (b.Spalten.size() > 3)
            knopfreihe({"Neu", "Ändern", "Kopieren", "Löschen", "Bewegen"}, 0);
        else
            knopfreihe({"Neu", "Ändern", "Kopieren", "Löschen", "Aus Datenbank einfügen"}, 2);
    }
    // A panel of the right-hand side: its rows of texts (an empty text leaves the cell
    // empty, a row "-" is a rule) and a button at its end.
    const auto tafel = [&](const char* titel, std::initializer_list<std::initializer_list<const char*>> zeilen, const char* knopf) {
        auto* rahmen = new QGroupBox(QString::fromUtf8(titel));
        auto* raster = new QGridLayout(rahmen);
        int r = 0;
        for (const auto& zeile : zeilen) {
            if (*zeile.begin() == std::string_view("-")) {
                auto* linie = new QFrame;
                linie->setFrameShape(QFrame::HLine);
                linie->setFrameShadow(QFrame::Sunken);
                raster->addWidget(linie, r++, 0, 1, 4);
                continue;
            }
            // A text runs on over the empty cells after it, the last one to the panel's edge.
            const std::vector<const char*> texte(zeile);
            for (size_t c = 0; c < texte.size(); ++c) {
                if (!*texte[c]) continue;
                size_t bis = c + 1;
                while (bis < texte.size() && !*texte[bis]) ++bis;
                if (bis == texte.size()) bis = 4;
                auto* feld = new QLabel(QString::fromUtf8(texte[c]));
                feld->setWordWrap(true);
                if (c >= 2) feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                raster->addWidget(feld, r, static_cast<int>(c), 1, static_cast<int>(bis - c));
            }
            ++r;
        }
        raster->addWidget(new QPushButton(QString::fromUtf8(knopf)), r, 3);
        rechts->addWidget(rahmen);
    };
    tafel("Projekt",
          {{"Projektnummer", "Beispielhaus"},
           {"Bauvorhaben", "Einfamilienhaus (Beispielprojekt)"},
           {"Baumaßnahme", "Zu errichtendes Wohngebäude mit normaler Innentemperatur"}},
          "Einstellen");
    tafel("Nachweis",
          {{"Prüfung nach dem A/Ve - Verfahren"},
           {"-"},
           {"A  Hüllflächen", "", "358,00 m²"},
           {"Ve  Gebäudevolumen", "", "440,00 m³"},
           {"AN Gebäudenutzfl.", "", "140,80 m²"},
           {"A/Ve =", "", "0,81 1/m"},
           {"-"},
           {"", "", "Vorhanden", "Zulässig"},
           {"-"},
           {"Primärenergiebed. QP''", "kWh/m²a", "95,81", "123,00"},
           {"-"},
           {"spezifischer Transmissions- wärmeverlust H'T", "W/m²K", "0,32", "0,48"}},
          "Bearbeiten");
    auto* urteil = new QGridLayout;
    urteil->addWidget(new QLabel(QStringLiteral("Anlagenaufwandsz. eP")), 0, 0);
    urteil->addWidget(new QLabel(QStringLiteral("1,37")), 0, 1);
    urteil->addWidget(new QLabel(QStringLiteral("Öffentlich-rechtlicher EnEV-Nachweis")), 1, 0, 1, 2);
    auto* zeichen = new QPushButton;
    zeichen->setIcon(bild(QColor(60, 110, 200)));
    zeichen->setFixedSize(24, 24);
    zeichen->setEnabled(false);
    urteil->addWidget(zeichen, 2, 0);
    auto* spruch = new QLabel(QStringLiteral("Der Nachweis nach EnEV konnte nicht geführt werden!"));
    spruch->setWordWrap(true);
    urteil->addWidget(spruch, 2, 1);
    urteil->addWidget(new QPushButton(QStringLiteral("Anzeigen")), 3, 1, Qt::AlignRight);
    rechts->addLayout(urteil);
    rechts->addStretch();
    // What the proof lacks, under both columns.
    auto* fehlt = new QHBoxLayout;
    fehlt->addWidget(new QLabel(QStringLiteral("Für den Nachweis fehlt:")));
    auto* liste = new QComboBox;
    liste->addItem(QStringLiteral("Sommerlicher Wärmeschutz nicht nachgewiesen: kein Raum definiert (EnEV §3 (4))"));
    fehlt->addWidget(liste, 1);
    ganz->addLayout(fehlt);
    QMdiSubWindow* kind = mdi->addSubWindow(inhalt);
    kind->setWindowTitle(QStringLiteral("Beispielhaus"));
    kind->showMaximized();
    fenster.showMaximized();
    return qt.exec();
}
