#pragma once
// The wizards the editors call. Each runs modally over a record the caller owns, with the
// program's help file and the calling dialog's window handle as owner, and writes into the
// record only when the user confirms; a cancelled wizard leaves the record as it was.

#include "guidesteps/Assistentendaten.h"

struct TProjekteinstellungenDaten;

// Project settings of the variant. `a`, `b`: the caller passes 0 and 1; `a_N` the usable
// floor area [m2]; `waermebrueckenSeite` 1 opens the wizard on its thermal-bridge settings.
// true (1) when confirmed.
bool StartPJWizard(TProjekteinstellungenDaten* daten, char* hilfe, int a, int b, double a_N, void* owner,
                   int waermebrueckenSeite);
// The plant wizard: true when the user chose a plant, whose number is then in the record.
bool StartAnlagen(TAnlageWizardDaten* daten, char* hilfe, void* owner);
// The facade wizard; `flag` 1: the variant replaces or installs outer components of an
// existing building, so the replacement switches of a curtain wall apply. 1 when confirmed.
unsigned char StartWizard(THuellflaechenDaten* daten, char* hilfe, int flag, void* owner);
// The work-step guide: true with the choice in the record.
bool StartBauteilNeu(TBauteilNeuDaten* daten, char* hilfe, void* owner);
// The flat-rate U-value tables of existing buildings: the institute's table (1) and the
// table after the rules for data surveys (2). Create prepares the table, Show runs it (mode
// 1: the user chooses entries into the record, true when confirmed; mode 0: for reference,
// the record may be null), Delete releases it.
void CreateBTPauschal(char* hilfe, void* owner);
bool ShowBTPauschal(int mode, TPauschalDaten* daten);
void DeleteBTPauschal();
void CreateBTPauschal2(char* hilfe, void* owner);
bool ShowBTPauschal2(int mode, TPauschalDaten* daten);
void DeleteBTPauschal2();
// The structural-measure wizard of a component; `code` the component group (0 walls, 1
// pitched roofs, ceilings to the roof space and walls against it, 2 flat roofs, 3 ceilings
// and walls against unheated rooms or the ground, 4 windows, 5 external doors). true when
// confirmed.
bool StartBauteilAenderung(TBauteilAnforderungDaten* daten, int code, char* hilfe, void* owner);
// The U-value corrections of a section: 1 when confirmed, 0 when cancelled.
int StartKorrekturenU(TKorrekturDaten* daten, char* hilfe, void* owner);
// The funding bank's CO2 comparison: the two variants and their heating systems. true when
// confirmed; the variant names are not written back.
bool StartKfWCO2(TKfWCO2Daten* daten, char* hilfe, void* owner);
// The summer heat protection wizards: a room and a window of DIN 4108-2:2001-03 (StartRaum,
// StartFenster) and of the newer procedure (StartRaumA1, StartFensterA1). true when confirmed.
bool StartRaum(TRaumWizardDaten* daten, char* hilfe, void* owner);
bool StartRaumA1(TRaumA1WizardDaten* daten, char* hilfe, void* owner);
bool StartFenster(TFensterWizardDaten* daten, char* hilfe, void* owner);
bool StartFensterA1(TFensterA1WizardDaten* daten, char* hilfe, void* owner);
// The shading of a placed window: its sun protection and the factors of horizon, overhang and
// side fins. true when confirmed.
bool StartVerschattungWizard(TVerschattungDaten* daten, char* hilfe, void* owner);
// The corrections of a window type's U_w: 1 when confirmed, 0 when cancelled.
int StartKorrekturenUw(TKorrekturUwDaten* daten, char* hilfe, void* owner);
// The energy carriers: the project's values (mode 0 in the record) or the library's (mode
// 1), each carrier's unit, energy content and price; the library's values can be taken into
// the project's. true when confirmed, with both parts of the record as the user left them.
bool StartEnergietraeger(TEnergietraegerDaten* daten, char* hilfe, void* owner);
// The certificate data of a variant: heating, hot water and renewables, the attachments, the
// minimum air change, the KfW proof and the individual proofs, exceptions and exemptions.
// true when confirmed; `Geaendert` of the record is then set when anything differs.
bool StartEBAusweis(TEBAusweisDaten* daten, char* hilfe, void* owner);
