/*
 * Gives the diagram tests small component types and readers for what a TRecordingDC kept.
 * Bauteiltyp builds the layers and lets SdSummen store their sums; the readers filter the records
 * by kind and keep the drawing order. The sums are stored values, so a test that changes a layer's
 * s_d has to call SdSummen again.
 */
#include "DiagrammTestApp.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

TApplication& DiagrammTestApp()
{
    // Made on the first call and shared by all later callers; nothing here deletes it.
    static TApplication* app = new TApplication("Diagrammtest", "envelo");
    return *app;
}

std::string BildDatei(const std::string& name) { return (std::filesystem::current_path() / name).string(); }

std::unique_ptr<TRBauteil> Bauteiltyp(const std::vector<double>& dicken, double sd)
{
    auto typ = std::make_unique<TRBauteil>();
    typ->Nummer = 3;
    // The literal is split because a hex escape takes in every hex digit after it, and the e of
    // "enwand" is one.
    std::strncpy(typ->Name,
                 "Au\xDF"
                 "enwand",
                 sizeof typ->Name - 1);
    auto* eb = new TEinfachBauteil;
    eb->Nummer = 0;
    int16_t nummer = 1;
    for (double d : dicken) {
        TBaustoff b;
        b.Schluessel.Datenbank = 1;
        b.Schluessel.Gruppe = 1;
        b.Schluessel.Nummer = nummer++;
        b.Dicke = d;
        b.Lambda = 0.5;
        // Passes the index of the last layer so far, -1 for an empty section, so the layers keep
        // the order of `dicken`.
        eb->SchichtHinzufuegen(static_cast<short>(eb->AnzahlSchichten() - 1), &b);
    }
    for (TSchicht& s : eb->Schichten) s.SdSchicht = sd;
    SdSummen(*eb);
    typ->Bereiche.Add(eb);
    return typ;
}

TEinfachBauteil& Bereich0(TRBauteil& typ) { return *typ.Bereich(0); }

void SdSummen(TEinfachBauteil& eb)
{
    double summe = 0; // [m]
    // Adds from the outermost layer inwards. Three layers of 0.5 get 1.5, 1.0 and 0.5, and the
    // total is 1.5. Testing before the decrement keeps the unsigned index valid, also with no
    // layers.
    for (unsigned i = eb.Schichten.GetItemsInContainer(); i-- > 0;) {
        summe += eb.Schichten[i].SdSchicht;
        eb.Schichten[i].SdAussen = summe;
    }
    eb.Aussenoberflaeche.SdAussen = 0;
    eb.SdGesamt = summe;
}

std::vector<gdi::TTextRun> Texte(const TRecordingDC& dc)
{
    std::vector<gdi::TTextRun> t;
    for (const gdi::TRecord& r : dc.Records())
        if (r.Prim.Kind == gdi::TKind::Text) t.push_back(r.Prim.Text);
    return t;
}

std::vector<std::string> Textinhalte(const TRecordingDC& dc)
{
    std::vector<std::string> t;
    for (const gdi::TTextRun& r : Texte(dc)) t.push_back(r.Raw);
    return t;
}

bool HatText(const TRecordingDC& dc, const std::string& text) { return Text(dc, text) != nullptr; }

// Returns the first text equal to `text` as a whole, blanks included. The pointer leads into the
// device's records, so it must not outlive them.
const gdi::TTextRun* Text(const TRecordingDC& dc, const std::string& text)
{
    for (const gdi::TRecord& r : dc.Records())
        if (r.Prim.Kind == gdi::TKind::Text && r.Prim.Text.Raw == text) return &r.Prim.Text;
    return nullptr;
}

std::vector<gdi::TRecord> Linien(const TRecordingDC& dc)
{
    std::vector<gdi::TRecord> l;
    for (const gdi::TRecord& r : dc.Records())
        if (r.Prim.Kind == gdi::TKind::LineTo) l.push_back(r);
    return l;
}
