#pragma once
// TRFensterVersion7, TPFensterVersion7, TFassadeVersion7: the window types, placed windows
// and facades as project files and window libraries of "7.00" store them. The placed
// window has the layout of "6.00" (TPFenster181, TFensterVersion6.h).
//
// Fields that no operation here interprets carry their image offset in their name. The
// pointer slots of the images are gaps: the lists and the type references live outside.

#include "upgrader/versions-600-en500/records/TFensterVersion6.h"

#include <cstdint>
#include <cstdio>

// A window type, 397 bytes; also the record of a window library of "7.00".
class TRFensterVersion7
{
public:
    TFensterSchluessel Schluessel;
    char Name[30];
    char Bezeichnung[30];
    int16_t Nummer;                // project number; -1: identified by its key
    TTypNummerListe PFensterListe; // placements (kind 11, number of each placed window)
    double Wert78;
    double Wert86; // turned into the joint permeability class of EN_1.00
    int16_t Wert94[4];
    double Wert102;
    double Wert110[2];
    int16_t Wert126;
    double Wert128;
    int16_t Wert136;
    char Herstellerzeilen[5][45];
    int16_t Wert363[5];
    int32_t Wert373;
    double Wert377;
    TTextListe Beschreibung; // comment lines
    double Wert389;

    TRFensterVersion7();
    TRFensterVersion7(const TRFensterVersion7& o);
    TRFensterVersion7& operator=(const TRFensterVersion7& o);
    ~TRFensterVersion7() = default;

    // By the project numbers, or by the keys when the left one has no number; numbered
    // types stand before library records, so that the order is strict.
    bool operator==(const TRFensterVersion7& o) const;
    bool operator<(const TRFensterVersion7& o) const;

    // Counts of comment lines and placements, the image, the lines and the placements:
    // Gelesen, or Abgeschnitten (also at the end of the file: a library finds its end by
    // looking one byte ahead), anything cut off or counted beyond what the file holds.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // The window type of that key in a window library file of "7.00" or EN_1.00 (sources 0
    // to 3): Gefunden, NichtGefunden (also no such file, or a key of another source),
    // DateiUnlesbar (the file exists but is no window library of that source and versions).
    [[nodiscard]] TSuchergebnis Oeffnen(TFensterSchluessel key, const char* path);

    static const image::Layout<TRFensterVersion7, 397>& ImageLayout();
};

using TPFensterVersion7 = TPFenster181<TRFensterVersion7>;

// A facade, 479 bytes.
class TFassadeVersion7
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
    int16_t Wert220;
    uint8_t Wert222;
    int16_t Wert223;
    double Wert225;
    double Wert233[6];
    int16_t Wert281;
    double Wert283[6];
    double Wert331;
    double Wert339[16];
    double Wert467;
    int32_t Wert475;

    TFassadeVersion7();
    TFassadeVersion7(const TFassadeVersion7& o);
    TFassadeVersion7& operator=(const TFassadeVersion7& o);
    ~TFassadeVersion7() = default;

    bool operator==(const TFassadeVersion7& o) const { return Nummer == o.Nummer; }
    bool operator<(const TFassadeVersion7& o) const { return Nummer < o.Nummer; }

    // Counts of placements and comment lines, the image, the placements and the lines:
    // Gelesen, or Abgeschnitten when anything is cut off.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);

    static const image::Layout<TFassadeVersion7, 479>& ImageLayout();
};

// List predicates: the number of the window type (at 72) or of the placed window (at 6)
// equals the i16 the key points to.
bool RFensterListCondFunc1Version7(const TRFensterVersion7& fenster, void* key);
bool PFensterListCondFunc1Version7(const TPFensterVersion7& fenster, void* key);

namespace upgrade::detail {
// The readers that the window types and facades of "6.00" and "7.00" share.
template <class RF> image::Lesestatus FensterTypLesen67(RF& r, FILE* file);
template <class F> image::Lesestatus FassadeLesen67(F& r, FILE* file);
} // namespace upgrade::detail
