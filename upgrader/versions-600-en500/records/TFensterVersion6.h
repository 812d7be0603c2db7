#pragma once
// TRFensterVersion6, TPFensterVersion6, TFassadeVersion6: the window types, placed windows
// and facades as project files and window libraries of "6.00" store them. The placed
// window of "7.00" has the same layout (TPFenster181 over the window type of its version).
//
// Fields that no operation here interprets carry their image offset in their name. The
// pointer slots of the images are gaps: the lists and the type references live outside.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TDimVolumen.h"
#include "model/TFensterSchluessel.h"
#include "model/TTypNummer.h"
#include "records/TSchluessel.h"
#include "records/TTextString.h"

#include <cstdint>
#include <cstdio>

// A window type, 381 bytes; also the record of a window library of "6.00".
class TRFensterVersion6
{
public:
    TFensterSchluessel Schluessel;
    char Name[30];
    char Bezeichnung[30];
    int16_t Nummer;                // project number; -1: identified by its key
    TTypNummerListe PFensterListe; // placements (kind 10, number of each placed window)
    double Wert78;
    double Wert86;
    int16_t Wert94[4];
    double Wert102;
    double Wert110[2];
    int16_t Wert126;
    double Wert128;
    int16_t Wert136;
    char Herstellerzeilen[5][45];
    int16_t Wert363[3];
    TTextListe Beschreibung; // comment lines
    double Wert373;

    TRFensterVersion6();
    TRFensterVersion6(const TRFensterVersion6& o);
    TRFensterVersion6& operator=(const TRFensterVersion6& o);
    ~TRFensterVersion6() = default;

    // By the project numbers, or by the keys when the left one has no number; numbered
    // types stand before library records, so that the order is strict.
    bool operator==(const TRFensterVersion6& o) const;
    bool operator<(const TRFensterVersion6& o) const;

    // Counts of comment lines and placements, the image, the lines and the placements:
    // Gelesen, or Abgeschnitten (also at the end of the file: a library finds its end by
    // looking one byte ahead), anything cut off or counted beyond what the file holds.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // The window type of that key in a window library file of "4.00" to "6.00" (sources 0
    // to 2): Gefunden, NichtGefunden (also no such file, or a key of another source),
    // DateiUnlesbar (the file exists but is no window library of that source and versions).
    [[nodiscard]] TSuchergebnis Oeffnen(TFensterSchluessel key, const char* path);

    static const image::Layout<TRFensterVersion6, 381>& ImageLayout();
};

// A placed window of "6.00" or "7.00", 181 bytes, over the window type of its version.
template <class RF> class TPFenster181
{
public:
    RF* RFenster;           // its window type, not owned; linked by number after reading
    int16_t RFensterNummer; // project number of its window type
    int16_t Nummer;         // number of the placed window; -1 none
    int32_t Wert8;
    char Name[30];
    char Kurztext[11];
    int32_t Wert53;
    int16_t Wert57;
    int16_t Wert59[2];
    TISListImp<TDimVolumen> DimListe; // dimension entries
    TTypNummerListe PlatzierungListe; // what is placed in it
    double Flaechen[3];
    double Wert95[2];
    int16_t Orientierung; // orientation code
    double Neigung;       // tilt [°]
    double Wert121;
    int16_t Fassade; // facade number; -1 none
    int16_t Wert131;
    int16_t Wirt[2]; // host placement: kind and number; -1 none
    int16_t Wert137;
    int16_t Wert139;
    double Wert141[4];
    double Wert173;

    TPFenster181();
    // Shares the source's window-type reference.
    TPFenster181(const TPFenster181& o);
    TPFenster181& operator=(const TPFenster181& o);
    ~TPFenster181() = default;

    // By the numbers, or by the keys of the two window types when the left one has no
    // number (a window without type counts with the empty key).
    bool operator==(const TPFenster181& o) const;
    bool operator<(const TPFenster181& o) const;

    // Counts, image, dimension entries and placements (kinds as stored): Gelesen, Ende (the
    // file ends before the record) or Abgeschnitten. The window-type reference is cleared.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TPFenster181, 181>& ImageLayout();
};

using TPFensterVersion6 = TPFenster181<TRFensterVersion6>;

// A facade, 220 bytes.
class TFassadeVersion6
{
public:
    int16_t Nummer;
    char Name[30];
    TTypNummerListe PlatzierungListe; // its placements
    TTextListe Beschreibung;          // comment lines
    int16_t Art;                      // facade kind code
    int16_t Wert42;
    double Wert44[6];
    double Wert92[2];
    double Wert108;
    int16_t Orientierung; // orientation code
    double Wert118[2];
    double Wert134[5];
    double Wert174[2];
    double Wert190;
    double Neigung; // tilt [°]
    int16_t Wert206[3];
    int16_t Wert212[4];

    TFassadeVersion6();
    TFassadeVersion6(const TFassadeVersion6& o);
    TFassadeVersion6& operator=(const TFassadeVersion6& o);
    ~TFassadeVersion6() = default;

    bool operator==(const TFassadeVersion6& o) const { return Nummer == o.Nummer; }
    bool operator<(const TFassadeVersion6& o) const { return Nummer < o.Nummer; }

    // Counts of placements and comment lines, the image, the placements and the lines:
    // Gelesen, or Abgeschnitten when anything is cut off.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TFassadeVersion6, 220>& ImageLayout();
};

// List predicates: the number of the window type (at 72), of the placed window (at 6) or
// of the facade (at 0) equals the i16 the key points to.
bool RFensterVersion6ListCondFunc1(const TRFensterVersion6& fenster, void* key);
bool PFensterVersion6ListCondFunc1(const TPFensterVersion6& fenster, void* key);
bool Fassade6ListCondFunc1(const TFassadeVersion6& fassade, void* key);
