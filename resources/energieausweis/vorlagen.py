#!/usr/bin/env python3
# Writes the page templates of the energy certificate (".tpl", docs/berichtsvorlagen.md)
# into this folder: the four certificate pages of residential and non-residential
# buildings, the notices for display, the modernisation recommendations and the two
# appendices, laid out after the model forms of the energy saving regulation of 2007
# (annexes 6 to 10). Run it again after a change; the .tpl files are kept in the sources.
# The scales' rows and the places of the photo and the signature are those the print run
# draws into (certdesk/energieausweis).
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import vorlagenseite  # noqa: E402

Q = "Energieausweis"
HELL = "#e8eef4"
BLAU = "#1f4e79"


class Seite(vorlagenseite.Seite):
    def __init__(self, kommentar):
        super().__init__(kommentar, Q, os.path.dirname(os.path.abspath(__file__)), stift=3)

    def kasten(self, name, x, y, beschriftung=None, breite=700, zeilen=1):
        # A tick box with the field of its mark and its label of `zeilen` lines to the right.
        self.rahmen(x, y, x + 40, y + 40, stift=2)
        self.feld(name, x, y - 2, x + 40, y + 40, groesse=10, fett=1, ausrichtung="mitte")
        if beschriftung:
            self.text(x + 55, y, x + 55 + breite, y + 45 + 35 * (zeilen - 1), beschriftung, groesse=8)


def kopf(s, titel, seite, nw, untertitel="gemäß den §§ 16 ff. Energieeinsparverordnung (EnEV)"):
    s.flaeche(100, 100, 2000, 330, HELL)
    s.text(130, 120, 1500, 210, "ENERGIEAUSWEIS", groesse=24, fett=1, farbe=BLAU)
    s.text(130, 205, 1500, 260, "für Nichtwohngebäude" if nw else "für Wohngebäude", groesse=14, fett=1, farbe=BLAU)
    s.text(130, 262, 1500, 310, untertitel, groesse=8)
    s.text(1550, 120, 1970, 170, seite, groesse=9, ausrichtung="rechts")
    s.feld("WarnungPlanungsvariante", 130, 335, 1970, 385, groesse=9, fett=1, farbe="#c00000", ausrichtung="mitte")
    s.text(130, 390, 1970, 470, titel, groesse=13, fett=1)
    s.linie(100, 470, 2000, 470, 4)


def fuss(s):
    s.linie(100, 2850, 2000, 2850, 1)
    s.feld("QVRCopyright", 100, 2860, 2000, 2900, groesse=7, farbe="#606060")


def zeile(s, y, beschriftung, feld, rechts=1480, hoehe=70):
    hoehe = ZEILENHOEHE.get("jetzt", hoehe)
    s.rahmen(100, y, 620, y + hoehe, stift=2, fuellung=HELL)
    s.text(115, y + 12, 610, y + hoehe, beschriftung, groesse=8, fett=1)
    s.rahmen(620, y, rechts, y + hoehe, stift=2)
    s.feld(feld, 635, y + 12, rechts - 10, y + hoehe, groesse=9)
    return y + hoehe


def aussteller(s, y, unterschrift_y):
    s.text(100, y, 1000, y + 45, "Aussteller", groesse=10, fett=1)
    for i in range(4):
        s.feld("Aussteller%d" % (i + 1), 100, y + 55 + i * 50, 1250, y + 100 + i * 50, groesse=9)
    s.text(100, unterschrift_y + 120, 400, unterschrift_y + 160, "Datum", groesse=8)
    s.feld("Datum", 400, unterschrift_y + 110, 900, unterschrift_y + 160, groesse=9)
    s.linie(1360, unterschrift_y + 145, 1910, unterschrift_y + 145, 2)
    s.text(1360, unterschrift_y + 150, 1910, unterschrift_y + 190, "Unterschrift des Ausstellers", groesse=7,
           ausrichtung="mitte")


# --- page 1 -----------------------------------------------------------------------------

def seite1(nw, eigentuemer):
    s = Seite("Energieausweis, Seite 1: Gesamtbewertung / Gebäudedaten")
    kopf(s, "Gültig bis:", "1", nw)
    s.feld("GueltigBis", 500, 390, 1100, 470, groesse=13, fett=1)
    s.text(100, 500, 1000, 550, "Gebäude", groesse=11, fett=1)
    y = 560
    if eigentuemer:
        y = zeile(s, y, "Eigentümer", "Eigentuemer")
    y = zeile(s, y, "Hauptnutzung / Gebäudekategorie" if nw else "Gebäudetyp", "Gebaeudetyp")
    y = zeile(s, y, "Adresse", "Adresse")
    y = zeile(s, y, "Gebäudeteil", "Gebaeudeteil")
    y = zeile(s, y, "Baujahr Gebäude", "BaujahrGebaeude")
    if nw:
        y = zeile(s, y, "Baujahr Wärmeerzeuger", "BaujahrWaermeerzeuger")
        y = zeile(s, y, "Baujahr Klimaanlage", "BaujahrKlimaanlage")
        y = zeile(s, y, "Nettogrundfläche", "A_N")
    else:
        y = zeile(s, y, "Baujahr Anlagentechnik", "BaujahrAnlagentechnik")
        y = zeile(s, y, "Anzahl Wohnungen", "AnzahlWohnungen")
        y = zeile(s, y, "Gebäudenutzfläche (A_N)", "A_N")
    s.rahmen(1500, 560, 1900, 1250, stift=2)
    s.text(1510, 880, 1890, 930, "Gebäudefoto (freiwillig)", groesse=7, ausrichtung="mitte", farbe="#808080")
    y = max(y + 30, 1270)
    s.text(100, y, 1900, y + 45, "Anlass der Ausstellung des Energieausweises", groesse=9, fett=1)
    y += 60
    anlaesse = (["Neubau", "Vermietung / Verkauf", "Modernisierung (Änderung / Erweiterung)",
                 "Aushang bei öffentlichen Gebäuden", "Sonstiges (freiwillig)"] if nw else
                ["Neubau", "Vermietung / Verkauf", "Modernisierung (Änderung / Erweiterung)", "Sonstiges (freiwillig)"])
    for i, t in enumerate(anlaesse):
        s.kasten("Anlass%d" % i, 120 + (i % 3) * 620, y + (i // 3) * 60, t, 540)
    y += 140
    s.text(100, y, 1900, y + 45, "Hinweise zu den Angaben über die energetische Qualität des Gebäudes", groesse=9,
           fett=1)
    s.text(100, y + 50, 1900, y + 200,
           "Die energetische Qualität eines Gebäudes kann durch die Berechnung des Energiebedarfs unter standardisierten "
           "Randbedingungen oder durch die Auswertung des Energieverbrauchs ermittelt werden. Als Bezugsfläche dient die "
           + ("Nettogrundfläche." if nw else "energetische Gebäudenutzfläche nach der EnEV, die sich in der Regel von "
              "den allgemeinen Wohnflächenangaben unterscheidet.")
           + " Die angegebenen Vergleichswerte sollen überschlägige Vergleiche ermöglichen.", groesse=8)
    y += 190
    s.kasten("HinweisQualität0", 120, y, "Der Energieausweis wurde auf der Grundlage von Berechnungen des "
             "Energiebedarfs erstellt. Die Ergebnisse sind auf Seite 2 dargestellt.", 1700)
    s.kasten("HinweisQualität1", 120, y + 70, "Der Energieausweis wurde auf der Grundlage von Auswertungen des "
             "Energieverbrauchs erstellt. Die Ergebnisse sind auf Seite 3 dargestellt.", 1700)
    s.text(120, y + 140, 900, y + 185, "Datenerhebung Bedarf/Verbrauch durch", groesse=8)
    s.kasten("HinweisQualität2", 900, y + 140, "Eigentümer", 300)
    s.kasten("HinweisQualität3", 1300, y + 140, "Aussteller", 300)
    s.kasten("HinweisQualität4", 120, y + 210, "Dem Energieausweis sind zusätzliche Informationen zur energetischen "
             "Qualität beigefügt (freiwillige Angabe).", 1700)
    y += 290
    s.text(100, y, 1900, y + 45, "Hinweise zur Verwendung des Energieausweises", groesse=9, fett=1)
    s.text(100, y + 50, 1900, y + 190,
           "Der Energieausweis dient lediglich der Information. Die Angaben im Energieausweis beziehen sich auf das "
           "gesamte " + ("Gebäude oder den oben bezeichneten Gebäudeteil." if nw else "Wohngebäude oder den oben "
           "bezeichneten Gebäudeteil.") + " Der Energieausweis ist lediglich dafür gedacht, einen überschlägigen "
           "Vergleich von Gebäuden zu ermöglichen.", groesse=8)
    aussteller(s, 2330, 2540)
    fuss(s)
    return s


# --- scales -----------------------------------------------------------------------------

ZEILENHOEHE = {}

FARBEN = ["#2e9e44", "#5cb23a", "#8cc43c", "#bcd43a", "#e4dc34", "#f4c02c", "#f09a28", "#e87024", "#dc4420",
          "#c82a1c"]


def verlauf(s, x, y, x2, y2):
    n = len(FARBEN)
    for i, f in enumerate(FARBEN):
        s.flaeche(x + (x2 - x) * i // n, y, x + (x2 - x) * (i + 1) // n, y2, f)
    s.rahmen(x, y, x2, y2, stift=2)


def skala_wohnen(s, t, titel, unten_text=None):
    # Value w sits at 385 + 2.9 w (the arrows' middle); 400 and more at the end.
    s.text(100, t - 160, 1900, t - 110, titel, groesse=10, fett=1)
    verlauf(s, 385, t + 10, 1705, t + 120)
    for w in range(0, 401, 50):
        x = 385 + int(w * 2.9)
        s.linie(x, t + 120, x, t + 140, 2)
        s.text(x - 60, t + 140, x + 60, t + 185, str(w), groesse=8, ausrichtung="mitte")
    s.text(1600, t + 140, 1760, t + 185, "> 400", groesse=8, ausrichtung="mitte")
    if unten_text:
        s.text(100, t + 300, 1000, t + 345, unten_text, groesse=8, fett=1)


def skala_vergleich(s, t, titel):
    # The comparison value sits 700 along, at 1055; the print run writes the numbering.
    s.text(100, t - 160, 1900, t - 110, titel, groesse=10, fett=1)
    verlauf(s, 355, t + 5, 1675, t + 65)


# --- page 2 -----------------------------------------------------------------------------

def seite2(nw):
    s = Seite("Energieausweis, Seite 2: Berechneter Energiebedarf des Gebäudes")
    kopf(s, "Berechneter Energiebedarf des Gebäudes", "2", nw)
    if not nw:
        s.text(1250, 480, 1700, 530, "CO2-Emissionen", groesse=8, ausrichtung="rechts")
        s.feld("CO2", 1710, 480, 1850, 530, groesse=9, fett=1, ausrichtung="rechts")
        s.text(1860, 480, 2000, 530, "kg/(m²a)", groesse=7)
        # Names the missing emission factors when the emission is not known.
        s.feld("EmissionHinweis", 1250, 532, 2000, 570, groesse=7, ausrichtung="rechts")
        s.text(100, 540, 1900, 590, "Energiebedarf", groesse=11, fett=1)
        skala_wohnen(s, 830, "Endenergiebedarf", "Primärenergiebedarf „Gesamtenergieeffizienz“")
        y = 1180
        s.text(100, y, 1900, y + 45, "Nachweis der Einhaltung des § 3 oder § 9 Abs. 1 EnEV", groesse=9, fett=1)
        s.text(100, y + 60, 700, y + 105, "Primärenergiebedarf", groesse=8, fett=1)
        s.text(100, y + 110, 500, y + 155, "Gebäude Ist-Wert", groesse=8)
        s.feld("qPIst", 500, y + 110, 700, y + 155, ausrichtung="rechts")
        s.feld("qPIstEinheit", 710, y + 110, 950, y + 155, groesse=7)
        s.text(100, y + 160, 500, y + 205, "EnEV-Anforderungswert", groesse=8)
        s.feld("qPAnforderung", 500, y + 160, 700, y + 205, ausrichtung="rechts")
        # The unit only beside a value: "keine Anf." takes none.
        s.feld("qPAnforderungEinheit", 710, y + 160, 950, y + 205, groesse=7)
        x = 1000
    else:
        s.text(100, 540, 1900, 590, "Primärenergiebedarf", groesse=11, fett=1)
        verlauf(s, 355, 700, 1675, 800)
        s.text(100, 820, 1900, 870, "Die Kennwerte des berechneten Bedarfs stehen in den Unterlagen der Berechnung.",
               groesse=8)
        y = 1180
        x = 100
    s.text(x, y + 60, x + 900, y + 105, "Energetische Qualität der Gebäudehülle", groesse=8, fett=1)
    s.text(x, y + 110, x + 450, y + 155, "Gebäude Ist-Wert H_T'", groesse=8)
    s.feld("HTIst", x + 450, y + 110, x + 650, y + 155, ausrichtung="rechts")
    s.feld("HTIstEinheit", x + 660, y + 110, x + 900, y + 155, groesse=7)
    s.text(x, y + 160, x + 450, y + 205, "EnEV-Anforderungswert H_T'", groesse=8)
    s.feld("HTAnforderung", x + 450, y + 160, x + 650, y + 205, ausrichtung="rechts")
    s.feld("HTAnforderungEinheit", x + 660, y + 160, x + 900, y + 205, groesse=7)
    y = 1450
    if not nw:
        s.text(100, y, 1900, y + 45, "Endenergiebedarf", groesse=9, fett=1)
        kopfzeile = ["Energieträger", "Heizung", "Warmwasser", "Hilfsgeräte *)", "Gesamt in kWh/(m²a)"]
        spalten = [100, 700, 1000, 1300, 1600, 2000]
        y += 55
        for i, t in enumerate(kopfzeile):
            s.rahmen(spalten[i], y, spalten[i + 1], y + 90, stift=2, fuellung=HELL)
            s.text(spalten[i] + 10, y + 10, spalten[i + 1] - 10, y + 90, t, groesse=7, fett=1, ausrichtung="mitte")
        s.text(700, y - 45, 1600, y, "Jährlicher Endenergiebedarf in kWh/(m²a) für", groesse=7, ausrichtung="mitte")
        y += 90
        for r in range(1, 4):
            for c in range(5):
                s.rahmen(spalten[c], y, spalten[c + 1], y + 60, stift=1)
                s.feld("Bedarf%d%d" % (r, c + 1), spalten[c] + 10, y + 8, spalten[c + 1] - 10, y + 60, groesse=8,
                       ausrichtung="links" if c == 0 else "rechts")
            y += 60
        y += 40
    s.text(100, y, 1900, y + 45, "Sonstige Angaben", groesse=9, fett=1)
    y += 60
    s.text(100, y, 900, y + 45, "Einsetzbarkeit alternativer Energieversorgungssysteme", groesse=8, fett=1)
    s.kasten("SonstigeAngaben0", 120, y + 55, "nach § 5 EnEV vor Baubeginn geprüft", 700)
    s.text(1000, y, 1900, y + 45, "Nutzung erneuerbarer Energien für", groesse=8, fett=1)
    s.kasten("SonstigeAngaben1", 1020, y + 55, "Heizung", 250)
    s.kasten("SonstigeAngaben3", 1350, y + 55, "Warmwasser", 300)
    s.kasten("SonstigeAngaben2", 1020, y + 115, "Lüftung", 250)
    s.kasten("SonstigeAngaben8", 1350, y + 115, "Kühlung", 300)
    if nw:
        s.kasten("SonstigeAngaben9", 1020, y + 175, "eingebaute Beleuchtung", 500)
    y += 250
    s.text(100, y, 900, y + 45, "Lüftungskonzept", groesse=8, fett=1)
    s.text(100, y + 50, 1900, y + 95, "Die Lüftung erfolgt durch:", groesse=8)
    s.kasten("SonstigeAngaben4", 120, y + 110, "Fensterlüftung", 400)
    s.kasten("SonstigeAngaben7", 620, y + 110, "Schachtlüftung", 400)
    s.kasten("SonstigeAngaben5", 1120, y + 110, "Lüftungsanlage ohne Wärmerückgewinnung", 800)
    s.kasten("SonstigeAngaben6", 1120, y + 170, "Lüftungsanlage mit Wärmerückgewinnung", 800)
    y += 260
    s.text(100, y, 1900, y + 45, "Erläuterungen zum Berechnungsverfahren", groesse=9, fett=1)
    s.text(100, y + 50, 1900, y + 260,
           "Das verwendete Berechnungsverfahren ist durch die Energieeinsparverordnung vorgegeben. Insbesondere wegen "
           "standardisierter Randbedingungen erlauben die angegebenen Werte keine Rückschlüsse auf den tatsächlichen "
           "Energieverbrauch. Die ausgewiesenen Bedarfswerte sind spezifische Werte nach der EnEV pro Quadratmeter "
           + ("Nettogrundfläche." if nw else "Gebäudenutzfläche (A_N).")
           + ("" if nw else " *) ggf. einschließlich Kühlung"), groesse=8)
    fuss(s)
    return s


# --- page 3 -----------------------------------------------------------------------------

def verbrauchstabelle(s, y, zeilen, erste_zeile=1):
    spalten = [100, 330, 520, 710, 920, 1130, 1320, 1550, 1780, 2000]
    # The two heads of figures in two lines each, at the size of the others and clear of their
    # rules ("Verbrauch [kWh]" on one line filled its cell from rule to rule).
    kopfzeile = ["Energieträger", "von", "bis", "Verbrauch\n[kWh]", "Anteil Warm-\nwasser [kWh]", "Klimafaktor",
                 "Heizung", "Warmwasser", "Kennwert"]
    s.text(100, y, 920, y + 40, "Zeitraum", groesse=7, ausrichtung="mitte")
    s.text(1320, y, 2000, y + 40, "Kennwerte in kWh/(m²a), bereinigt", groesse=7, ausrichtung="mitte")
    y += 40
    for i, t in enumerate(kopfzeile):
        s.rahmen(spalten[i], y, spalten[i + 1], y + 90, stift=2, fuellung=HELL)
        s.text(spalten[i] + 5, y + 8, spalten[i + 1] - 5, y + 90, t, groesse=7, fett=1, ausrichtung="mitte")
    y += 90
    hoehe = 52 if zeilen > 8 else 60
    for r in range(erste_zeile, erste_zeile + zeilen):
        for c in range(9):
            s.rahmen(spalten[c], y, spalten[c + 1], y + hoehe, stift=1)
            s.feld("E%d%d" % (r, c + 1), spalten[c] + 10, y + 6, spalten[c + 1] - 10, y + hoehe, groesse=7,
                   ausrichtung="links" if c == 0 else ("mitte" if c < 3 else "rechts"), umbruch=0)
        y += hoehe
    s.rahmen(1550, y, 1780, y + hoehe, stift=2, fuellung=HELL)
    s.text(1555, y + 6, 1775, y + hoehe, "Durchschnitt", groesse=7, fett=1, ausrichtung="mitte")
    s.rahmen(1780, y, 2000, y + hoehe, stift=2)
    s.feld("Durchschnitt", 1790, y + 6, 1990, y + hoehe, groesse=7, fett=1, ausrichtung="rechts")
    return y + hoehe


def stromtabelle(s, y, name, zeilen, durchschnitt):
    spalten = [100, 500, 900, 1300]
    for i, t in enumerate(["Zeitraum von", "bis", "Stromverbrauch [kWh]"]):
        s.rahmen(spalten[i], y, spalten[i + 1], y + 60, stift=2, fuellung=HELL)
        s.text(spalten[i] + 5, y + 8, spalten[i + 1] - 5, y + 60, t, groesse=7, fett=1, ausrichtung="mitte")
    y += 60
    for r in zeilen:
        for c in range(3):
            s.rahmen(spalten[c], y, spalten[c + 1], y + 52, stift=1)
            s.feld(name(r, c + 1), spalten[c] + 8, y + 6, spalten[c + 1] - 8, y + 52, groesse=7,
                   ausrichtung="rechts" if c == 2 else "mitte")
        y += 52
    s.text(1320, y - 52, 1700, y, "Durchschnitt [kWh/(m²a)]", groesse=7, fett=1)
    s.feld(durchschnitt, 1700, y - 52, 1900, y, groesse=7, fett=1, ausrichtung="rechts")
    return y


def seite3(nw):
    s = Seite("Energieausweis, Seite 3: Erfasster Energieverbrauch des Gebäudes")
    kopf(s, "Erfasster Energieverbrauch des Gebäudes", "3", nw)
    if not nw:
        s.text(100, 540, 1900, 590, "Energieverbrauchskennwert", groesse=11, fett=1)
        skala_wohnen(s, 830, "")
        y = 1060
        s.text(100, y, 700, y + 45, "Energieverbrauch für Warmwasser:", groesse=8, fett=1)
        s.kasten("WWEnthalten", 720, y, "enthalten", 300)
        s.kasten("WWNichtEnthalten", 1100, y, "nicht enthalten", 400)
        s.kasten("Kuehlung", 120, y + 70, "Das Gebäude wird auch gekühlt; der typische Energieverbrauch für Kühlung "
                 "beträgt bei zeitgemäßen Geräten etwa 6 kWh je m² Gebäudenutzfläche und Jahr und ist im "
                 "Energieverbrauchskennwert nicht enthalten.", 1750, zeilen=2)
        y += 180
        s.text(100, y, 1900, y + 45, "Verbrauchserfassung - Heizung und Warmwasser", groesse=9, fett=1)
        y = verbrauchstabelle(s, y + 55, 4)
        s.feld("VaufGesBlatt", 100, y + 10, 1500, y + 55, groesse=8, kursiv=1)
        # The periods without a climate factor (taken at 1,00), across the page.
        s.feld("KlimafaktorHinweis", 100, y + 60, 2000, y + 180, groesse=8)
        y += 210
    else:
        skala_vergleich(s, 740, "Heizenergieverbrauchskennwert (einschließlich Warmwasser)")
        skala_vergleich(s, 1260, "Stromverbrauchskennwert")
        y = 1580
        s.text(100, y, 700, y + 45, "Warmwasser enthalten", groesse=8, fett=1)
        s.kasten("WWEnthaltenNW", 720, y, None)
        s.text(100, y + 60, 1900, y + 105, "Der Wert enthält den Stromverbrauch für", groesse=8, fett=1)
        namen = ["Heizung", "Warmwasser", "Lüftung", "eingebaute Beleuchtung", "Kühlung", "Sonstiges:"]
        for i, t in enumerate(namen):
            s.kasten("StromFuer%d" % i, 120 + (i % 3) * 620, y + 115 + (i // 3) * 55, t, 500)
        s.feld("StromSonstige", 1480, y + 170, 2000, y + 215, groesse=8)
        y += 240
        s.text(100, y, 1900, y + 45, "Verbrauchserfassung - Heizung und Warmwasser", groesse=9, fett=1)
        y = verbrauchstabelle(s, y + 50, 3)
        s.feld("VaufGesBlatt", 100, y + 5, 1500, y + 45, groesse=8, kursiv=1)
        s.feld("KlimafaktorHinweis", 100, y + 45, 2000, y + 115, groesse=7)
        y += 125
        s.text(100, y, 1900, y + 45, "Verbrauchserfassung - Strom", groesse=9, fett=1)
        y = stromtabelle(s, y + 50, lambda r, c: "S%d%d" % (r, c), range(1, 4), "SDurchschnitt")
        y += 20
        s.text(100, y, 700, y + 45, "Gebäudenutzung", groesse=8, fett=1)
        s.feld("Gebaeudekategorie", 700, y, 2000, y + 45, groesse=8)
        s.text(100, y + 50, 700, y + 95, "Sonderzone(n)", groesse=8, fett=1)
        for i in range(3):
            s.feld("Sonderzone%d" % (i + 1), 700 + i * 440, y + 50, 1130 + i * 440, y + 95, groesse=7)
        y += 100
    if nw:
        s.text(100, y, 1900, y + 90, "* Vergleichswerte der Gebäudekategorie nach den Bekanntmachungen zur EnEV. Die "
               "Werte sind spezifische Werte pro Quadratmeter Nettogrundfläche; der tatsächliche Verbrauch hängt auch "
               "vom Nutzerverhalten ab.", groesse=7)
    else:
        s.text(100, y, 1900, y + 45, "Erläuterungen zum Verfahren", groesse=9, fett=1)
        s.text(100, y + 50, 1900, y + 200,
               "Das Verfahren zur Ermittlung von Energieverbrauchskennwerten ist durch die Energieeinsparverordnung "
               "vorgegeben. Die Werte sind spezifische Werte pro Quadratmeter Gebäudenutzfläche (A_N) nach der "
               "Energieeinsparverordnung. Der tatsächliche Verbrauch einer Nutzungseinheit kann wegen des "
               "Nutzerverhaltens vom angegebenen Energieverbrauchskennwert abweichen.", groesse=8)
    fuss(s)
    return s


# --- page 4 -----------------------------------------------------------------------------

def seite4(nw):
    s = Seite("Energieausweis, Seite 4: Erläuterungen")
    kopf(s, "Erläuterungen", "4", nw)
    flaeche = "Nettogrundfläche" if nw else "Gebäudenutzfläche"
    absaetze = [
        ("Energiebedarf - Seite 2",
         "Der Energiebedarf wird in diesem Energieausweis durch den Jahres-Primärenergiebedarf und den "
         "Endenergiebedarf dargestellt. Diese Angaben werden rechnerisch ermittelt. Die angegebenen Werte werden auf "
         "der Grundlage der Bauunterlagen bzw. gebäudebezogener Daten und unter Annahme von standardisierten "
         "Randbedingungen (z. B. standardisierte Klimadaten, definiertes Nutzerverhalten, standardisierte "
         "Innentemperatur und innere Wärmegewinne usw.) berechnet. So lässt sich die energetische Qualität des "
         "Gebäudes unabhängig vom Nutzerverhalten und der Wetterlage beurteilen."),
        ("Primärenergiebedarf - Seite 2",
         "Der Primärenergiebedarf bildet die Gesamtenergieeffizienz eines Gebäudes ab. Er berücksichtigt neben der "
         "Endenergie auch die so genannte Vorkette (Erkundung, Gewinnung, Verteilung, Umwandlung) der jeweils "
         "eingesetzten Energieträger (z. B. Heizöl, Gas, Strom, erneuerbare Energien). Kleine Werte signalisieren "
         "einen geringen Bedarf und damit eine hohe Energieeffizienz und eine die Ressourcen und die Umwelt "
         "schonende Energienutzung. Zusätzlich können die mit dem Energiebedarf verbundenen CO2-Emissionen des "
         "Gebäudes freiwillig angegeben werden."),
        ("Energetische Qualität der Gebäudehülle - Seite 2",
         "Angegeben ist der spezifische, auf die wärmeübertragende Umfassungsfläche bezogene "
         "Transmissionswärmeverlust (Formelzeichen in der EnEV: H_T'). Er ist ein Maß für die durchschnittliche "
         "energetische Qualität aller wärmeübertragenden Umfassungsflächen (Außenwände, Decken, Fenster usw.) eines "
         "Gebäudes. Kleine Werte signalisieren einen guten baulichen Wärmeschutz."),
        ("Endenergiebedarf - Seite 2",
         "Der Endenergiebedarf gibt die nach technischen Regeln berechnete, jährlich benötigte Energiemenge für "
         "Heizung, Warmwasserbereitung" + (", Lüftung, Kühlung und eingebaute Beleuchtung" if nw else
                                           " und Lüftung") +
         " an. Er wird unter Standardklima und Standardnutzungsbedingungen errechnet und ist ein Maß für die "
         "Energieeffizienz eines Gebäudes und seiner Anlagentechnik. Der Endenergiebedarf ist die Energiemenge, die "
         "dem Gebäude bei standardisierten Bedingungen unter Berücksichtigung der Energieverluste zugeführt werden "
         "muss, damit die standardisierte Innentemperatur, der Warmwasserbedarf und die notwendige Lüftung "
         "sichergestellt werden können. Kleine Werte signalisieren einen geringen Bedarf und damit eine hohe "
         "Energieeffizienz."),
        ("Energieverbrauchskennwert - Seite 3",
         "Der ausgewiesene Energieverbrauchskennwert wird für das Gebäude auf der Basis der Abrechnung von Heiz- und "
         "ggf. Warmwasserkosten nach der Heizkostenverordnung und/oder auf Grund anderer geeigneter "
         "Verbrauchsdaten ermittelt. Dabei werden die Energieverbrauchsdaten des gesamten Gebäudes und nicht der "
         "einzelnen Nutzungseinheiten zugrunde gelegt. Über Klimafaktoren wird der erfasste Energieverbrauch für "
         "die Heizung hinsichtlich der konkreten örtlichen Wetterdaten auf einen deutschlandweiten Mittelwert "
         "umgerechnet. So führen beispielsweise hohe Verbräuche in einem einzelnen harten Winter nicht zu einer "
         "schlechteren Beurteilung des Gebäudes. Der Energieverbrauchskennwert gibt Hinweise auf die energetische "
         "Qualität des Gebäudes und seiner Heizungsanlage. Kleine Werte signalisieren einen geringen Verbrauch. Ein "
         "Rückschluss auf den künftig zu erwartenden Verbrauch ist jedoch nicht möglich; insbesondere können die "
         "Verbrauchsdaten einzelner Nutzungseinheiten stark differieren, weil sie von deren Lage im Gebäude, von "
         "der jeweiligen Nutzung und vom individuellen Verhalten abhängen."),
        ("Gemischt genutzte Gebäude" if not nw else "Stromverbrauchskennwert - Seite 3",
         ("Für Energieausweise bei gemischt genutzten Gebäuden enthält die Energieeinsparverordnung besondere "
          "Vorgaben. Danach sind - je nach Fallgestaltung - entweder ein gemeinsamer Energieausweis für alle "
          "Nutzungen oder zwei getrennte Energieausweise für Wohnungen und die übrigen Nutzungen auszustellen; dies "
          "ist auf Seite 1 der Ausweise erkennbar (ggf. Angabe Gebäudeteil).") if not nw else
         ("Der Stromverbrauchskennwert wird für das Gebäude auf der Basis der Abrechnung des Stromverbrauchs "
          "ermittelt. Er ist auf die Nettogrundfläche bezogen; welche Nutzungen er enthält, ist auf Seite 3 "
          "angekreuzt. Die Vergleichswerte gelten für die angegebene Gebäudekategorie.")),
    ]
    y = 520
    for titel, text in absaetze:
        s.text(100, y, 1900, y + 50, titel, groesse=10, fett=1)
        zeilen = len(text) // 125 + 1
        s.text(100, y + 55, 1900, y + 60 + zeilen * 42, text, groesse=8)
        y += 100 + zeilen * 42
    s.text(100, y + 20, 1900, y + 100, "Alle Werte beziehen sich auf den Quadratmeter " + flaeche +
           " und das Jahr.", groesse=8, kursiv=1)
    fuss(s)
    return s


# --- notices for display ----------------------------------------------------------------

def aushang(nw, eigentuemer, verbrauch):
    s = Seite("Energieausweis, Aushang")
    kopf(s, ("Aushang: Energieverbrauch" if verbrauch else "Aushang: Energiebedarf") if nw else "Aushang",
         "", nw, "gemäß § 16 Abs. 3 Energieeinsparverordnung (EnEV)" if nw else
         "gemäß den §§ 16 ff. Energieeinsparverordnung (EnEV)")
    s.text(1300, 390, 1600, 470, "Datum:", groesse=10, ausrichtung="rechts")
    s.feld("Datum", 1610, 390, 2000, 470, groesse=10, fett=1)
    y = 560
    if nw:
        ZEILENHOEHE["jetzt"] = 60
    if eigentuemer:
        y = zeile(s, y, "Eigentümer", "Eigentuemer")
    if nw:
        y = zeile(s, y, "Hauptnutzung / Gebäudekategorie", "Gebaeudetyp")
        s.rahmen(100, y, 620, y + 60, stift=2, fuellung=HELL)
        s.text(115, y + 12, 610, y + 60, "Sonderzone(n)", groesse=8, fett=1)
        s.rahmen(620, y, 1480, y + 60, stift=2)
        s.feld("Sonderzone1", 635, y + 12, 1050, y + 60, groesse=8)
        s.feld("Sonderzone2", 1060, y + 12, 1470, y + 60, groesse=8)
        y += 60
    else:
        y = zeile(s, y, "Gebäudetyp", "Gebaeudetyp")
    y = zeile(s, y, "Adresse", "Adresse")
    y = zeile(s, y, "Gebäudeteil", "Gebaeudeteil")
    y = zeile(s, y, "Baujahr Gebäude", "BaujahrGebaeude")
    if nw:
        y = zeile(s, y, "Baujahr Wärmeerzeuger", "BaujahrWaermeerzeuger")
        y = zeile(s, y, "Baujahr Klimaanlage", "BaujahrKlimaanlage")
        y = zeile(s, y, "Nettogrundfläche", "A_N")
        ZEILENHOEHE.clear()
    else:
        y = zeile(s, y, "Baujahr Anlagentechnik", "BaujahrAnlagentechnik")
        y = zeile(s, y, "Anzahl Wohnungen", "AnzahlWohnungen")
        y = zeile(s, y, "Gebäudenutzfläche (A_N)", "A_N")
    s.rahmen(1500, 560, 1900, 1250, stift=2)
    if nw:
        s.text(100, 1120, 600, 1160, "Warmwasser enthalten", groesse=8, fett=1)
        s.kasten("WWEnthaltenNW", 620, 1120, None)
        s.text(100, 1170, 1480, 1210, "Der Stromverbrauchskennwert enthält den Stromverbrauch für", groesse=8, fett=1)
        for i, t in enumerate(["Heizung", "Warmwasser", "Lüftung", "eingebaute Beleuchtung", "Kühlung", "Sonstiges:"]):
            s.kasten("StromFuer%d" % i, 120 + (i % 3) * 460, 1215 + (i // 3) * 50, t, 380)
        s.feld("StromSonstige", 1100, 1310, 1480, 1350, groesse=8)
    if not nw:
        s.feld("TextAushang", 100, 1340, 1900, 1390, groesse=11, fett=1)
        skala_wohnen(s, 1560, "")
        s.text(100, 1770, 700, 1815, "Energieverbrauch für Warmwasser:", groesse=8, fett=1)
        s.kasten("WWEnthalten", 720, 1770, "enthalten", 300)
        s.kasten("WWNichtEnthalten", 1100, 1770, "nicht enthalten", 400)
    elif verbrauch:
        skala_vergleich(s, 1490, "Heizenergieverbrauchskennwert")
        skala_vergleich(s, 2040, "Stromverbrauchskennwert")
    else:
        s.text(100, 1330, 1900, 1380, "Primärenergiebedarf", groesse=11, fett=1)
        verlauf(s, 355, 1490, 1675, 1590)
        s.text(100, 1620, 1900, 1700, "Die Kennwerte des berechneten Bedarfs stehen auf Seite 2 des Energieausweises.",
               groesse=8)
    aussteller(s, 2330 if not nw else 2380, 2570)
    fuss(s)
    return s


# --- recommendations --------------------------------------------------------------------

def empfehlungskopf(s, titel):
    s.flaeche(100, 100, 2000, 300, HELL)
    s.text(130, 120, 1970, 200, titel, groesse=18, fett=1, farbe=BLAU)
    s.text(130, 205, 1970, 260, "zum Energieausweis gemäß § 20 Energieeinsparverordnung (EnEV)", groesse=9)
    s.feld("WarnungPlanungsvariante", 130, 305, 1970, 355, groesse=9, fett=1, farbe="#c00000", ausrichtung="mitte")
    s.text(100, 370, 1900, 420, "Gebäude", groesse=10, fett=1)
    y = zeile(s, 420, "Adresse", "Adresse", rechts=2000)
    return zeile(s, y, "Hauptnutzung / Gebäudekategorie", "Gebaeudetyp", rechts=2000)


def empfehlungstabelle(s, y, zeilen):
    spalten = [100, 250, 700, 2000]
    for i, t in enumerate(["Nr.", "Bau- oder Anlagenteile", "Maßnahmenbeschreibung"]):
        s.rahmen(spalten[i], y, spalten[i + 1], y + 60, stift=2, fuellung=HELL)
        s.text(spalten[i] + 8, y + 10, spalten[i + 1] - 8, y + 60, t, groesse=8, fett=1)
    y += 60
    for r in range(1, zeilen + 1):
        for c in range(3):
            s.rahmen(spalten[c], y, spalten[c + 1], y + 110, stift=1)
            s.feld("M%d%d" % (r, c + 1), spalten[c] + 8, y + 6, spalten[c + 1] - 8, y + 108, groesse=7)
        y += 110
    return y


def empfehlungen(vergleich):
    s = Seite("Modernisierungsempfehlungen zum Energieausweis")
    y = empfehlungskopf(s, "Modernisierungsempfehlungen") + 30
    s.text(100, y, 1900, y + 45, "Empfehlungen zur kostengünstigen Modernisierung", groesse=10, fett=1)
    s.text(100, y + 55, 1100, y + 100, "Maßnahmen zur kostengünstigen Verbesserung der Energieeffizienz sind",
           groesse=8)
    s.kasten("EmpfehlungJa", 1120, y + 55, "möglich", 250)
    s.kasten("EmpfehlungNein", 1420, y + 55, "nicht möglich", 400)
    y = empfehlungstabelle(s, y + 120, 8)
    s.kasten("WeitereEmpfehlung", 120, y + 15, "weitere Empfehlungen auf gesondertem Blatt", 1000)
    s.text(100, y + 75, 1900, y + 165,
           "Hinweis: Modernisierungsempfehlungen für das Gebäude dienen lediglich der Information. Sie sind nur kurz "
           "gefasste Hinweise und kein Ersatz für eine Energieberatung.", groesse=7, kursiv=1)
    y += 175
    if vergleich:
        s.text(100, y, 1900, y + 45, "Beispielhafter Variantenvergleich (Angaben freiwillig)", groesse=9, fett=1)
        y += 50
        spalten = [100, 800, 1200, 1600, 2000]
        for i, t in enumerate(["", "Ist-Zustand", "Modernisierungsvariante 1", "Modernisierungsvariante 2"]):
            s.rahmen(spalten[i], y, spalten[i + 1], y + 55, stift=2, fuellung=HELL)
            s.text(spalten[i] + 8, y + 8, spalten[i + 1] - 8, y + 55, t, groesse=7, fett=1, ausrichtung="mitte")
        y += 55
        zeilen = ["Modernisierung gemäß Nummern", "Primärenergiebedarf [kWh/(m²a)]", "Einsparung gegenüber Ist-Zustand [%]",
                  "Endenergiebedarf [kWh/(m²a)]", "Einsparung gegenüber Ist-Zustand [%]", "CO2-Emissionen [kg/(m²a)]",
                  "Einsparung gegenüber Ist-Zustand [%]"]
        for r, t in enumerate(zeilen, 1):
            s.rahmen(100, y, 800, y + 48, stift=1)
            s.text(108, y + 6, 792, y + 48, t, groesse=7)
            for c in range(1, 4):
                s.rahmen(spalten[c], y, spalten[c + 1], y + 48, stift=1)
                if r == 1:  # the measures' numbers, a text
                    s.feld("MV%d%d" % (r, c), spalten[c] + 8, y + 6, spalten[c + 1] - 8, y + 48, groesse=7,
                           ausrichtung="mitte")
                else:  # figures: in the column's middle, on one right edge
                    s.feld("MV%d%d" % (r, c), spalten[c] + 100, y + 6, spalten[c + 1] - 100, y + 48, groesse=7,
                           ausrichtung="rechts")
            y += 48
        # Under the table: names the missing emission factors when an emission is not known.
        s.feld("EmissionHinweis", 100, y + 2, 1900, y + 40, groesse=7)
    aussteller(s, max(y + 20, 2330), 2570)
    fuss(s)
    return s


def anlage_empfehlungen():
    s = Seite("Modernisierungsempfehlungen, Fortsetzung")
    y = empfehlungskopf(s, "Modernisierungsempfehlungen (Fortsetzung)") + 30
    empfehlungstabelle(s, y, 12)
    fuss(s)
    return s


# --- consumption appendix ---------------------------------------------------------------

def anlage_verbrauch(nw):
    s = Seite("Energieausweis, Anlage: weitere Verbrauchsdaten")
    s.flaeche(100, 100, 2000, 280, HELL)
    s.text(130, 120, 1970, 200, "Anlage zum Energieausweis", groesse=18, fett=1, farbe=BLAU)
    s.text(130, 205, 1970, 260, "Weitere Verbrauchsdaten", groesse=11, fett=1)
    s.feld("WarnungPlanungsvariante", 130, 285, 1970, 335, groesse=9, fett=1, farbe="#c00000", ausrichtung="mitte")
    y = zeile(s, 350, "Adresse", "Adresse", rechts=2000) + 30
    s.text(100, y, 1900, y + 45, "Verbrauchserfassung - Heizung und Warmwasser", groesse=9, fett=1)
    y = verbrauchstabelle(s, y + 50, 13 if nw else 24) + 30
    if nw:
        s.text(100, y, 1900, y + 45, "Verbrauchserfassung - Strom", groesse=9, fett=1)
        stromtabelle(s, y + 50, lambda r, c: "E%d%d" % (r, c), range(14, 21), "SDurchschnitt")
    fuss(s)
    return s


def alle():
    for nw in (False, True):
        p = "energieausweis_nw" if nw else "energieausweis"
        seite1(nw, False).speichern(p + "1.tpl")
        seite1(nw, True).speichern(p + "1a.tpl")
        seite2(nw).speichern(p + "2.tpl")
        seite2(nw).speichern(p + "2a.tpl")
        seite3(nw).speichern(p + "3.tpl")
        seite3(nw).speichern(p + "3a.tpl")
        seite4(nw).speichern(p + "4.tpl")
    aushang(False, False, False).speichern("energieausweisaushang.tpl")
    aushang(False, True, False).speichern("energieausweisaushanga.tpl")
    aushang(True, False, True).speichern("energieausweisaushang_nw.tpl")
    aushang(True, True, True).speichern("energieausweisaushang_nwa.tpl")
    aushang(True, False, False).speichern("energieausweisaushang_nw2.tpl")
    aushang(True, True, False).speichern("energieausweisaushang_nwa2.tpl")
    empfehlungen(False).speichern("energieausweisempfehlungen.tpl")
    empfehlungen(True).speichern("energieausweisempfehlungena.tpl")
    anlage_empfehlungen().speichern("energieausweisAnlageEmpfehlungen.tpl")
    anlage_verbrauch(False).speichern("energieausweisAnlageVerbrauch.tpl")
    anlage_verbrauch(True).speichern("energieausweisAnlageVerbrauchNW.tpl")


alle()
