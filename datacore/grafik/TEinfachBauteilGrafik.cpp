// The life of a section's cross-section drawing object: each section owns exactly one,
// copies get a copy of it, and reading a section keeps the reader's own.

#include "records/TEinfachBauteil.h"

#include "grafik/TBauteilGrafik.h"
#include "model/TRBauteil.h"

void TEinfachBauteil::GrafikAnlegen() { Grafik = new TBauteilGrafik(); }

void TEinfachBauteil::GrafikKopieren(const TEinfachBauteil& o)
{
    Grafik = o.Grafik ? new TBauteilGrafik(*o.Grafik) : new TBauteilGrafik();
}

void TEinfachBauteil::GrafikFreigeben()
{
    delete Grafik;
    Grafik = nullptr;
}

void TEinfachBauteil::SetBauteilGrafikNeu(const TRBauteil& bauteil)
{
    if (!Grafik)
        GrafikAnlegen();
    Grafik->Close();
    Grafik->SetBauteilKlimaDaten(bauteil);
    Grafik->Init(this);
}
