#include "bauteil/Bauteilanzeige.h"

#include "records/TEinfachBauteil.h"
#include "records/TSchicht.h"

#include <cstdio>

namespace bauteilanzeige {

std::string Format(const char* format, double wert)
{
    char text[64];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

std::string Gestuft(double wert)
{
    const int stellen = wert >= 100 ? 0 : wert >= 10 ? 1 : 2;
    char text[64];
    std::snprintf(text, sizeof text, "%1.*lf", stellen, wert);
    return text;
}

double SchichtR(const TSchicht& s)
{
    if (s.LambdaUnbekannt) return 0;
    const double lambda = s.Lambda <= 0.000001 ? 0.000001 : s.Lambda;
    return 0.001 * s.Dicke / lambda;
}

double Korrektursumme(const TEinfachBauteil& b, bool umkehrdach)
{
    double summe = 0;
    if (b.LuftspaltKorrektur) summe += b.DeltaUg;
    if (b.BefestigungKorrektur) summe += b.DeltaUf;
    if (b.Befestigung2003Korrektur) summe += b.DeltaUf2003;
    if (b.UmkehrdachKorrektur) summe += b.DeltaUr;
    if (b.ZusatzKorrektur) summe += b.DeltaUZusatz;
    if (umkehrdach) summe += b.DeltaUUmkehrdach;
    if (b.DeltaUBelueftet > 0.005) summe += b.DeltaUBelueftet;
    if (b.DeltaUBelueftet2008 != 0) summe += b.DeltaUBelueftet2008;
    return summe;
}

} // namespace bauteilanzeige
