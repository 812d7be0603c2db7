#pragma once
// TBefehlsTexte: the string ids of one library's command messages and captions.

#include "win/WinTypes.h"

// The texts of one library's commands (string ids).
struct TBefehlsTexte {
    UINT EinfuegenTitel, GenauEinenEinfuegen, NichtEingefuegt;
    UINT KopierenTitel, GenauEinenKopieren, KeinSatz, SpeichernTitel, NichtGespeichert, InAnwenderGespeichert;
    UINT AendernTitel, GenauEinenAendern, DateiFehlerTitel, NichtGefunden, AenderungenNichtGespeichert;
    UINT LoeschenTitel, LoeschenFrage, NichtGeloescht;
    // Rename (libraries without it leave them 0).
    UINT UmbenennenTitel = 0, GenauEinenUmbenennen = 0, NameNichtGespeichert = 0;
};

