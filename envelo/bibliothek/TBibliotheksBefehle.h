#pragma once
// TBibliotheksBefehle: the commands that maintain a record library, for every library
// alike: insert in front of the selected row, copy within the user library or into it,
// change and delete, each with its exactly-one test, the free-space check (the record's
// estimate + 512 bytes) and its messages. The library writes its files; the commands keep
// the keys, the numbering and the list's selection right. The host dialog runs the record
// dialog, shows the messages and refills its list (TBefehlsGastgeber). The policy P adds to
// the browser's (TBibliotheksBrowser.h):
//
//   static const TBefehlsTexte Texte;               the message and caption ids
//   static void Voreinstellen(Satz&);               defaults of a new record by its group
//   static void DatumSetzen(Satz&);                 the record's date := this month
//
// and may name where a record copied into the user library goes (else behind the last):
//
//   static void InAnwenderEinordnen(Satz&);         key (library code already 2) and what
//                                                   a copy leaves behind (placements)
//   static constexpr bool KopieMitLeerzeileMelden;  copy in the user library with a record
//                                                   and the empty row tells "exactly one"
//
// A library whose insert and save take the lock flag (the component library) is written
// with the flag set.

#include "bibliothek/TBefehlsTexte.h"
#include "bibliothek/TBibliotheksBrowser.h"

#include "programm/Texte.h"
#include "core/Container.h"
#include "records/TDateiKopf.h"
#include "win/WinTypes.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace bibliothek_intern {
template <class D, class S> TSpeicherergebnis SatzEinfuegen(D& d, S* s)
{
    if constexpr (requires { d.Einfuegen(s, true); })
        return d.Einfuegen(s, true);
    else
        return d.Einfuegen(s);
}
template <class D> TSpeicherergebnis QuelleSpeichern(D& d, int q)
{
    if constexpr (requires { d.Speichern(q, true); })
        return d.Speichern(q, true);
    else
        return d.Speichern(q);
}
} // namespace bibliothek_intern

template <class Satz> class TBefehlsGastgeber {
public:
    virtual ~TBefehlsGastgeber() = default;
    // A message box of a text (Windows-1252, already filled in) under a caption id.
    virtual int BefehlsMeldung(const std::string& text, UINT titel, UINT typ) = 0;
    // The record dialog on the record, editable; true on OK.
    virtual bool SatzBearbeiten(Satz& satz) = 0;
    // Whether that many bytes are free where the library writes; warns under the caption.
    virtual bool PlatzPruefen(long bytes, UINT titel) = 0;
    // The list filled anew (the dialog's BaumFuellen).
    virtual void NeuFuellen() = 0;
    // The library code shown (the library the commands change).
    virtual int GezeigteBibliothek() const = 0;
    // The name dialog of a rename on the name (Windows-1252); true on OK.
    virtual bool NameEingeben(std::string& /*name*/, UINT /*titel*/) { return false; }
    // Before records are deleted: every window that shows one of them closes; an editor
    // first drops its unsaved edits, so a failed delete leaves the records as stored.
    virtual void FensterDerSaetzeSchliessen(const std::vector<Satz*>& /*saetze*/) {}
    // After an insert was written: the record is the library's (an editor may open on it).
    virtual void Eingefuegt(Satz& /*satz*/) {}
};

template <class P> class TBibliotheksBefehle {
public:
    using Satz = typename P::Satz;
    using Schluessel = typename P::Schluessel;
    static constexpr int Anwender = 2;

    TBibliotheksBefehle(TBibliotheksBrowser<P>& browser, TBefehlsGastgeber<Satz>& gastgeber)
        : B(browser), G(gastgeber) {}

    void Einfuegen()
    {
        const TBefehlsTexte& t = P::Texte;
        if (B.Baum->GetSelectedCount() != 1) {
            G.BefehlsMeldung(Text(t.GenauEinenEinfuegen), t.EinfuegenTitel, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        auto satz = std::make_unique<Satz>();
        P::DatumSetzen(*satz);
        B.AktSchluessel.Datenbank = static_cast<int16_t>(G.GezeigteBibliothek());
        satz->Schluessel = B.AktSchluessel;
        P::Voreinstellen(*satz);
        if (!G.SatzBearbeiten(*satz)) {
            B.AuswahlAktualisieren();
            return;
        }
        if (!G.PlatzPruefen(satz->Speicherbedarf() + 512L, t.EinfuegenTitel)) return;
        if (bibliothek_intern::SatzEinfuegen(B.Bibliothek, satz.get()) != DateiGeschrieben) {
            G.BefehlsMeldung(Text(t.NichtEingefuegt), t.EinfuegenTitel, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        Satz* eingefuegt = satz.release(); // the library's now
        G.NeuFuellen();
        G.Eingefuegt(*eingefuegt);
    }

    void Kopieren()
    {
        const TBefehlsTexte& t = P::Texte;
        const int code = B.AktSchluessel.Datenbank;
        if (code < 0) { // the empty row is among the selected rows
            // Beside a record of the user library it is a wrong choice of the one to copy
            // (where the policy says so; the material library stays silent).
            if constexpr (requires { P::KopieMitLeerzeileMelden; })
                if (!B.Auswahl.empty() && G.GezeigteBibliothek() == Anwender)
                    G.BefehlsMeldung(Text(t.GenauEinenKopieren), t.KopierenTitel, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        if (code == Anwender) {
            if (!B.GenauEiner()) {
                G.BefehlsMeldung(Text(t.GenauEinenKopieren), t.KopierenTitel, MB_OK | MB_ICONEXCLAMATION);
                return;
            }
            auto kopie = std::make_unique<Satz>(*B.Auswahl.front());
            P::DatumSetzen(*kopie);
            if (!G.SatzBearbeiten(*kopie)) return;
            if (!G.PlatzPruefen(kopie->Speicherbedarf() + 512L, t.KopierenTitel)) return;
            kopie->Schluessel.Nummer = static_cast<int16_t>(kopie->Schluessel.Nummer + 1);
            B.AktSchluessel = kopie->Schluessel;
            if (bibliothek_intern::SatzEinfuegen(B.Bibliothek, kopie.get()) != DateiGeschrieben) {
                G.BefehlsMeldung(Text(t.NichtEingefuegt), t.EinfuegenTitel, MB_OK | MB_ICONEXCLAMATION);
                return;
            }
            kopie.release();
            G.NeuFuellen();
            return;
        }
        if (B.Auswahl.empty()) {
            G.BefehlsMeldung(Text(t.KeinSatz), t.KopierenTitel, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // Into the user library, behind every record of its group and sub-group.
        const std::vector<Satz*> quellen = B.Auswahl;
        for (const Satz* quelle : quellen) {
            auto neu = std::make_unique<Satz>();
            *neu = *quelle;
            neu->Schluessel.Datenbank = Anwender;
            if constexpr (requires(Satz& s) { P::InAnwenderEinordnen(s); })
                P::InAnwenderEinordnen(*neu);
            else
                neu->Schluessel.Nummer = static_cast<int16_t>(B.Bibliothek.Liste.GetItemsInContainer());
            if (bibliothek_intern::SatzEinfuegen(B.Bibliothek, neu.get()) != DateiGeschrieben) {
                G.BefehlsMeldung(Text(t.NichtGespeichert), t.SpeichernTitel, MB_OK | MB_ICONEXCLAMATION);
                return;
            }
            neu.release();
        }
        G.BefehlsMeldung(TextMitZahl(t.InAnwenderGespeichert, static_cast<int>(quellen.size())), t.SpeichernTitel,
                         MB_OK | MB_ICONEXCLAMATION);
    }

    // A changed sub-group gives the record the number behind the last of its new sub-group
    // (a kept number could equal another record's key there); a failed write puts the old
    // values back, so memory and file agree.
    void Aendern()
    {
        const TBefehlsTexte& t = P::Texte;
        if (!B.GenauEiner()) {
            G.BefehlsMeldung(Text(t.GenauEinenAendern), t.AendernTitel, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        if (B.AktSchluessel.Datenbank < 0) {
            G.BefehlsMeldung(Text(t.NichtGefunden), t.DateiFehlerTitel, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        Satz* gespeichert = B.Auswahl.front();
        auto kopie = std::make_unique<Satz>(*gespeichert);
        if (!G.SatzBearbeiten(*kopie)) return;
        const long zuwachs = static_cast<long>(kopie->Speicherbedarf()) - gespeichert->Speicherbedarf();
        if (zuwachs > 0 && !G.PlatzPruefen(zuwachs, t.AendernTitel)) return;

        const Satz alt(*gespeichert);
        if (!(kopie->Schluessel.Untergruppe == alt.Schluessel.Untergruppe))
            kopie->Schluessel.Nummer = NummerHinterLetztem(kopie->Schluessel, gespeichert);
        *gespeichert = *kopie;
        NeuEinordnen(gespeichert);
        const int code = B.AktSchluessel.Datenbank;
        if (bibliothek_intern::QuelleSpeichern(B.Bibliothek, code) != DateiGeschrieben) {
            *gespeichert = alt;
            NeuEinordnen(gespeichert);
            G.BefehlsMeldung(Text(t.AenderungenNichtGespeichert), t.SpeichernTitel, MB_OK | MB_ICONEXCLAMATION);
            G.NeuFuellen();
            return;
        }
        B.AktSchluessel.Untergruppe = gespeichert->Schluessel.Untergruppe;
        B.AktSchluessel.Nummer = gespeichert->Schluessel.Nummer;
        G.NeuFuellen();
    }

    void Loeschen()
    {
        const TBefehlsTexte& t = P::Texte;
        if (B.Auswahl.empty()) {
            G.BefehlsMeldung(Text(t.KeinSatz), t.LoeschenTitel, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        if (G.BefehlsMeldung(TextMitZahl(t.LoeschenFrage, static_cast<int>(B.Auswahl.size())), t.LoeschenTitel,
                             MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
            return;
        G.FensterDerSaetzeSchliessen(B.Auswahl);
        TISListImp<Satz> weg(false);
        for (Satz* s : B.Auswahl) weg.AddNachGleichen(s);
        if (B.Bibliothek.Loeschen(weg, G.GezeigteBibliothek()) != DateiGeschrieben) {
            G.BefehlsMeldung(Text(t.NichtGeloescht), t.LoeschenTitel, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        B.AuswahlAktualisieren(); // drops the deleted records
        G.NeuFuellen();
    }

    // The new name goes into the record and its place in the name index; a failed save
    // puts the old name back (memory and file agree) and says so.
    void Umbenennen()
    {
        const TBefehlsTexte& t = P::Texte;
        if (!B.GenauEiner() || B.AktSchluessel.Datenbank < 0) {
            G.BefehlsMeldung(Text(t.GenauEinenUmbenennen), t.UmbenennenTitel, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        Satz* satz = B.Auswahl.front();
        const std::string alt(satz->Name, strnlen(satz->Name, sizeof satz->Name));
        std::string name = alt;
        if (!G.NameEingeben(name, t.UmbenennenTitel)) return;
        NameSetzen(*satz, name);
        NeuEinordnen(satz);
        if (bibliothek_intern::QuelleSpeichern(B.Bibliothek, satz->Schluessel.Datenbank) != DateiGeschrieben) {
            NameSetzen(*satz, alt);
            NeuEinordnen(satz);
            G.BefehlsMeldung(Text(t.NameNichtGespeichert), t.UmbenennenTitel, MB_OK | MB_ICONEXCLAMATION);
        }
        G.NeuFuellen();
    }

private:
    static void NameSetzen(Satz& s, const std::string& name)
    {
        std::memset(s.Name, 0, sizeof s.Name);
        std::memcpy(s.Name, name.data(), std::min(name.size(), sizeof s.Name - 1));
    }

    static std::string TextMitZahl(UINT id, int zahl) { return TextMit(id, std::to_string(zahl)); }

    // 1 + the highest number among the other records of the key's library, group and
    // sub-group; 0 when it has none.
    int16_t NummerHinterLetztem(const Schluessel& k, const Satz* ohne) const
    {
        int hoechste = -1;
        for (const Satz* e : B.Bibliothek.Liste) {
            if (e == ohne) continue;
            const auto& s = e->Schluessel;
            if (s.Datenbank == k.Datenbank && s.Gruppe == k.Gruppe && s.Untergruppe == k.Untergruppe)
                hoechste = std::max<int>(hoechste, s.Nummer);
        }
        return static_cast<int16_t>(hoechste + 1);
    }

    // The record's place in the key order and in the name index after its key or name changed.
    void NeuEinordnen(Satz* satz)
    {
        auto& bib = B.Bibliothek;
        bib.Liste.DetachPointer(satz);
        bib.Liste.Add(satz);
        bib.Index.Flush();
        for (Satz* e : bib.Liste) bib.Index.Add(typename std::remove_reference_t<decltype(bib.Index[0])>(e));
    }

    TBibliotheksBrowser<P>& B;
    TBefehlsGastgeber<Satz>& G;
};

