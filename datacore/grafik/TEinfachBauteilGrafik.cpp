// The life of a section's cross-section drawing object: each section owns exactly one,
// copies get a copy of it, and reading a section keeps the reader's own.

#include "physics/TEinfachBauteil.h"

#include "grafik/TBauteilGrafik.h"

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

void TEinfachBauteil::SetBauteilGrafikNeu(const TKlima& klima)
{
    if (!Grafik)
        GrafikAnlegen();
    Grafik->Close();
    Grafik->SetBauteilKlimaDaten(klima);
    Grafik->Init(this);
}
