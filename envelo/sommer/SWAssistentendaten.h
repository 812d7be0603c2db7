#pragma once
// The records of the summer wizards filled from a room or window of the proof, and the
// confirmed record taken back. The room's sun-protection state is a flag and a code; the
// wizards show it as a three-way choice and a yes/no answer (TSWRaum's conversions).

struct TFensterA1WizardDaten;
struct TFensterWizardDaten;
struct TRaumA1WizardDaten;
struct TRaumWizardDaten;
class TSWFenster;
class TSWRaum;

namespace sommer {

void RaumDatenFuellen(const TSWRaum& raum, TRaumWizardDaten& d);
void RaumDatenFuellen(const TSWRaum& raum, bool entwurfA1, TRaumA1WizardDaten& d);
void RaumDatenUebernehmen(const TRaumWizardDaten& d, TSWRaum& raum);
void RaumDatenUebernehmen(const TRaumA1WizardDaten& d, TSWRaum& raum);

// A new window: the defaults ("Fenster", g 0.6, tilt 90, glazed share 0.8, text 7593, F_C 1).
void FensterVorgaben(TFensterWizardDaten& d);
void FensterVorgaben(bool entwurfA1, TFensterA1WizardDaten& d);
void FensterDatenFuellen(const TSWFenster& fenster, TFensterWizardDaten& d);
void FensterDatenFuellen(const TSWFenster& fenster, bool entwurfA1, TFensterA1WizardDaten& d);
// Every field but the A1 switch; number, kind and room of the window stay.
void FensterDatenUebernehmen(const TFensterWizardDaten& d, TSWFenster& fenster);
void FensterDatenUebernehmen(const TFensterA1WizardDaten& d, TSWFenster& fenster);

} // namespace sommer
