#pragma once
// The machinery of the record libraries (materials, window types, glazings, frames,
// component types): one list of every record of every source in key order, a name
// index over it, one file and one running-number counter per source, and the read
// lock on the user file. The library classes only name their record, their index
// pointer and their member table (TBibliotheksart).
//
// R needs: a default constructor, `Schluessel` (Datenbank, Gruppe, Untergruppe,
// Nummer, LfdNummer), `Name`, operator== and operator<, `image::Lesestatus Oeffnen(FILE*)`
// and `Speichern(FILE*)` (bool, or nothing for "not reported").
//
// A source whose file exists but was not read in full (cut off, foreign, unreadable)
// or held a record of another source (taken into this one) is marked damaged: its next
// save first keeps the old file beside it and tells the user, so a shortened or changed
// list never silently replaces a file.

#include "core/ByteImage.h"
#include "core/Container.h"
#include "core/DateiHandle.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"
#include "core/RecordIO.h"
#include "model/TBibliotheksart.h"
#include "records/TDateiKopf.h"
#include "model/TDateiSperre.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

template <class R, class Z> class TDatensatzDatei {
public:
    static constexpr int AnzahlQuellen = 4;

    // The members are public: the file upgrade fills names, counters and lists itself.
    R* Arbeitsdatensatz;              // a default record of the library's kind
    TISListImp<R> Liste;              // owns every record of every source, key order
    TSListImp<Z> Index;               // one entry per record of Liste, name order
    char Dateinamen[AnzahlQuellen][260]; // folder + file name per source; empty for a source the library lacks
    int32_t LetzteNummer[AnzahlQuellen]; // last running number given per source; -1 until read
    TDateiSperre Sperre;              // read lock on the user file
    bool Beschaedigt[AnzahlQuellen];  // the source's file exists but was not read in full

    TDatensatzDatei(const TBibliotheksart& art, const char* programmordner, const char* datenordner)
        : Arbeitsdatensatz(new R()), Liste(true), art_(art)
    {
        for (int q = 0; q < AnzahlQuellen; ++q) {
            Dateinamen[q][0] = '\0';
            LetzteNummer[q] = -1;
            Beschaedigt[q] = false;
            if (!art.HatQuelle(q)) continue;
            std::string pfad = art.Quellen[q].ImDatenordner ? (datenordner ? datenordner : "")
                                                            : (programmordner ? programmordner : "");
            if (!pfad.empty() && pfad.back() != '/') pfad += '/';
            pfad += art.Quellen[q].Dateiname;
            // A path too long for the field is left empty rather than cut to another file's name.
            if (pfad.size() < sizeof Dateinamen[q]) image::SetField(Dateinamen[q], pfad);
        }
    }
    TDatensatzDatei(const TDatensatzDatei&) = delete;
    TDatensatzDatei& operator=(const TDatensatzDatei&) = delete;

    ~TDatensatzDatei()
    {
        Sperre.Freigeben();
        delete Arbeitsdatensatz;
        Index.Flush();
        Liste.Flush(Delete);
    }

    bool HatQuelle(int q) const { return art_.HatQuelle(q) && Dateinamen[q][0]; }

    // Reads the source's file into the lists (which the caller empties first): DateiGelesen,
    // also when the file does not exist (or held records of another source, now of this
    // one, the source marked damaged); DateiNichtGelesen: not readable, a foreign header or
    // a file cut off inside a record (the records before the cut are kept); 2 to 22 the
    // code of an older version (TBibliotheksart::Versionscode), nothing read.
    [[nodiscard]] TDateiErgebnis Oeffnen(int q)
    {
        if (q < 0 || q >= AnzahlQuellen) return DateiNichtGelesen;
        LetzteNummer[q] = -1;
        Beschaedigt[q] = false;
        if (!HatQuelle(q)) return DateiGelesen;
        const char* pfad = Dateinamen[q];
        if (q == DatenbankAnwender) Sperre.Nehmen(pfad);
        TDateiHandle f(pfad, "rb");
        if (!f) {
            if (GetFileAttributes(pfad) == INVALID_FILE_ATTRIBUTES) return DateiGelesen;
            Beschaedigt[q] = true;
            return DateiNichtGelesen;
        }
        TDateiKopf kopf;
        const TDateiKopf::Pruefung k = kopf.Lesen(f, art_.Quellen[q].Dateityp, art_.Versionsmenge);
        if (k != TDateiKopf::Angenommen) {
            if (q == DatenbankAnwender && art_.SperreFreiBeiAbgelehntemKopf) Sperre.Freigeben();
            const TDateiErgebnis code =
                k == TDateiKopf::AndereVersion ? art_.Versionscode(kopf.Versionstext) : DateiNichtGelesen;
            // An older file goes to the upgrade, which writes it anew; any other stays protected.
            if (code == DateiNichtGelesen) Beschaedigt[q] = true;
            return code;
        }
        uint8_t zaehler[4];
        if (image::LeseBlock(f, zaehler, 4) != image::Lesestatus::Gelesen) {
            Beschaedigt[q] = true;
            return DateiNichtGelesen;
        }
        LetzteNummer[q] = image::GetI32(zaehler, 0);
        std::vector<R*> gelesen;
        TDateiErgebnis ergebnis = DateiGelesen;
        for (;;) {
            R* r = new R();
            const image::Lesestatus e = r->Oeffnen(f);
            if (e == image::Lesestatus::Gelesen) {
                // A record of another source would be left out of this file's next save:
                // it is taken into this source, and the file counts as damaged, so that the
                // save keeps the old file first and tells the user.
                if (r->Schluessel.Datenbank != q) {
                    r->Schluessel.Datenbank = static_cast<int16_t>(q);
                    Beschaedigt[q] = true;
                }
                gelesen.push_back(r);
                continue;
            }
            delete r;
            if (e == image::Lesestatus::Abgeschnitten) {
                Beschaedigt[q] = true;
                ergebnis = DateiNichtGelesen;
            }
            break;
        }
        // The list puts a new record in front of those of its key: added from the last,
        // records of equal keys keep their file order, so a save gives the file back. The
        // name index takes them in one sort, in the order those additions one by one give.
        std::vector<Z> namen;
        namen.reserve(gelesen.size());
        for (auto it = gelesen.rbegin(); it != gelesen.rend(); ++it) {
            Liste.Add(*it);
            namen.emplace_back(*it);
        }
        Index.Alle(std::move(namen));
        return ergebnis;
    }

    // Writes the source's file from Liste: DateiGeschrieben, or DateiNichtGeschrieben (the
    // old file stays).
    [[nodiscard]] TSpeicherergebnis Speichern(int q) { return SpeichernQuelle(q, true); }

    // Takes a new record into the library of its source, numbers it and saves the
    // source's file: DateiGeschrieben (the library owns the record), or
    // DateiNichtGeschrieben, everything undone (the caller keeps the record).
    [[nodiscard]] TSpeicherergebnis Einfuegen(R* r) { return EinfuegenSatz(r, true); }

    // Removes the given records (the first equal one each) from the library and
    // rewrites the file of source q: DateiGeschrieben, or DateiNichtGeschrieben (the file
    // could not be written, nothing removed). The library's own records among them are deleted.
    [[nodiscard]] TSpeicherergebnis Loeschen(const TISListImp<R>& saetze, int q)
    {
        if (!HatQuelle(q)) return DateiNichtGeschrieben;
        std::vector<R*> rest(Liste.begin(), Liste.end());
        std::vector<R*> weg;
        for (R* p : saetze) {
            auto it = std::find_if(rest.begin(), rest.end(), [p](const R* e) { return *e == *p; });
            if (it == rest.end()) continue;
            weg.push_back(*it);
            rest.erase(it);
        }
        if (!Schreiben(q, true, &weg)) return DateiNichtGeschrieben;
        bool indexNeu = false;
        for (R* e : weg) {
            const Z z(e);
            const Z* erster = Index.Find(z);
            if (erster && erster->Zeiger == e) Index.Detach(z);
            else indexNeu = true; // another record of equal key comes first: rebuild below
            Liste.DetachPointer(e);
        }
        if (indexNeu) IndexAufbauen();
        // Deleted only now: an index entry left for the rebuild must never point to freed memory.
        for (R* e : weg) delete e;
        return DateiGeschrieben;
    }

protected:
    [[nodiscard]] TSpeicherergebnis SpeichernQuelle(int q, bool sperreFreigeben)
    {
        return Schreiben(q, sperreFreigeben, nullptr) ? DateiGeschrieben : DateiNichtGeschrieben;
    }

    [[nodiscard]] TSpeicherergebnis EinfuegenSatz(R* r, bool sperreFreigeben)
    {
        if (!r) return DateiNichtGeschrieben;
        const int q = r->Schluessel.Datenbank;
        const int32_t alteLfdNummer = r->Schluessel.LfdNummer;
        Verschieben(*r, +1);
        const bool zaehlen = art_.HatQuelle(q);
        if (zaehlen) r->Schluessel.LfdNummer = ++LetzteNummer[q];
        Liste.Add(r);
        if (SpeichernQuelle(q, sperreFreigeben) == DateiGeschrieben) {
            Index.Add(Z(r));
            return DateiGeschrieben;
        }
        Liste.DetachPointer(r);
        if (zaehlen) {
            --LetzteNummer[q];
            r->Schluessel.LfdNummer = alteLfdNummer;
        }
        Verschieben(*r, -1);
        return DateiNichtGeschrieben;
    }

    const TBibliotheksart& Art() const { return art_; }

private:
    // Moves the records of r's source, group and sub-group numbered from r's number on.
    void Verschieben(const R& r, int um)
    {
        for (R* e : Liste) {
            if (e == &r) continue;
            auto& k = e->Schluessel;
            if (k.Datenbank == r.Schluessel.Datenbank && k.Gruppe == r.Schluessel.Gruppe &&
                k.Untergruppe == r.Schluessel.Untergruppe && k.Nummer >= r.Schluessel.Nummer)
                k.Nummer = static_cast<int16_t>(k.Nummer + um);
        }
    }

    void IndexAufbauen()
    {
        Index.Flush();
        std::vector<Z> namen;
        namen.reserve(Liste.GetItemsInContainer());
        for (R* e : Liste) namen.emplace_back(e);
        Index.Alle(std::move(namen));
    }

    static bool SatzSchreiben(const R& r, FILE* f)
    {
        if constexpr (std::is_void_v<decltype(r.Speichern(f))>) {
            r.Speichern(f);
            return std::ferror(f) == 0;
        } else {
            return static_cast<bool>(r.Speichern(f));
        }
    }

    // Header, counter and every record of source q except those in `ohne`, written
    // atomically; a damaged source's old file is kept beside it first.
    [[nodiscard]] bool Schreiben(int q, bool sperreFreigeben, const std::vector<R*>* ohne)
    {
        if (!HatQuelle(q)) return false;
        const std::string pfad = Dateinamen[q];
        const bool anwender = q == DatenbankAnwender;
        const bool hatteSperre = anwender && sperreFreigeben && Sperre.Gehalten();
        if (anwender && sperreFreigeben) Sperre.Freigeben();
        std::string aufbewahrt;
        bool ohneKopie = false;
        int kopiefehler = 0;
        TDateiSperre::Fehler sperrfehler = TDateiSperre::Fehler::Keiner;
        int fehlernummer = 0;
        const bool ok = TDateiSperre::Schreiben(pfad, [&](FILE* f) {
            if (Beschaedigt[q] && !Aufbewahren(pfad, aufbewahrt, kopiefehler)) {
                ohneKopie = true;
                return false;
            }
            TDateiKopf kopf;
            kopf.Dateityp = art_.Quellen[q].Dateityp;
            if (kopf.Schreiben(f) != 1) return false;
            uint8_t zaehler[4];
            image::PutI32(zaehler, 0, LetzteNummer[q]);
            if (!image::SchreibeBlock(f, zaehler, 4)) return false;
            for (const R* e : Liste) {
                if (e->Schluessel.Datenbank != q) continue;
                if (ohne && std::find(ohne->begin(), ohne->end(), e) != ohne->end()) continue;
                if (!SatzSchreiben(*e, f)) return false;
            }
            return true;
        }, &sperrfehler, &fehlernummer);
        if (!ok) {
            // Without the lock back, another copy could save over changes this copy still holds.
            if (hatteSperre) Sperre.Nehmen(pfad);
            if (ohneKopie) NichtGespeichert(pfad, "die besch\xe4" "digte alte Datei konnte nicht als\n" + pfad +
                                                    ".defekt\naufbewahrt werden (" + Grund(kopiefehler) + ").");
            else if (sperrfehler == TDateiSperre::Fehler::Gesperrt)
                NichtGespeichert(pfad, "ein anderes Programm oder Fenster hat sie zum Lesen ge\xf6" "ffnet. Schlie\xdf" "en "
                                       "Sie es und speichern Sie erneut.");
            else if (sperrfehler == TDateiSperre::Fehler::Unpruefbar)
                NichtGespeichert(pfad, "sie l\xe4sst sich nicht zum Sperren \xf6" "ffnen (" + Grund(fehlernummer) + ").");
            return false;
        }
        if (Beschaedigt[q]) {
            Beschaedigt[q] = false;
            if (!aufbewahrt.empty()) Melden(pfad, aufbewahrt);
        }
        if (anwender && sperreFreigeben) Sperre.Nehmen(pfad);
        return true;
    }

    // Copies the damaged file to the first free "<file>.defekt", "<file>.defekt1", ...;
    // false with the error number (0: every name taken) when no copy was made.
    static bool Aufbewahren(const std::string& pfad, std::string& kopie, int& fehler)
    {
        fehler = 0;
        if (!FileExists(pfad)) return true;
        for (int i = 0; i < 100; ++i) {
            const std::string name = pfad + ".defekt" + (i ? std::to_string(i) : std::string());
            if (GetFileAttributes(name.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
            errno = 0;
            if (!CopyFile(pfad.c_str(), name.c_str(), TRUE)) {
                fehler = errno ? errno : EIO;
                return false;
            }
            kopie = name;
            return true;
        }
        return false;
    }

    // The reason of a failed copy or lock in the user's words (Windows-1252).
    static std::string Grund(int fehler)
    {
        switch (fehler) {
        case 0: return "alle Namen .defekt bis .defekt99 sind vergeben";
        case EACCES:
        case EPERM: return "keine Berechtigung";
        case ENOSPC:
        case EDQUOT: return "kein Platz auf dem Datentr\xe4" "ger";
        case EROFS: return "der Datentr\xe4" "ger ist schreibgesch\xfctzt";
        case EMFILE:
        case ENFILE: return "zu viele offene Dateien";
        default: return "Systemfehler " + std::to_string(fehler);
        }
    }

    static void NichtGespeichert(const std::string& pfad, const std::string& grund)
    {
        const std::string text = "Die Datei\n" + pfad + "\nwurde nicht gespeichert: " + grund;
        MessageBox(0, text.c_str(), "Datenbank", MB_OK | MB_ICONEXCLAMATION);
    }

    static void Melden(const std::string& pfad, const std::string& kopie)
    {
        const std::string text = "Die Datei\n" + pfad +
                                 "\nwar besch\xe4" "digt und wurde nicht unver\xe4" "ndert \xfc" "bernommen.\n"
                                 "Die alte Datei bleibt als\n" + kopie + "\nerhalten.";
        MessageBox(0, text.c_str(), "Datenbank", MB_OK | MB_ICONWARNING);
    }

    const TBibliotheksart& art_;
};
