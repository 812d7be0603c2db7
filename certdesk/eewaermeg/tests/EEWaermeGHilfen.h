#pragma once
// What the renewable-heat tests share: the application, a record of a new building with
// its texts, and the user's clicks and keys on the real form.

#include "certdesk/eewaermeg/TFormEEWaermeG.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "owl/TApplication.h"
#include "owl/TModalHandler.h"

#include <QLineEdit>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <string>

namespace eewtest {

inline TApplication& App()
{
    static TApplication* app = new TApplication("certdesk_eewaermeg_tests", "keine");
    return *app;
}

// The program folder with the staged templates.
inline std::string Programmordner()
{
    const char* p = std::getenv("PROGRAM_DIR");
    return std::string(p ? p : ".") + "/";
}

template <size_t N>
void Setzen(char (&feld)[N], const char* text)
{
    std::strncpy(feld, text, N - 1);
    feld[N - 1] = 0;
}

// A new building in the obligation, issued on 3 April 2009, with the description's texts.
inline TEEWaermeGDaten Neubau()
{
    TEEWaermeGDaten d{};
    auto& e = d.Eingaben;
    e.DateTimeAusstell[0] = 2009;
    e.DateTimeAusstell[1] = 4;
    e.DateTimeAusstell[2] = 3;
    e.RGBaumassnahme = 0;
    e.CBoxGebaeudeBefreit = e.CBoxAusnahme = -1;
    e.RGStrahlungDeckungsanteil = 0;
    e.RBStrahlungWohngebaeude = 0;
    e.RG_A_N_Kalorium = 0;
    e.RGGasBioBescheinigung = e.RGFluessigBioBescheinigung = e.RGFestBioBescheinigung = e.RGKWKBescheinigung = 0;
    e.RGKWKAnlagenbetreiber = 0;
    e.cxCBWP_elektrischArt = e.cxCBAbwaermeWP_elektrischArt = -1;
    e.RGEnEV = 0;
    Setzen(d.ObjektadresseZeile1, "Lindenweg 7");
    Setzen(d.ObjektadresseZeile2, "79098 Freiburg");
    Setzen(d.Objektadresse, "Lindenweg 7, 79098 Freiburg");
    Setzen(d.ObjektadresseZeile3, "Herdern / 1234/5");
    Setzen(d.Gebaeudetyp, "Neubau Einfamilienhaus");
    Setzen(d.EigentuemerZeile1, "Familie M\xFCller");
    Setzen(d.EigentuemerZeile4, "Kirchstra\xDF" "e 2");
    Setzen(d.EigentuemerZeile5, "79100 Freiburg");
    Setzen(d.AusstellerZeile1, "Ingenieurb\xFCro Sonnig");
    Setzen(d.AusstellerZeile3, "Am Markt 1");
    Setzen(d.AusstellerZeile4, "79098 Freiburg");
    Setzen(d.Programmverzeichnis, Programmordner().c_str());
    d.A_N_Berechnet = 200;
    d.QPVorhandenBerechnet = 85;
    d.QPZulaessigBerechnet = 100;
    d.HTVorhandenBerechnet = 0.32;
    d.HTZulaessigBerechnet = 0.4;
    return d;
}

inline TFormEEWaermeG& Form(TWindow& w) { return dynamic_cast<TFormEEWaermeG&>(w); }

inline void Seite(TFormEEWaermeG& f, const char* name)
{
    f.Feld<TPageControl>("PageControl1")->SetActivePage(f.Feld<TTabSheet>(name));
    ProcessPendingEvents();
}

// A click on a check box or radio button where its indicator is.
inline void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
inline void Klick(TFormEEWaermeG& f, const char* name) { Klick(f.Feld(name)->GetWidget()); }

inline void Tippen(TEdit& e, const char* text)
{
    auto* zeile = static_cast<QLineEdit*>(e.GetWidget());
    zeile->setFocus();
    zeile->selectAll();
    QTest::keyClick(zeile, Qt::Key_Delete);
    QTest::keyClicks(zeile, QString::fromLatin1(text));
}
inline void Tippen(TFormEEWaermeG& f, const char* name, const char* text) { Tippen(*f.Feld<TEdit>(name), text); }

// Leaves the field as the user does, by the focus going elsewhere.
inline void Verlassen(TFormEEWaermeG& f, const char* name)
{
    f.Feld(name)->SetFocus();
    f.BitBtnHelp->SetFocus();
    ProcessPendingEvents();
}

inline std::string Text(TFormEEWaermeG& f, const char* name) { return f.Feld(name)->GetCaption(); }
inline bool Sichtbar(TFormEEWaermeG& f, const char* seite) { return f.Feld<TTabSheet>(seite)->GetTabVisible(); }

} // namespace eewtest
