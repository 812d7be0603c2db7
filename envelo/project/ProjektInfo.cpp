// The information panel of the project dialog: the description, what is built, the
// procedure, the geometry figures, primary energy and transmission loss against their
// limits, the verdict with its icon, and the list of unfulfilled requirements.

#include "project/TProjektDialog.h"

#include "programm/ProjektIds.h"

#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "balance/TAnforderungsErgebnis.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"

#include "owl/Controls.h"
#include "owl/TModule.h"
#include "toolbelt/QVRSprintf.h"

#include <QAbstractButton>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Placeholder for a figure that has no value to show. The helpers below return it for zero,
// negative and NaN input.
const std::string Leer = " -- ";

// "%G" with the sheets' separators, with the unit.
std::string G(double wert, const char* einheit)
{
    // %G prints at most six significant digits, so the number and a short unit fit well within 64
    // characters. The size argument would cut off a longer unit instead of overrunning the buffer.
    char t[64];
    QVR_snprintf(t, sizeof t, "%G%s", wert, einheit);
    return t;
}

// A volume or area: not positive " -- ", then two decimals, large values without decimals
// and huge ones in "%G".
std::string Groesse(double wert, const char* einheit)
{
    // Written as a negated comparison so that NaN is caught too: NaN > 0 is false, and the
    // placeholder comes back. A plain wert <= 0 would let NaN through to the formatting.
    if (!(wert > 0)) return Leer;
    // The largest limit has to be tested first, because a huge value also passes the next test.
    // 250.5 gets two decimals, 123456.7 becomes 123457, and 20000000 goes to G.
    if (wert > 9999999) return G(wert, einheit);
    if (wert > 99999.99) return QVR_format("%1.0lf", wert) + einheit;
    return QVR_format("%3.2lf", wert) + einheit;
}

// A value in a format of the options: "%G" above 9999999, the format above 0, else " -- ".
std::string Wert(double wert, const std::string& format)
{
    // Unlike Groesse, the middle range is printed with a format supplied by the caller, which must
    // contain exactly one conversion for a double. NaN fails both comparisons and ends at the
    // placeholder.
    if (wert > 9999999) return G(wert, "");
    if (wert > 0) return QVR_format(format.c_str(), wert);
    return Leer;
}

} // namespace

// Rebuilds the panel from the current variant in one pass. The order of the sections matters: a
// later setzen for the same control replaces the earlier text, and the verdict and the requirement
// list reuse berechenbar, verfahren, stufe and klasse from further up. Without a project or a
// current variant it returns before touching anything, so the previous content stays.
void TProjektDialog::ProjektdatenAnzeigen()
{
    TGesamtProjekt* projekt = Zustand.Projekt();
    TProjekt* v = projekt ? projekt->AktVariante : nullptr;
    if (!v) return;
    // Single way for texts to reach the panel. The text is stored in Paneltexte even when the
    // dialog has no control with that id, so the map holds the full state independently of the
    // controls.
    const auto setzen = [this](int id, const std::string& text) {
        if (TWindow* w = ChildWithId(id)) w->SetCaption(text.c_str());
        Paneltexte[id] = text;
    };

    // 1. The description, read afresh (a file that cannot be read leaves the texts as they were).
    if (!projekt->BeschreibungsPfad().empty())
        static_cast<void>(projekt->Beschreibung.Oeffnen(projekt->BeschreibungsPfad().string().c_str()));
    setzen(IDC_PROJEKTNUMMER, projekt->Beschreibung.Spalte1[0]);
    setzen(IDC_BAUVORHABEN, projekt->Beschreibung.Spalte1[2]);

    // 2. What is built.
    std::string massnahme;
    const int stufe = v->ZusatzanforderungCode();
    if (v->Bestandsgebaeude == 0) {
        if (v->Nutzung == 0) {
            // Indexed directly by the level code, so the order of the entries is part of the
            // meaning: code 3 picks IDS_KFW_40, code 6 picks IDS_KFW_55. A code outside 0 to 6
            // leaves the text empty.
            const UINT stufen[] = {7185, IDS_EEWAERMEG_ERSATZ, IDS_KFW_60, IDS_KFW_40, IDS_SELBSTDEFINIERT, IDS_KFW_70, IDS_KFW_55};
            if (stufe >= 0 && stufe <= 6) massnahme = Text(stufen[stufe]);
        } else if (v->Nutzung == 1) {
            massnahme = Text(7186);
        } else if (v->Nutzung == 2) {
            massnahme = Text(7187);
        }
    } else if (v->Bestandsgebaeude == 1) {
        switch (v->BestandMassnahme) {
        case 0: massnahme = Text(7191); break;
        case 1:
            // The use is added to the first id, giving 7188 to 7190. The range check matters
            // because 7191 already belongs to case 0.
            if (v->Nutzung >= 0 && v->Nutzung <= 2) massnahme = Text(7188 + v->Nutzung);
            break;
        case 2:
            massnahme = Text(!v->SanierungMinus ? IDS_SANIERUNG_NEUBAUNIVEAU
                                                : v->SanierungMinusStufe == 0 ? IDS_SANIERUNG_MINUS_30 : IDS_SANIERUNG_MINUS_50);
            break;
        case 3: massnahme = Text(IDS_KEINE_BAUMASSNAHME); break;
        default: break;
        }
    }
    // The measure and the building class share one control. The space is added even when no
    // measure was found, so the caption then starts with a blank.
    massnahme += " ";
    const int klasse = v->Gebaeudetyp;
    if (klasse >= 0 && klasse <= 2) massnahme += Text(7192 + klasse);
    setzen(IDC_BAUMASSNAHME, massnahme);

    // 3. Exemption or the other use's name.
    std::string typ;
    if (klasse == 2) {
        const int kategorie = v->Wert415; // the exemption category (0 to 5) of the restricted requirements
        // Categories 0 to 5 map to 7195 to 7200, so category 3 shows 7198. Any other value falls
        // back to 7194, the same text the class itself gets above.
        typ = Text(kategorie >= 0 && kategorie <= 5 ? 7195 + kategorie : 7194);
    }
    // Comes after the exemption on purpose of order: for use 2 the name entered in the variant
    // replaces the exemption text, even when that name is empty.
    if (v->Nutzung == 2) typ = v->Text363;
    setzen(IDC_GEBAEUDETYP, typ);

    // 4.-7. The procedure and its figures.
    const bool berechenbar = CanStartEnEV(*v) == StartBereit;
    const int verfahren = WelchesVerfahren(*v);
    // Resets the figures only. The label, unit and procedure name are set separately by the
    // branches that call it.
    const auto leeren = [&] {
        for (int id : {IDC_VOLUMEN, IDC_FLAECHE, IDC_AVE, IDC_QP_VORHANDEN, IDC_QP_ZULAESSIG, IDC_HT_VORHANDEN, IDC_HT_ZULAESSIG,
                       IDC_NUTZFLAECHE, IDC_EP})
            setzen(id, Leer);
    };
    if (verfahren == 2) {
        leeren();
        setzen(IDC_T_QP, Text(7201));
        // The literal is split because a hex escape takes in every hex digit that follows: written
        // in one piece, the "a" would become part of the escape.
        setzen(IDC_QP_EINHEIT, "kWh/m\xb3" "a");
        setzen(IDC_VERFAHREN, Text(7202));
    }
    if (verfahren == 1) {
        leeren();
        setzen(IDC_T_QP, Text(7205));
        setzen(IDC_QP_EINHEIT, "kWh/m\xb2" "a");
        setzen(IDC_VERFAHREN, Text(7203));
    }
    // Not an else branch. With AVePruefung or measure 3 it also runs after procedure 1 or 2 and
    // overwrites the placeholders and the procedure name just set.
    if (verfahren == 0 || v->AVePruefung || v->BestandMassnahme == 3) {
        setzen(IDC_VERFAHREN, Text(7204));
        const double a = v->Bauteilflaeche + v->Fensterflaeche;
        setzen(IDC_VOLUMEN, Groesse(v->V_e, " m\xb3"));
        setzen(IDC_FLAECHE, Groesse(a, " m\xb2"));
        std::string ave = Leer;
        // Guards the division below. With an area of 480 and a volume of 800 the ratio shown is
        // 0.60; without a volume the placeholder stays.
        if (v->V_e > 0) {
            const double r = a / v->V_e;
            if (r > 99999) ave = G(r, " 1/m");
            else if (r > 0) ave = QVR_format("%3.2lf", r) + " 1/m";
        }
        setzen(IDC_AVE, ave);
        setzen(IDC_NUTZFLAECHE, v->A_N > 0 && v->Nutzung == 0 ? QVR_format("%3.2lf", v->A_N) + " m\xb2" : Leer);
        // The result index reads the pairs only within their bounds; outside, nothing is shown.
        const int i = v->Verfahrensindex;
        const bool imBereich = i >= 0 && i < 2;
        // Takes the array by reference to keep its length of two in the type. An index outside the
        // pair yields 0.0, which the code below turns into the placeholder instead of reading past
        // the array.
        const auto paar = [&](const double (&werte)[2]) { return imBereich ? werte[i] : 0.0; };
        // Class 1 shows transmission loss only, and takes it from the first entry of the pair
        // whatever the result index says.
        if (klasse == 1) {
            setzen(IDC_QP_VORHANDEN, Leer);
            setzen(IDC_QP_ZULAESSIG, Leer);
            setzen(IDC_EP, Leer);
            setzen(IDC_HT_VORHANDEN, Wert(v->HTStrich[0], Zustand.FormatHT));
            setzen(IDC_HT_ZULAESSIG, Wert(v->HTStrichMax[0], Zustand.FormatHT));
        } else if (klasse == 0) {
            if (v->Nutzung == 0) {
                setzen(IDC_T_QP, Text(7205));
                setzen(IDC_QP_EINHEIT, "kWh/m\xb2" "a");
            } else {
                setzen(IDC_T_QP, Text(7201));
                setzen(IDC_QP_EINHEIT, "kWh/m\xb3" "a");
            }
            if (!berechenbar) {
                setzen(IDC_QP_VORHANDEN, Leer);
                setzen(IDC_QP_ZULAESSIG, Leer);
                setzen(IDC_EP, Leer);
            } else {
                // The use decides which set of results is read: use 0 takes the QPDoppelStrich
                // values in the format from the options, other uses take QPStrich with two
                // decimals.
                const bool wohnen = v->Nutzung == 0;
                const std::string format = wohnen ? Zustand.FormatQP : "%3.2lf";
                const double vorhanden = wohnen ? paar(v->QPDoppelStrich) : paar(v->QPStrich);
                // The permitted values are one figure each (the first of the pair), whatever the index.
                const double zulaessig = wohnen ? v->QPDoppelStrichMax[0] : v->QPStrichMax;
                // Heating kinds 1 to 4 without the fulfilled exception hide the existing value and
                // the e_P figure, while the permitted value is still shown.
                const bool sonderheizung = v->Sonderheizung >= 1 && v->Sonderheizung <= 4 && !v->PrimaerenergieAusnahmeErfuellt;
                if (vorhanden > 9999999) {
                    setzen(IDC_QP_VORHANDEN, G(vorhanden, ""));
                } else if (vorhanden > 0 && !sonderheizung) {
                    setzen(IDC_QP_VORHANDEN, QVR_format(format.c_str(), vorhanden));
                    setzen(IDC_EP, imBereich ? QVR_format("%3.2lf", v->e_P[i]) : Leer);
                } else {
                    setzen(IDC_QP_VORHANDEN, Leer);
                    setzen(IDC_EP, Leer);
                }
                setzen(IDC_QP_ZULAESSIG, zulaessig > 0 ? QVR_format(format.c_str(), zulaessig) : Leer);
            }
            // The conditional keeps HTStrich[i] from being evaluated with an index outside the
            // pair. The permitted value below needs no such test, as it reads entry 0.
            setzen(IDC_HT_VORHANDEN, imBereich ? Wert(v->HTStrich[i], Zustand.FormatHT) : Leer);
            setzen(IDC_HT_ZULAESSIG, Wert(v->HTStrichMax[0], Zustand.FormatHT));
        }
    }

    // 8. Public-law status.
    setzen(IDC_RECHTSSTATUS, Text(OeffentlichRechtlicherNachweis(*v) ? IDS_OEFFENTLICH_RECHTLICH : IDS_NICHT_OEFFENTLICH_RECHTLICH));

    // 9. The verdict.
    const bool neubauStufe = v->Bestandsgebaeude == 0 && v->Nutzung == 0 && v->Zusatzanforderung > 0;
    const bool sondertexte = neubauStufe || v->BestandMassnahme == 2;
    // Offset from the base text to the variant for particular levels, so level 4 gives
    // IDS_KFW_ERFUELLT + 5. The same offset is added to IDS_KFW_NICHT_ERFUELLT, so both blocks of
    // string ids must be laid out alike. It has an effect only when sondertexte is set.
    const int k = v->Bestandsgebaeude == 0 && v->Nutzung == 0 && stufe == 1   ? 8
                  : v->Bestandsgebaeude == 0 && v->Nutzung == 0 && stufe == 4 ? 5
                                                                              : 0;
    UINT urteil, bild;
    const TNachweisbegruendung begruendung = NachweisBegruendung(*v);
    const TNachweisurteil gesamt = begruendung.Urteil;
    // The missing precondition is tested before the verdict, so a variant that cannot be
    // calculated shows as unknown whatever NachweisBegruendung returned.
    if (!berechenbar || gesamt == UrteilNichtGefuehrt) {
        urteil = 7208;
        bild = IDB_UNBEKANNT;
    } else if (gesamt == UrteilErfuellt) {
        urteil = sondertexte ? IDS_KFW_ERFUELLT + k : 7206;
        bild = IDB_ERFUELLT;
    } else {
        urteil = sondertexte ? IDS_KFW_NICHT_ERFUELLT + k : 7207;
        bild = IDB_NICHT_ERFUELLT;
    }
    setzen(IDC_URTEIL, Text(urteil));
    // Kept as a resource id, also when the dialog has no icon control.
    Urteilsbild = bild;
    if (TWindow* b = ChildWithId(IDC_URTEIL_BILD)) {
        if (auto* knopf = qobject_cast<QAbstractButton*>(b->GetWidget()); knopf && GetModule()) {
            QIcon symbol(GetModule()->LoadBitmap(bild));
            // Qt would otherwise derive a greyed pixmap for the disabled state. The button ends up
            // disabled below, so the icon needs its own entry to keep its colours.
            symbol.addPixmap(GetModule()->LoadBitmap(bild), QIcon::Disabled);
            knopf->setIcon(symbol);
            knopf->setIconSize(QSize(20, 20));
        }
        b->EnableWindow(false);
        b->EnableWindow(true);
        b->EnableWindow(false); // it has no command
    }

    // 10. The requirement list.
    auto* combo = dynamic_cast<TComboBox*>(ChildWithId(IDC_ZUSATZANFORDERUNGEN));
    // The two lists run in parallel: entry n of Anforderungsliste is the component behind text n
    // of Anforderungen. They must be cleared and extended together.
    Anforderungen.clear();
    Anforderungsliste.clear();
    setzen(IDC_T_ZUSATZANFORDERUNG, "");
    bool aktiv = false;
    // Appends to both lists at once and so keeps them in step. Lines that refer to no single
    // component get the pair (-1, -1).
    const auto zeile = [&](const std::string& text, TTypNummer e = TTypNummer(-1, -1)) {
        Anforderungen.push_back(text);
        Anforderungsliste.push_back(e);
    };
    // Fills the placeholders from left to right: after the first "%s" has been replaced by a, the
    // next search finds the second one for b. A text with a single placeholder simply drops b.
    // Both pointers must be non-null.
    const auto zwei = [](UINT id, const char* a, const char* b) {
        std::string t = Text(id);
        for (const char* s : {a, b})
            if (const auto p = t.find("%s"); p != std::string::npos) t.replace(p, 2, s);
        return t;
    };
    const auto fassadenname = [v](int nummer) -> const char* {
        // The sign is tested before the cast, since a negative number would turn into a huge
        // unsigned index. A facade that is not found gives an empty name.
        const TFassade* f = nummer >= 0 ? v->Fassaden.At(static_cast<unsigned>(nummer)) : nullptr;
        return f ? f->Name : "";
    };
    // True only for a facade that exists and is a curtain wall. Components with an unknown facade
    // number therefore count as ordinary ones and stay in the list.
    const auto vorhang = [v](int nummer) {
        const TFassade* f = nummer >= 0 ? v->Fassaden.At(static_cast<unsigned>(nummer)) : nullptr;
        return f && f->Vorhangfassade;
    };
    // Remembers that the heading for the component list is already set, so that the general
    // failures further down are appended under it instead of replacing it.
    bool bauteilliste = false;
    if (!berechenbar || gesamt == UrteilNichtGefuehrt) {
        // Nothing failed, or the balance could not start: the list names what the proof lacks
        // (an old project without its volume, say).
        setzen(IDC_T_ZUSATZANFORDERUNG, Text(IDS_NACHWEIS_FEHLT));
        for (const std::string& t : begruendung.Fehlt) zeile(t);
        aktiv = !Anforderungen.empty();
    } else if (berechenbar) {
        // Procedure 1 judges single components; the value 2 marks a requirement that is not met,
        // here and in the checks below.
        if (verfahren == 1 && v->Bauteilanforderungen == 2) {
            bauteilliste = true;
            aktiv = true;
            setzen(IDC_T_ZUSATZANFORDERUNG, Text(7209));
            // A curtain wall is reported once as a whole, by facade. The two loops below skip the
            // components and windows that belong to one.
            for (const TFassade* f : v->Fassaden)
                if (f->VorhangfassadePruefung == 2) zeile(TextMit(7210, f->Name));
            for (const TPBauteil* p : v->PBauteile)
                if (!vorhang(p->FassadeNummer) && p->RBauteil && p->RBauteil->AnforderungAenderung == 2)
                    zeile(zwei(7211, p->RBauteil->Name, fassadenname(p->FassadeNummer)),
                          TTypNummer(p->RBauteil->Bauteilart, p->Nummer));
            for (const TPFenster* w : v->PFensterListe) {
                const TRFenster* t = w->RFenster;
                if (!t || vorhang(w->FassadeNummer)) continue;
                // A negative U_wMax means there is no limit to compare. DeltaU_Psi belongs to the
                // placed window, so the same window type can pass in one place and fail in
                // another: with a limit of 1.30, 1.25 + 0.02 passes and 1.25 + 0.10 is listed.
                const bool ueber = t->U_wMax >= 0 && t->U_wMax < t->U_wBW + w->DeltaU_Psi;
                if (ueber || t->AnforderungU_w == 2)
                    zeile(zwei(7212, t->Name, fassadenname(w->FassadeNummer)), TTypNummer(TTypNummer::Fenster, w->Nummer));
            }
        }
        // Runs in addition to the component list above, not instead of it, so both kinds of
        // failure can stand in one list.
        if (!v->NachweisErfuellt) {
            // The checks of the balance first, each named as the table beside judges it.
            const bool bilanz = begruendung.QPNichtErfuellt || begruendung.HTNichtErfuellt;
            if (!bauteilliste) {
                setzen(IDC_T_ZUSATZANFORDERUNG, Text(bilanz ? IDS_NICHT_ERFUELLTE_ANFORDERUNGEN : 7213));
                aktiv = true;
            }
            if (begruendung.QPNichtErfuellt) zeile(begruendung.NichtErfuellt.front());
            // Relies on the order in NichtErfuellt: the primary energy text first, then
            // transmission loss. If only the latter failed, its text is at index 0, otherwise at
            // index 1.
            if (begruendung.HTNichtErfuellt) zeile(begruendung.NichtErfuellt[begruendung.QPNichtErfuellt ? 1 : 0]);
            // Selects between two sets of texts by the edition of the regulation: edition 2 uses
            // the id as it stands, others add 10000, so 7215 becomes 17215. Texts passed with
            // mitVersatz false exist once for both.
            const int versatz = v->EnEVAusgabe == 2 ? 0 : 10000;
            const auto linie = [&](int ergebnis, UINT id, bool mitVersatz, const char* einzug = "") {
                if (ergebnis == 2) zeile(einzug + Text(mitVersatz ? id + versatz : id));
            };
            if (v->SWZuPruefen) linie(v->SWErgebnis, SommerNachweisOhneRaeume(*v) ? IDS_SOMMER_OHNE_RAUM : 7214, false);
            linie(v->ZaWaermebruecken, 7215, true);
            // Group lines stand at the margin and their details are indented by two spaces. Each
            // line depends on its own result code, so a detail can appear without its group line.
            linie(v->ZaHeizkessel, 7216, false);
            linie(v->ZaCEKennzeichnung, 7217, true, "  ");
            linie(v->ZaNiedertemperaturkessel, 7218, true, "  ");
            linie(v->ZaPrimaerenergiebedarf, 7219, true, "  ");
            linie(v->ZaKesseldaemmung, 7220, true, "  ");
            linie(v->ZaVerteilung, 7221, false);
            linie(v->ZaZentralheizung, 7222, true, "  ");
            linie(v->ZaRaumweiseRegelung, 7223, true, "  ");
            linie(v->ZaUmwaelzpumpe, 7224, true, "  ");
            linie(v->ZaZirkulationspumpe, 7225, true, "  ");
            linie(v->ZaWarmwasserspeicher, 7226, true, "  ");
            linie(v->ZaRohrleitungen, 7227, false);
            linie(v->ZaDaemmdicken, 7228, true, "  ");
            linie(v->ZaDaemmstoff035, 7229, true, "  ");
            linie(v->ZaDaemmdickenVermindert, 7230, true, "  ");
            linie(v->ZaLueftung, 7231, false);
            linie(v->ZaDichtheit, 7232, true, "  ");
            linie(v->ZaZuluftKuehlung, 7233, false, "  ");
            linie(v->ZaLuftwechsel, 7234, true, "  ");
            linie(v->ZaWRGKennwerte, 7235, true, "  ");
            linie(v->ZaNutzerBeeinflussung, 7236, true, "  ");
            linie(v->ZaWRGVorrang, 7237, true, "  ");
            if (v->ZaFugendurchlaessigkeit == 2) {
                // The result was already tested, so the 2 is passed just to print the line and
                // leave the choice of text to linie.
                linie(2, 7238, true);
                for (const TPFenster* w : v->PFensterListe)
                    if (w->FugenklasseErfuellt == 0 && w->RFenster)
                        zeile("      " + zwei(7241, w->RFenster->Name, fassadenname(w->FassadeNummer)),
                              TTypNummer(TTypNummer::Fenster, w->Nummer));
            }
            // Shared by the two minimum insulation checks: pruefung picks the field to test on the
            // component type. The heading follows the overall result, the indented lines follow
            // the single components. Components in curtain walls are not skipped here.
            const auto bauteile = [&](int ergebnis, UINT id, auto pruefung) {
                if (ergebnis != 2) return;
                zeile(Text(id));
                for (const TPBauteil* p : v->PBauteile)
                    if (p->RBauteil && pruefung(*p->RBauteil) == 2)
                        zeile("  " + zwei(7211, p->RBauteil->Name, fassadenname(p->FassadeNummer)),
                              TTypNummer(p->RBauteil->Bauteilart, p->Nummer));
            };
            bauteile(v->Mindestwaermeschutz, 7239, [](const TRBauteil& t) { return t.MindestwaermeschutzNachweis; });
            bauteile(v->MindestwaermeschutzRollladenkasten, 7240, [](const TRBauteil& t) { return t.RollladenkastenNachweis; });
        }
        // Beside a failure, what could not be proved (the summer rooms are listed above).
        if (gesamt == UrteilNichtErfuellt)
            for (const std::string& t : begruendung.Fehlt)
                if (std::find(Anforderungen.begin(), Anforderungen.end(), t) == Anforderungen.end()) {
                    // Sets a heading only while the list is empty; otherwise the one chosen above
                    // for the existing lines stays.
                    if (Anforderungen.empty()) setzen(IDC_T_ZUSATZANFORDERUNG, Text(IDS_NICHT_ERFUELLTE_ANFORDERUNGEN));
                    zeile(t);
                    aktiv = true;
                }
    }
    // The box is filled last, from the finished list, so the sections above work the same without
    // it. The first entry is selected only if there is one.
    if (combo) {
        combo->ClearList();
        for (const std::string& t : Anforderungen) combo->AddString(t.c_str());
        if (!Anforderungen.empty()) combo->SetSelIndex(0);
        combo->EnableWindow(aktiv);
    }
    AnforderungenAktiv = aktiv;
}
