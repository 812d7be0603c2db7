/*
 * Carries a component's climate settings to the pages of the climate dialog and back. CmKlima
 * fills a local TKlimaseiten with KlimaseitenFuellen, hands it to the installed opener and, when
 * that returns 1, stores it with KlimaseitenUebernehmen before results, layer tree and project are
 * brought up to date. The two functions must treat each field alike, because an unedited number is
 * recognised by formatting the stored value again and comparing the texts. The opener is a single
 * pointer shared by the whole program; KlimasheetEinrichten sets it to a TKlimasheet, which passes
 * the records to the dialog as byte copies.
 */
#include "bauteil/Klimaseiten.h"

#include "bauteil/Faktordialoge.h"
#include "bauteil/TBauteilDialog.h"

#include "core/Zahltext.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"

#include "dewpoint/dialogs/KlimaDialoge.h"

#include "core/ByteImage.h"
#include "model/TRBauteil.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Numbers go into the pages' edits in the C form with the decimals they need: no grouping,
// which strtod would cut, and no rounding, which OK would store.
template <size_t N> void KlimaZahl(char (&feld)[N], double wert)
{
    const std::string text = zahltext::Noetig(wert);
    // Clearing the whole field first leaves a terminating zero after at most N - 1 copied
    // characters and no remains of an older, longer text.
    std::memset(feld, 0, N);
    std::memcpy(feld, text.data(), std::min(text.size(), N - 1));
}
// The length is bounded by N, so a field filled to its last byte without a terminator is still
// read within its bounds.
template <size_t N> double KlimaWert(const char (&feld)[N]) { return EditWert(std::string(feld, strnlen(feld, N))); }
// A field as it was filled keeps the stored value bit for bit (a share shown in per cent
// would not come back exactly through the text); a changed one is read.
template <size_t N> void KlimaNehmen(const char (&feld)[N], double& wert, double anzeige = 1, double zurueck = 1)
{
    char vorher[N];
    // `anzeige` has to be the factor KlimaseitenFuellen used for the same field, and `zurueck` its
    // inverse. A stored humidity of 0.5 is shown as "50"; if that text is still there, 0.5 stays,
    // and if "65" is found, 65 * 0.01 is stored. With another factor an untouched field would
    // count as edited.
    KlimaZahl(vorher, wert * anzeige);
    // The lengths are compared as well, otherwise "5" and "50" could pass as equal on their common
    // start.
    if (strnlen(feld, N) == strnlen(vorher, N) && std::memcmp(feld, vorher, strnlen(vorher, N)) == 0) return;
    wert = KlimaWert(feld) * zurueck;
}
template <size_t N, size_t M> void KlimaText(char (&ziel)[N], const char (&quelle)[M])
{
    // The source need not be terminated and may be longer than the target: the text is cut to N -
    // 1 characters and the rest of the target is zero.
    std::memset(ziel, 0, N);
    std::memcpy(ziel, quelle, std::min(strnlen(quelle, M), N - 1));
}

TKlimaOeffner* EingerichteterKlimaOeffner = nullptr;

} // namespace

void KlimaseitenFuellen(const TRBauteil& b, TKlimaseiten& s)
{
    // The caller may pass an uninitialised record, as CmKlima does; everything not set below is
    // zero.
    s = {};
    const TKlima& k = b.Klima;
    // A Nachweisart outside 0 to 2 leaves all three buttons off, and KlimaseitenUebernehmen then
    // keeps the stored value unless one has been chosen.
    s.Nachweis.Fuehren = k.Nachweisart == 0;
    s.Nachweis.Erfuellt = k.Nachweisart == 1;
    s.Nachweis.Nicht = k.Nachweisart == 2;
    KlimaText(s.Nachweis.Kommentar, k.Kommentar);
    s.Nachweis.Grenze05 = k.Grenze05 != 0;
    s.Nachweis.Grenze10 = k.Grenze05 == 0;

    auto& c = s.Klima;
    KlimaZahl(c.TauInnen, k.ThetaInnenTau);
    KlimaZahl(c.TauAussen, k.ThetaAussenTau);
    // Humidities are stored as fractions and shown in per cent, so 0.8 appears as 80.
    KlimaZahl(c.TauPhiInnen, k.PhiInnenTau * 100);
    KlimaZahl(c.TauPhiAussen, k.PhiAussenTau * 100);
    KlimaZahl(c.TauDauer, k.DauerTau);
    KlimaZahl(c.VerdInnen, k.ThetaInnenVerdunstung);
    KlimaZahl(c.VerdAussen, k.ThetaAussenVerdunstung);
    KlimaZahl(c.VerdPhiInnen, k.PhiInnenVerdunstung * 100);
    KlimaZahl(c.VerdPhiAussen, k.PhiAussenVerdunstung * 100);
    KlimaZahl(c.VerdDauer, k.DauerVerdunstung);
    c.Weber = k.Eckformel == 0;
    c.Schild = k.Eckformel != 0;
    c.Eingeben = k.AussenluftVerdunstung == 0;
    c.Berechnen = k.AussenluftVerdunstung != 0;
    KlimaZahl(c.Oberflaeche, k.ThetaOberflaecheVerdunstung);
    c.TauwasserInVerdunstung = b.TauwasserInVerdunstungBeruecksichtigen != 0;
    KlimaText(c.Name, k.Name);

    const TTemperatur& t = b.Temperaturen;
    KlimaZahl(s.Temperatur.InnenWinter, t.TInnenWinter);
    KlimaZahl(s.Temperatur.AussenWinter, t.TAussenWinter);
    KlimaZahl(s.Temperatur.InnenSommer, t.TInnenSommer);
    KlimaZahl(s.Temperatur.AussenSommer, t.TAussenSommer);
    KlimaZahl(s.Temperatur.Hell, t.TOberflaecheHell);
    KlimaZahl(s.Temperatur.Dunkel, t.TOberflaecheDunkel);
}

void KlimaseitenUebernehmen(const TKlimaseiten& s, TRBauteil& b)
{
    TKlima& k = b.Klima;
    // Each button is tested for being set, so a group without a chosen button leaves the
    // component's value as it was.
    if (s.Nachweis.Fuehren == 1) k.Nachweisart = 0;
    if (s.Nachweis.Erfuellt == 1) k.Nachweisart = 1;
    if (s.Nachweis.Nicht == 1) k.Nachweisart = 2;
    KlimaText(k.Kommentar, s.Nachweis.Kommentar);
    if (s.Nachweis.Grenze05 == 1) k.Grenze05 = 1;
    if (s.Nachweis.Grenze10 == 1) k.Grenze05 = 0;

    const auto& c = s.Klima;
    KlimaNehmen(c.TauInnen, k.ThetaInnenTau);
    KlimaNehmen(c.TauAussen, k.ThetaAussenTau);
    KlimaNehmen(c.TauPhiInnen, k.PhiInnenTau, 100, 0.01);
    KlimaNehmen(c.TauPhiAussen, k.PhiAussenTau, 100, 0.01);
    KlimaNehmen(c.TauDauer, k.DauerTau);
    KlimaNehmen(c.VerdInnen, k.ThetaInnenVerdunstung);
    KlimaNehmen(c.VerdAussen, k.ThetaAussenVerdunstung);
    KlimaNehmen(c.VerdPhiInnen, k.PhiInnenVerdunstung, 100, 0.01);
    KlimaNehmen(c.VerdPhiAussen, k.PhiAussenVerdunstung, 100, 0.01);
    KlimaNehmen(c.VerdDauer, k.DauerVerdunstung);
    if (c.Weber == 1) k.Eckformel = 0;
    if (c.Schild == 1) k.Eckformel = 1;
    // Unlike the groups above, this choice always writes: anything but a set Eingeben button
    // stores 1.
    k.AussenluftVerdunstung = c.Eingeben == 1 ? 0 : 1;
    KlimaNehmen(c.Oberflaeche, k.ThetaOberflaecheVerdunstung);
    b.TauwasserInVerdunstungBeruecksichtigen = c.TauwasserInVerdunstung == 1 ? 1 : 0;
    KlimaText(k.Name, c.Name);

    TTemperatur& t = b.Temperaturen;
    KlimaNehmen(s.Temperatur.InnenWinter, t.TInnenWinter);
    KlimaNehmen(s.Temperatur.AussenWinter, t.TAussenWinter);
    KlimaNehmen(s.Temperatur.InnenSommer, t.TInnenSommer);
    KlimaNehmen(s.Temperatur.AussenSommer, t.TAussenSommer);
    KlimaNehmen(s.Temperatur.Hell, t.TOberflaecheHell);
    KlimaNehmen(s.Temperatur.Dunkel, t.TOberflaecheDunkel);
}

// The former opener is returned so that a caller can put it back later. The installed object has
// to outlive its use, since only the pointer is kept.
TKlimaOeffner* SetKlimaOeffner(TKlimaOeffner* oeffner)
{
    TKlimaOeffner* vorher = EingerichteterKlimaOeffner;
    EingerichteterKlimaOeffner = oeffner;
    return vorher;
}

TKlimaOeffner* KlimaOeffner() { return EingerichteterKlimaOeffner; }

void TBauteilDialog::CmKlima()
{
    TKlimaOeffner* oeffner = KlimaOeffner();
    if (!oeffner) return;
    TKlimaseiten seiten;
    KlimaseitenFuellen(*Bauteil, seiten);
    const int art = Bauteil->Bauteilart;
    // Only ceilings and ground-contact components have a sub-kind to pass on; the others send 0.
    const int unterart = art == BauteilartDecke ? Bauteil->Deckenart : art == BauteilartErdberuehrt ? Bauteil->Erdart : 0;
    // The dialog has worked on the local pages only, so leaving here keeps the component
    // unchanged.
    if (oeffner->Ausfuehren(this, seiten, art, unterart) != 1) return;
    BauteilGrafikGeaendert = 1;
    // The component gets the new values before the display, the tree and the project's
    // recalculation are asked for, so that none of them works on the old climate.
    KlimaseitenUebernehmen(seiten, *Bauteil);
    ErgebnisseAnzeigen(1, 1, 0, 2);
    SchichtBaumFuellen();
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetKonstruktion, 0);
    Geaendert = 1;
}

namespace {

// The pages' records are the climate sheet's own, field by field.
static_assert(sizeof(TKlimaseiten::TNachweis) == sizeof(TKlimaNachweisStruct));
// The records are copied as raw bytes in TKlimasheet::Ausfuehren, so both sides need the same
// layout. A field added or resized on one side alone stops the build here; the order of fields of
// equal size has to be kept by hand.
static_assert(sizeof(TKlimaseiten::TKlimadaten) == sizeof(TBauteilKlimaDatenStruct));
static_assert(sizeof(TKlimaseiten::TTemperaturen) == sizeof(TTemperaturStruct));
static_assert(offsetof(TKlimaseiten::TKlimadaten, Weber) == offsetof(TBauteilKlimaDatenStruct, EckFormelWeber));
static_assert(offsetof(TKlimaseiten::TKlimadaten, Oberflaeche) == offsetof(TBauteilKlimaDatenStruct, OberflTemp));
static_assert(offsetof(TKlimaseiten::TKlimadaten, Name) == offsetof(TBauteilKlimaDatenStruct, Kommentar));
static_assert(offsetof(TKlimaseiten::TTemperaturen, Hell) == offsetof(TTemperaturStruct, OberflaecheHell));

// The climate sheet of the moisture-proof windows, with the help file of the editor's program.
class TKlimasheet : public TKlimaOeffner
{
public:
    int Ausfuehren(TWindow* parent, TKlimaseiten& seiten, int art, int unterart) override
    {
        // The dialog works on these copies, and they go back into `seiten` only after IDOK, so a
        // cancelled dialog leaves the caller's records as they were.
        TKlimaNachweisStruct nachweis;
        TBauteilKlimaDatenStruct klima;
        TTemperaturStruct temperatur;
        std::memcpy(&nachweis, &seiten.Nachweis, sizeof nachweis);
        std::memcpy(&klima, &seiten.Klima, sizeof klima);
        std::memcpy(&temperatur, &seiten.Temperatur, sizeof temperatur);
        std::string hilfe;
        // With a parent that is no TBauteilDialog the cast gives null and the help path stays
        // empty.
        if (auto* dialog = dynamic_cast<TBauteilDialog*>(parent)) hilfe = dialog->Zustand.HilfeDateiPfad;
        if (KlimaDialogAusfuehren(parent, hilfe.c_str(), nachweis, klima, temperatur, art, unterart) != IDOK) return 0;
        std::memcpy(&seiten.Nachweis, &nachweis, sizeof nachweis);
        std::memcpy(&seiten.Klima, &klima, sizeof klima);
        std::memcpy(&seiten.Temperatur, &temperatur, sizeof temperatur);
        return 1;
    }
};

} // namespace

void KlimasheetEinrichten()
{
    // The static object lives until the program ends, which the installed pointer relies on.
    // Further calls install the same object again.
    static TKlimasheet sheet;
    SetKlimaOeffner(&sheet);
}
