#!/usr/bin/env python3
# Writes the page templates of the energy consultant report (".tpl", docs/berichtsvorlagen.md)
# and its traffic-light pictures (our own artwork) into this folder. The pages follow the
# contents of an on-site energy consultation report: the building and its state, the
# requirements, the components and the plant, the consumption and the costs, the energy
# balance, the proposals with their costs and economics, the comparison, the assessment,
# the boundary conditions and the appendix. The places of the texts, charts, photos, arrows
# and the signature are those the report draws into (certdesk/energiekosten). Run it again
# after a change; the generated files are kept in the sources.
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import vorlagenseite  # noqa: E402

Q = "Energieberatung"
HELL = "#e6eef5"
BLAU = "#1f4e79"
ORDNER = os.path.dirname(os.path.abspath(__file__))


class Seite(vorlagenseite.Seite):
    def __init__(self, kommentar):
        super().__init__(kommentar, Q, ORDNER)

    def flaeche(self, x, y, x2, y2, farbe=HELL):
        super().flaeche(x, y, x2, y2, farbe)


def kopf(s, titel, zustand=True):
    # Header of every page: the report, the state (existing state or proposal), the object.
    s.flaeche(200, 100, 1900, 200, HELL)
    s.text(220, 115, 1200, 190, "Energieberatungsbericht", groesse=16, fett=1, farbe=BLAU)
    s.text(1200, 120, 1880, 160, "Vor-Ort-Beratung", groesse=9, ausrichtung="rechts", farbe=BLAU)
    s.feld("Berichtdatum", 1500, 155, 1880, 195, groesse=8, ausrichtung="rechts")
    s.text(220, 215, 420, 260, "Objekt:", groesse=8, fett=1)
    s.feld("Objektadresse", 420, 215, 1880, 260, groesse=8)
    if zustand:
        s.feld("Kopfzeile2", 200, 280, 1900, 340, groesse=11, fett=1, farbe=BLAU, ausrichtung="mitte")
    if titel:
        s.text(200, 400, 1900, 470, titel, groesse=14, fett=1)
    s.linie(200, 480, 1900, 480, 4, BLAU)


def fuss(s):
    s.linie(200, 2820, 1900, 2820, 2, BLAU)
    s.feld("Copyright", 200, 2835, 1500, 2880, groesse=7, farbe="#606060")
    s.text(1600, 2835, 1800, 2880, "Seite", groesse=8, ausrichtung="rechts")
    s.feld("Seitenzahl", 1810, 2835, 1900, 2880, groesse=8, ausrichtung="rechts")


def neu(kommentar, titel, zustand=True):
    s = Seite(kommentar)
    kopf(s, titel, zustand)
    fuss(s)
    return s


def zeile(s, y, beschriftung, feld, h=55, links=220, mitte=820, rechts=1880):
    s.text(links, y + 8, mitte - 10, y + h, beschriftung, groesse=9)
    s.feld(feld, mitte, y + 8, rechts, y + h, groesse=9)
    s.linie(links, y + h, rechts, y + h, 1, "#b0b0b0")
    return y + h


def skala(s, titel):
    # The energy scale of the cost pages: 0 to 450 kWh/(m²a) at 2 units per kWh from x = 275
    # (the arrows' middle), the primary energy's arrow above, the final energy's below.
    s.text(220, 1860, 1880, 1910, titel, groesse=10, fett=1)
    farben = ["#2e9e44", "#6cba3c", "#a8cc3a", "#e4dc34", "#f4b02c", "#ec7a26", "#dc4420", "#c02a1c", "#a01818"]
    for i, f in enumerate(farben):
        s.flaeche(275 + i * 100, 2040, 375 + i * 100, 2150, f)
    s.rahmen(275, 2040, 1175, 2150, stift=2)
    for w in range(0, 451, 50):
        x = 275 + w * 2
        s.linie(x, 2150, x, 2170, 2)
        s.text(x - 50, 2170, x + 50, 2210, str(w), groesse=7, ausrichtung="mitte")
    s.text(1200, 1960, 1880, 2020, "Primärenergiebedarf", groesse=8)
    s.text(1200, 2240, 1880, 2300, "Endenergiebedarf", groesse=8)
    s.text(1200, 2080, 1880, 2130, "kWh/(m²a)", groesse=8)


def kostentabelle(s, y, titel, unabh=False):
    # The carriers of a state or of the measured consumption, with totals and per m².
    s.text(220, y, 1880, y + 50, titel, groesse=10, fett=1)
    y += 60
    s.flaeche(220, y, 1880, y + 60)
    for x, x2, t in [(230, 700, "Energieträger"), (710, 1080, "Menge"), (1090, 1460, "Energie"),
                     (1470, 1870, "Kosten pro Jahr")]:
        s.text(x, y + 10, x2, y + 55, t, groesse=9, fett=1, ausrichtung="links" if x == 230 else "rechts")
    y += 60
    for i in range(1, 5):
        s.feld("Energietraeger%d" % i, 230, y + 8, 700, y + 55)
        s.feld("Energietraeger%dVerbraucha" % i, 710, y + 8, 1080, y + 55, ausrichtung="rechts")
        s.feld("Energietraeger%dVerbrauchb" % i, 1090, y + 8, 1460, y + 55, ausrichtung="rechts")
        s.feld("Energietraeger%dKosten" % i, 1470, y + 8, 1870, y + 55, ausrichtung="rechts")
        s.linie(220, y + 55, 1880, y + 55, 1, "#b0b0b0")
        y += 55
    if unabh:
        s.text(230, y + 8, 1080, y + 55, "Energieunabhängige Kosten (siehe eigene Aufstellung)")
        s.feld("EnergietraegerUnabhKosten", 1470, y + 8, 1870, y + 55, ausrichtung="rechts")
        s.linie(220, y + 55, 1880, y + 55, 1, "#b0b0b0")
        y += 55
    s.linie(220, y + 2, 1880, y + 2, 3)
    s.text(230, y + 10, 700, y + 57, "Gesamt", fett=1)
    s.feld("EnergietraegerGesamtVerbrauchb", 1090, y + 10, 1460, y + 57, fett=1, ausrichtung="rechts")
    s.feld("EnergietraegerGesamtKosten", 1470, y + 10, 1870, y + 57, fett=1, ausrichtung="rechts")
    y += 57
    s.text(230, y + 8, 1080, y + 55, "bezogen auf die Gebäudenutzfläche")
    s.feld("EnergietraegerGesamtVerbrauchbqm", 1090, y + 8, 1460, y + 55, ausrichtung="rechts")
    s.feld("EnergietraegerGesamtKostenqm", 1470, y + 8, 1870, y + 55, ausrichtung="rechts")
    s.rahmen(220, y - 57 - 55 * (5 if unabh else 4) - 60, 1880, y + 55, stift=2)
    return y + 55


def titel():
    s = Seite("Titelseite: Gebäude, Titelfoto, Eigentümer, Berater mit Unterschrift")
    s.flaeche(200, 100, 1900, 330, HELL)
    s.text(220, 130, 1880, 230, "Energieberatungsbericht", groesse=24, fett=1, farbe=BLAU, ausrichtung="mitte")
    s.text(220, 235, 1880, 290, "Bericht zur Vor-Ort-Beratung", groesse=12, ausrichtung="mitte")
    s.linie(200, 330, 1900, 330, 5, BLAU)
    s.text(220, 370, 500, 420, "Objekt:", groesse=11, fett=1)
    s.feld("Objektadresse", 500, 370, 1880, 420, groesse=11, fett=1)
    s.feld("Gebäudetyp", 500, 430, 1880, 480, groesse=10)
    s.feld("GebäudetypZeile2", 500, 480, 1880, 530, groesse=10)
    s.feld("GebäudetypZeile3", 500, 530, 1880, 580, groesse=10)
    s.rahmen(230, 670, 1870, 1460, stift=1, farbe="#b0b0b0")
    s.text(220, 1500, 1880, 1550, "Gebäudedaten", groesse=11, fett=1)
    y = 1555
    for b, f in [("Baujahr Gebäude", "BaujahrGebäude"), ("Baujahr Heizungsanlage", "BaujahrHA"),
                 ("Anzahl Wohneinheiten", "AnzahlEinheiten"), ("Anzahl Vollgeschosse", "AnzahlVollgeschosse"),
                 ("Gebäudenutzfläche (A_N)", "Fläche"), ("Beheiztes Gebäudevolumen", "Volumen"),
                 ("Kellergeschoss", "Kellergeschoss"), ("Dachgeschoss", "Dachgeschoss")]:
        y = zeile(s, y, b, f)
    s.feld("WohnflaecheText", 220, y + 8, 810, y + 55)
    s.feld("Wohnflaeche", 820, y + 8, 1880, y + 55)
    y += 80
    s.text(220, y, 1000, y + 50, "Eigentümer / Auftraggeber", groesse=10, fett=1)
    s.text(1100, y, 1880, y + 50, "Energieberater", groesse=10, fett=1)
    # The four lines of each, one below the other; a line too long for the width takes two,
    # down to the signature's top.
    s.feld("EigentümerZeilen", 220, y + 55, 1000, 2570)
    s.feld("AusstellerZeilen", 1100, y + 55, 1880, 2570)
    s.text(220, 2640, 500, 2690, "Datum:", groesse=9)
    s.feld("Berichtdatum", 500, 2640, 1000, 2690, groesse=9)
    s.linie(1270, 2725, 1820, 2725, 2)
    s.text(1270, 2735, 1820, 2775, "Unterschrift des Energieberaters", groesse=7, ausrichtung="mitte")
    fuss(s)
    s.speichern("EBeratungTitel.tpl")


def inhalt():
    s = neu("Inhaltsverzeichnis: die Einträge schreibt der Bericht (36 je Seite)", "Inhaltsverzeichnis", False)
    s.text(1660, 500, 1870, 545, "Seite", groesse=9, fett=1, ausrichtung="rechts")
    s.speichern("EBeratungInhaltsverzeichnis.tpl")


def fotos():
    s = neu("Gebäudefotos: vier Fotos setzt der Bericht in die Rahmen", "Gebäudefotos", False)
    for x, y, x2, y2 in [(230, 670, 1040, 1460), (1060, 670, 1870, 1460), (230, 1480, 1040, 2270),
                         (1060, 1480, 1870, 2270)]:
        s.rahmen(x, y, x2, y2, stift=1, farbe="#b0b0b0")
    s.speichern("EBeratungFotos.tpl")


def beschreibung(datei, titel, teile):
    s = neu("%s: vier Texte des Beraters" % titel, titel, False)
    y = 520
    for i, t in enumerate(teile):
        s.text(220, y, 1880, y + 50, t, groesse=10, fett=1)
        s.feld("Beschreibung%d" % (i + 1), 220, y + 55, 1880, y + 560, groesse=9)
        y += 570
    s.speichern(datei)


def rtf(datei, rahmen, titel, felder):
    # The user's texts run over as many pages as they need; the frame adds header and footer.
    s = Seite("%s: Texte aus RTF-Dateien" % titel)
    s.text(200, 400, 1900, 470, titel, groesse=14, fett=1)
    h = (2780 - 520) // len(felder)
    for i, f in enumerate(felder):
        s.el("feld", 220, 520 + i * h, 1880, 520 + (i + 1) * h - 10, "", quelle=Q, name=f, groesse=9,
             ueberlauf=1, rtf=1)
    s.speichern(datei)
    r = Seite("%s: Kopf und Fuß jeder Textseite" % titel)
    kopf(r, None, False)
    fuss(r)
    r.speichern(rahmen)


def anforderungen():
    s = neu("Überblick: Baumaßnahme, Anforderungen und ihre Erfüllung, Diagramm der Anforderungen",
            "Überblick: Baumaßnahme und Anforderungen")
    s.text(220, 500, 700, 550, "Baumaßnahme:", groesse=10, fett=1)
    s.feld("Baumassnahme", 700, 500, 1880, 600, groesse=9)
    s.text(220, 610, 700, 660, "Anforderung:", groesse=10, fett=1)
    s.feld("Anforderung", 700, 610, 1880, 780, groesse=9)
    s.feld("KurzeBeschreibung", 700, 780, 1880, 880, groesse=8, kursiv=1)
    s.text(220, 890, 1880, 940, "Erfüllung der Anforderungen", groesse=10, fett=1)
    s.flaeche(220, 945, 1880, 995)
    s.text(230, 950, 1480, 995, "Anforderung", groesse=8, fett=1)
    s.text(1490, 950, 1680, 995, "erfüllt", groesse=8, fett=1, ausrichtung="mitte")
    s.text(1690, 950, 1870, 995, "nicht erfüllt", groesse=8, fett=1, ausrichtung="mitte")
    zeilen = ["Primärenergiebedarf: Höchstwert des Neubau-Niveaus", "Transmissionswärmeverlust: Höchstwert des Neubau-Niveaus",
              "Primärenergiebedarf: Höchstwert + 40 % (Sanierung)", "Transmissionswärmeverlust: Höchstwert + 40 % (Sanierung)",
              "Bauteilanforderungen der geänderten Außenbauteile", "Anforderungen KfW-Effizienzhaus 70",
              "Anforderungen KfW-Effizienzhaus 55"]
    # The crosses are the computation's verdicts: every row has both columns.
    y = 995
    for n, t in enumerate(zeilen, start=1):
        s.text(230, y + 4, 1480, y + 40, t, groesse=8)
        s.feld("Sanierung1%d" % n, 1490, y + 2, 1680, y + 40, groesse=9, fett=1, ausrichtung="mitte")
        s.feld("Sanierung2%d" % n, 1690, y + 2, 1870, y + 40, groesse=9, fett=1, ausrichtung="mitte")
        s.linie(220, y + 40, 1880, y + 40, 1, "#b0b0b0")
        y += 40
    s.rahmen(220, 945, 1880, y, stift=2)
    # The variant manager's marks under their own label.
    s.feld("Sanierungsmarken", 220, y + 5, 1880, y + 40, groesse=7)
    s.feld("OhneQPDoppelStrich", 220, 2320, 1880, 2380, groesse=8, fett=1)
    s.feld("Prozent76HTStrich", 220, 2380, 1880, 2440, groesse=8)
    # Broken before "in Prozent", so that "100 %" stays on one line.
    s.text(220, 2460, 1880, 2600, "Die Balken zeigen die Höchstwerte der Anforderungsniveaus und den Ist-Wert des "
           "Gebäudes\nin Prozent des Neubau-Niveaus (= 100 %).", groesse=8, farbe="#404040")
    s.speichern("EBeratungModAnforderungen.tpl")


def ohne_variante():
    # A proposal whose variant was deleted in the project after the report took it.
    s = neu("Modernisierungsvorschlag ohne Variante: die Variante wurde im Projekt gelöscht",
            "Modernisierungsvorschlag ohne Variante")
    s.feld("Vorschlag", 220, 520, 1880, 590, groesse=12, fett=1)
    s.text(220, 610, 1880, 760, "Die Variante dieses Vorschlags wurde im Projekt gelöscht. Der Vorschlag geht in keine "
           "Zahl des Berichts ein, bis im Formular des Berichts eine Variante für ihn gewählt ist.", groesse=9)
    s.speichern("EBeratungOhneVariante.tpl")


def bauteile():
    s = neu("Bauteilliste: die Zeilen schreibt der Bericht (40 je Seite) ab y = 690", "Bauteilliste")
    s.flaeche(210, 560, 1890, 680)
    for x, x2, t, a in [(220, 720, "Bauteil", "links"), (730, 930, "Fläche\nin m²", "rechts"),
                        (940, 1140, "U-Wert\nin W/(m²K)", "rechts"), (1150, 1430, "Anforderung\nU max", "rechts"),
                        (1440, 1590, "erfüllt", "rechts"), (1700, 1880, "Bewertung", "links")]:
        s.text(x, 570, x2, 675, t, groesse=8, fett=1, ausrichtung=a)
    s.linie(210, 680, 1890, 680, 2)
    s.text(220, 2320, 1880, 2420, "* Anforderung ohne Angabe im Projekt: Höchstwert der Bauteilart nach EnEV Anlage 3, "
           "Tabelle 1. Bewertung: drei grüne Lichter für einen sehr guten, drei rote für einen sehr schlechten "
           "Wärmeschutz des Bauteils.", groesse=7, farbe="#404040")
    s.speichern("EBeratungBauteile.tpl")


def anlage():
    s = neu("Anlagentechnik: den Text schreibt der Bericht", "Anlagentechnik")
    s.rahmen(210, 630, 1890, 2400, stift=1, farbe="#b0b0b0")
    s.speichern("EBeratungAnlagetechnik.tpl")


def verbrauch():
    s = neu("Verbrauchserfassung: Energieträger, Nutzung, Abrechnungszeiträume, Mittelwerte",
            "Verbrauchserfassung", False)
    x0, b = 760, 280
    s.flaeche(220, 500, 1880, 640)
    s.text(230, 510, x0 - 10, 555, "Energieträger", groesse=8, fett=1)
    s.text(230, 560, x0 - 10, 605, "Einheit", groesse=8, fett=1)
    for i in range(4):
        x = x0 + i * b
        s.feld("V_Etr%d" % (i + 1), x, 510, x + b - 10, 555, groesse=8, fett=1, ausrichtung="rechts")
        s.feld("V_EtrEinheit%d" % (i + 1), x, 560, x + b - 10, 605, groesse=8, ausrichtung="rechts")
    y = 650
    for name, t in [("V_Raumheizung", "Raumheizung"), ("V_WWBereitung", "Warmwasserbereitung"),
                    ("V_Kochen", "Kochen"), ("V_Licht", "Licht / Haushaltsstrom")]:
        s.text(230, y, x0 - 10, y + 45, t, groesse=8)
        for i in range(4):
            x = x0 + i * b
            s.feld("%s%d" % (name, i + 1), x, y, x + b - 10, y + 45, groesse=8, fett=1, ausrichtung="rechts")
        s.linie(220, y + 45, 1880, y + 45, 1, "#b0b0b0")
        y += 45
    y += 30
    s.text(220, y, 1880, y + 50, "Abrechnungszeiträume (* für den Mittelwert verwendet)", groesse=10, fett=1)
    y += 55
    s.flaeche(220, y, 1880, y + 50)
    s.text(230, y + 5, 330, y + 50, "", groesse=8)
    s.text(260, y + 5, 500, y + 50, "von", groesse=8, fett=1)
    s.text(510, y + 5, 750, y + 50, "bis", groesse=8, fett=1)
    y += 50
    for p in range(1, 11):
        s.feld("V_Verwendet%d" % p, 225, y, 255, y + 45, groesse=8, fett=1)
        s.feld("V_ZeitraumVon%d" % p, 260, y, 500, y + 45, groesse=8)
        s.feld("V_ZeitraumBis%d" % p, 510, y, 750, y + 45, groesse=8)
        for i in range(4):
            x = x0 + i * b
            s.feld("V_Verbrauch%d%d" % (p, i + 1), x, y, x + b - 10, y + 45, groesse=8, ausrichtung="rechts")
        s.linie(220, y + 45, 1880, y + 45, 1, "#b0b0b0")
        y += 45
    s.linie(220, y + 2, 1880, y + 2, 3)
    s.text(230, y + 8, 750, y + 55, "Mittelwert", groesse=8, fett=1)
    for i in range(4):
        x = x0 + i * b
        s.feld("V_Verbrauch11%d" % (i + 1), x, y + 8, x + b - 10, y + 55, groesse=8, fett=1, ausrichtung="rechts")
    y += 90
    s.text(220, y, 1880, y + 50, "Nutzungsänderungen oder Modernisierungsmaßnahmen", groesse=10, fett=1)
    y += 55
    for p in range(1, 11):
        s.text(230, y, 300, y + 45, "%d." % p, groesse=8)
        s.feld("V_Nutzungsaenderung%d" % p, 300, y, 1880, y + 45, groesse=8)
        y += 45
    s.speichern("EBeratungVerbrauch.tpl")


def verbrauchkosten():
    s = neu("Energiekosten aus gemessenem Verbrauch: Kostentabelle, Skala, Bewertung",
            "Energiekosten aus gemessenem Verbrauch", False)
    kostentabelle(s, 520, "Mittlerer Verbrauch und Kosten pro Jahr")
    s.text(220, 1260, 1880, 1310, "Bewertung", groesse=10, fett=1)
    s.feld("Bewertung", 220, 1315, 1880, 1840, groesse=9)
    skala(s, "Kennwerte aus dem gemessenen Verbrauch")
    s.speichern("EBeratungVerbrauchkosten.tpl")


def bestand(datei, unabh):
    s = neu("Energiekosten nach berechnetem Energiebedarf des Bestands", "Energiekosten nach berechnetem Energiebedarf",
            False)
    s.text(200, 280, 1900, 340, "B E S T A N D", groesse=11, fett=1, farbe=BLAU, ausrichtung="mitte")
    kostentabelle(s, 520, "Berechneter Energiebedarf und Kosten pro Jahr (mit Nutzungsfaktor)", unabh)
    s.text(220, 1320, 1880, 1370, "Bewertung", groesse=10, fett=1)
    s.feld("Bewertung", 220, 1375, 1880, 1840, groesse=9)
    skala(s, "Kennwerte aus dem berechneten Energiebedarf")
    s.speichern(datei)


def unabhkosten():
    s = neu("Energieunabhängige Kosten eines Zustands", "Energieunabhängige Kosten")
    s.flaeche(220, 520, 1880, 580)
    s.text(230, 530, 1400, 575, "Kostenart", groesse=9, fett=1)
    s.text(1410, 530, 1870, 575, "Kosten pro Jahr", groesse=9, fett=1, ausrichtung="rechts")
    y = 580
    for n in range(1, 21):
        s.feld("Modernisierung%d" % n, 230, y + 6, 1400, y + 55)
        s.feld("Investkosten%d" % n, 1410, y + 6, 1870, y + 55, ausrichtung="rechts")
        s.linie(220, y + 55, 1880, y + 55, 1, "#b0b0b0")
        y += 55
    s.linie(220, y + 2, 1880, y + 2, 3)
    s.text(230, y + 10, 1400, y + 57, "Summe", fett=1)
    s.feld("InvestKostenGesamt", 1410, y + 10, 1870, y + 57, fett=1, ausrichtung="rechts")
    s.rahmen(220, 520, 1880, y + 60, stift=2)
    s.speichern("EBeratungVUnabhKosten.tpl")


def bilanz():
    s = neu("Energiebedarf: Bilanz, Anteile, Randbedingungen, Bilanz- und Transmissionsdiagramm", "Energiebedarf")
    s.flaeche(220, 500, 1880, 550)
    s.text(230, 505, 1200, 550, "Bilanzgröße", groesse=8, fett=1)
    s.text(1210, 505, 1500, 550, "kWh/a", groesse=8, fett=1, ausrichtung="rechts")
    s.text(1510, 505, 1870, 550, "Anteil an Q_h in %", groesse=8, fett=1, ausrichtung="rechts")
    y = 550
    for t, f, a in [("Transmissionswärmeverluste Q_T", "QT", "AnteilQT"), ("Lüftungswärmeverluste Q_V", "QV", "AnteilQV"),
                    ("Wärme für Warmwasser Q_W", "QWW", "AnteilQWW"),
                    ("Reduzierung durch Nachtabschaltung", "deltaQil", "AnteildeltaQil"), ("Interne Gewinne Q_i", "Qi", "AnteilQi"),
                    ("Solare Gewinne opaker Bauteile", "QSopak", "AnteilQSopak"), ("Solare Gewinne Q_S", "QS", "AnteilQS"),
                    ("Heizenergiebedarf Q_h", "Qh", None), ("Endenergiebedarf Q_E", "QE", "AnteilQE"),
                    ("Primärenergiebedarf Q_P", "QP", "AnteilQP"), ("Endenergie Kühlung", "QCE", None),
                    ("Primärenergie Kühlung", "QCP", None)]:
        s.text(230, y + 4, 1200, y + 42, t, groesse=8)
        s.feld(f, 1210, y + 4, 1500, y + 42, groesse=8, ausrichtung="rechts")
        if a:
            s.feld(a, 1510, y + 4, 1870, y + 42, groesse=8, ausrichtung="rechts")
        s.linie(220, y + 42, 1880, y + 42, 1, "#b0b0b0")
        y += 42
    # "eta" is the heating and hot-water demand's share of the final energy ((Q_h + Q_W) / Q_E,
    # in per cent): the plant's degree of use, not the gains' utilisation the row named before.
    for t, f in [("Anlagenaufwandszahl e_P", "eP"), ("Nutzungsgrad der Anlage (Q_h + Q_W) / Q_E in %", "eta"),
                 ("CO2-Emissionen in kg/a", "CO2"), ("CO2-Emissionen in kg/(m²a)", "CO2proqm")]:
        s.text(230, y + 4, 1200, y + 42, t, groesse=8)
        s.feld(f, 1210, y + 4, 1500, y + 42, groesse=8, ausrichtung="rechts")
        s.linie(220, y + 42, 1880, y + 42, 1, "#b0b0b0")
        y += 42
    s.rahmen(220, 500, 1880, y, stift=2)
    y += 15
    # Under the emission rows: names the missing emission factors when an emission is not known.
    s.feld("EmissionHinweis", 1010, y, 1880, y + 45, groesse=7, ausrichtung="rechts")
    s.text(220, y, 1000, y + 45, "Anteile der Transmissionsverluste in %", groesse=8, fett=1)
    y += 45
    teile = [("Außenwände", "AnteilQT_AW"), ("Fenster", "AnteilQT_F"), ("Dach/Decke", "AnteilQT_D"),
             ("Grundfläche", "AnteilQT_G"), ("Trennwände/-decken", "AnteilQT_TW"), ("Wärmebrücken", "AnteilQT_WB"),
             ("Decke unten/Zuschläge", "AnteilQT_DL")]
    for i, (t, f) in enumerate(teile):
        x = 220 + (i % 4) * 415
        yy = y + (i // 4) * 42
        s.text(x, yy, x + 280, yy + 40, t, groesse=7)
        s.feld(f, x + 280, yy, x + 400, yy + 40, groesse=7, ausrichtung="rechts")
    s.text(220, 2400, 1880, 2445, "Randbedingungen der Berechnung", groesse=8, fett=1)
    # The eight lines the calculation program hands over, each beside what it gives.
    namen = ["Klimastandort", "Anlagenbewertung", "Innentemperatur", "Interne Wärmegewinne", "Nachtabschaltung",
             "Warmwasserwärmebedarf", "Luftwechselrate", "Beheiztes Luftvolumen"]
    for n in range(8):
        x = 220 + (n % 2) * 830
        yy = 2450 + (n // 2) * 40
        s.text(x, yy, x + 320, yy + 40, namen[n], groesse=7)
        s.feld("Randbedingung%d" % (n + 1), x + 340, yy, x + 820, yy + 40, groesse=7)
    s.speichern("EBeratungEBilanz.tpl")


def vorschlagszeile(s):
    # The proposal's head as every page of a state has it: centred, its number in the text.
    s.feld("Kopfzeile2", 200, 280, 1900, 340, groesse=11, fett=1, farbe=BLAU, ausrichtung="mitte")


def massnahmen(s, zeilen):
    # The proposal's line and its measures with their investment and the total.
    vorschlagszeile(s)
    s.flaeche(220, 500, 1880, 555)
    s.text(230, 505, 1400, 550, "Modernisierungsmaßnahme", groesse=9, fett=1)
    s.text(1410, 505, 1870, 550, "Investitionskosten", groesse=9, fett=1, ausrichtung="rechts")
    y = 555
    for n in range(1, zeilen + 1):
        s.feld("Modernisierung%d" % n, 230, y + 6, 1400, y + 52)
        s.feld("Investkosten%d" % n, 1410, y + 6, 1870, y + 52, ausrichtung="rechts")
        s.linie(220, y + 52, 1880, y + 52, 1, "#b0b0b0")
        y += 52
    s.linie(220, y + 2, 1880, y + 2, 3)
    s.text(230, y + 8, 1400, y + 55, "Investitionskosten gesamt", fett=1)
    s.feld("InvestKostenGesamt", 1410, y + 8, 1870, y + 55, fett=1, ausrichtung="rechts")
    s.rahmen(220, 500, 1880, y + 58, stift=2)
    return y


def modern(datei, unabh):
    s = neu("Energiekosten eines Modernisierungsvorschlags: Maßnahmen, Investition, Kosten, Skala",
            "Modernisierungsvorschlag: Maßnahmen und Energiekosten", False)
    y = massnahmen(s, 5)
    y += 80
    y = kostentabelle(s, y, "Berechneter Energiebedarf und Kosten pro Jahr nach der Modernisierung", unabh)
    y += 20
    s.rahmen(220, y, 1880, y + 70, stift=3, farbe=BLAU, fuellung="#f2f6fa")
    s.text(240, y + 15, 1400, y + 65, "Einsparung an Energiekosten pro Jahr", groesse=10, fett=1)
    # As far in from the frame as its label.
    s.feld("Einsparung", 1410, y + 15, 1860, y + 65, groesse=10, fett=1, ausrichtung="rechts")
    skala(s, "Kennwerte nach der Modernisierung")
    s.speichern(datei)


def modern2():
    s = neu("Fortsetzung der Maßnahmen eines Modernisierungsvorschlags", "Modernisierungsmaßnahmen (Fortsetzung)", False)
    massnahmen(s, 18)
    s.speichern("EBeratungModern2.tpl")


def wirtschaft():
    s = neu("Wirtschaftlichkeit eines Modernisierungsvorschlags: Raten, Tabelle über 30 Jahre, Amortisationsdiagramm",
            "Wirtschaftlichkeit", False)
    vorschlagszeile(s)
    y = 500
    for t, f in [("Energiepreissteigerung pro Jahr", "Preissteigerung"), ("Zinssatz für eingesparte Energiekosten", "Zinseinsp"),
                 ("Zinssatz für Investitionskosten", "ZinsInv")]:
        y = zeile(s, y, t, f, h=50, mitte=1100)
    y += 20
    s.flaeche(220, y, 1880, y + 90)
    for x, x2, t in [(230, 420, "nach\nJahren"), (430, 700, "Preisindex\nin %"), (710, 1100, "eingesparte\nEnergiekosten"),
                     (1110, 1480, "verzinste\nInvestition"), (1490, 1870, "Differenz\n(Amortisation)")]:
        s.text(x, y + 3, x2, y + 90, t, groesse=8, fett=1, ausrichtung="links" if x == 230 else "rechts")
    y += 90
    for i, n in enumerate([2, 4, 6, 8, 10, 12, 15, 20, 25, 30], start=1):
        s.text(230, y + 4, 420, y + 42, str(n), groesse=8)
        s.feld("EIndex%d" % i, 430, y + 4, 700, y + 42, groesse=8, ausrichtung="rechts")
        s.feld("Einsparung%d" % i, 710, y + 4, 1100, y + 42, groesse=8, ausrichtung="rechts")
        s.feld("IKosten%d" % i, 1110, y + 4, 1480, y + 42, groesse=8, ausrichtung="rechts")
        s.feld("Amortisation%d" % i, 1490, y + 4, 1870, y + 42, groesse=8, ausrichtung="rechts")
        s.linie(220, y + 42, 1880, y + 42, 1, "#b0b0b0")
        y += 42
    s.rahmen(220, y - 42 * 10 - 90, 1880, y, stift=2)
    s.text(220, 2400, 1880, 2480, "Die Amortisation ist erreicht, sobald die eingesparten Energiekosten die verzinste "
           "Investition übersteigen.", groesse=7, farbe="#404040")
    s.speichern("EBeratungWirtsch1.tpl")


def vergleichtabelle():
    s = neu("Vergleich Bestand - Vorschläge: Tabelle von vier Größen (auch der Emissionen)",
            "Vergleich: Bestand - Vorschläge", False)
    x0, b = 520, 340
    s.flaeche(220, 500, 1880, 620)
    s.text(230, 510, x0 - 10, 615, "Zustand", groesse=8, fett=1)
    for i in range(4):
        x = x0 + i * b
        s.feld("V_Header%d" % (i + 1), x, 505, x + b - 10, 618, groesse=8, fett=1, ausrichtung="rechts")
    y = 620
    for m in range(0, 11):
        if m == 0:
            s.text(230, y + 4, x0 - 10, y + 44, "Bestand", groesse=8, fett=1)
        else:
            s.feld("V_Vorschlag%d" % m, 230, y + 4, x0 - 10, y + 44, groesse=8, fett=1)
        for i, n in enumerate(["V_Qh", "V_Kosten", "V_P", "V_CO2"]):
            x = x0 + i * b
            s.feld("%s%d" % (n, m), x, y + 4, x + b - 10, y + 44, groesse=8, ausrichtung="rechts")
            s.feld("%s%dAnteil" % (n, m), x, y + 44, x + b - 10, y + 84, groesse=7, farbe="#505050",
                   ausrichtung="rechts")
        s.linie(220, y + 88, 1880, y + 88, 1, "#b0b0b0")
        y += 88
    s.rahmen(220, 500, 1880, y, stift=2)
    s.text(220, y + 10, 1880, y + 50, "Die Prozentangaben beziehen sich auf den Bestand (= 100 %).", groesse=7,
           farbe="#404040")
    s.feld("V_Kommentar1", 220, y + 70, 1880, 2790, groesse=8)
    s.speichern("EBeratungVergleichTabelle.tpl")


def vergleichdiagramme(datei, titel, oben, unten, felder=False):
    s = neu("Vergleich Bestand - Vorschläge: zwei Diagramme", titel, False)
    if felder:
        s.feld("EmissionenDiagramm1", 230, 560, 1882, 620, groesse=10, fett=1)
        s.feld("EmissionenDiagramm2", 230, 1490, 1882, 1550, groesse=10, fett=1)
    else:
        s.text(230, 560, 1882, 620, oben, groesse=10, fett=1)
        s.text(230, 1490, 1882, 1550, unten, groesse=10, fett=1)
    s.speichern(datei)


def ergebnis():
    s = neu("Bewertung der Maßnahmen: Text des Beraters", "Bewertung der Maßnahmen", False)
    s.feld("Ergebnis", 220, 520, 1880, 2780, groesse=9)
    s.speichern("EBeratungErgebnis.tpl")


def rand():
    s = neu("Randbedingungen: Nutzungsfaktor, Energieträger mit Heizwerten und Preisen", "Randbedingungen", False)
    s.text(220, 520, 1880, 570, "Nutzungsfaktor", groesse=10, fett=1)
    s.text(220, 575, 1500, 660, "Faktor, mit dem der berechnete Energiebedarf an das tatsächliche Nutzerverhalten "
           "angepasst wird:", groesse=8)
    s.feld("Nutzungsfaktor", 1510, 575, 1870, 620, groesse=10, fett=1, ausrichtung="rechts")
    s.text(220, 700, 1880, 750, "Energieträger, Heizwerte und Preise", groesse=10, fett=1)
    s.flaeche(220, 760, 1880, 820)
    for x, x2, t, a in [(230, 800, "Energieträger", "links"), (810, 1180, "Heizwert", "rechts"),
                        (1190, 1540, "Preis", "rechts"), (1550, 1870, "Preis je kWh", "rechts")]:
        s.text(x, 770, x2, 815, t, groesse=8, fett=1, ausrichtung=a)
    y = 820
    for i in range(1, 7):
        s.feld("ETraegerRandb%d" % i, 230, y + 5, 800, y + 50, groesse=8)
        s.feld("Heizwert%d" % i, 810, y + 5, 1180, y + 50, groesse=8, ausrichtung="rechts")
        s.feld("Preis%d" % i, 1190, y + 5, 1540, y + 50, groesse=8, ausrichtung="rechts")
        s.feld("PreiskWh%d" % i, 1550, y + 5, 1870, y + 50, groesse=8, ausrichtung="rechts")
        s.linie(220, y + 50, 1880, y + 50, 1, "#b0b0b0")
        y += 50
    s.rahmen(220, 760, 1880, y, stift=2)
    s.text(220, y + 30, 1880, y + 200, "Die Energiekosten werden mit den angegebenen Preisen ohne Grund- und "
           "Zählergebühren berechnet; energieunabhängige Kosten sind gesondert aufgeführt.", groesse=8, farbe="#404040")
    s.speichern("EBeratungRand.tpl")


def anhang():
    s = neu("Anlagenverzeichnis: die beigefügten Unterlagen", "Anlagenverzeichnis", False)
    texte = ["Anlagenbewertung nach DIN V 4701-10", "Energieausweis nach §§ 16 ff. EnEV",
             "Ausführlicher Nachweis nach EnEV", "Schornsteinfegerprotokoll", "U - Wert - Berechnung der Bauteile",
             "Dokumentation der Anschlüsse: Wärmebrücken / Luftdichtheit", "Messprotokoll Blowerdoor - Drucktest",
             "Informationen zum energiebewussten Verhalten"]
    y = 540
    for n in range(1, 18):
        s.rahmen(230, y + 5, 270, y + 45, stift=2)
        # The mark at 8 pt, its capitals in the middle of the box and clear of its four sides
        # (at 10 pt it filled the box from side to side).
        s.feld("Anlage%d" % n, 230, y + 10, 270, y + 45, groesse=8, fett=1, ausrichtung="mitte")
        if n <= 8:
            s.text(300, y + 5, 1880, y + 50, texte[n - 1], groesse=9)
        else:
            s.feld("AnlageText%d" % (n - 8), 300, y + 5, 1880, y + 50, groesse=9)
        y += 60
    s.speichern("EBeratungAnlageverzeichnis.tpl")


# --- the traffic lights: three lamps side by side, 90 x 30 pixels ----------------------------

FARBE = {"gruen": (40, 170, 60), "gelb": (245, 200, 30), "rot": (215, 40, 35)}


def ampel(lampen):
    b, h = 90, 30
    zeilen = []
    for y in range(h):
        z = []
        for x in range(b):
            i = x // 30
            cx, cy = i * 30 + 14.5, 14.5
            if (x - cx) ** 2 + (y - cy) ** 2 <= 12.5 ** 2:
                z.append(FARBE[lampen[i]])
            elif (x - cx) ** 2 + (y - cy) ** 2 <= 14 ** 2:
                z.append((70, 70, 70))
            else:
                z.append((255, 255, 255))
        zeilen.append(z)
    return b, h, zeilen


def png(datei, bild):
    b, h, zeilen = bild
    roh = b"".join(b"\0" + b"".join(struct.pack("BBB", *p) for p in z) for z in zeilen)

    def block(art, daten):
        return struct.pack(">I", len(daten)) + art + daten + struct.pack(">I", zlib.crc32(art + daten) & 0xFFFFFFFF)

    inhalt = (b"\x89PNG\r\n\x1a\n" + block(b"IHDR", struct.pack(">IIBBBBB", b, h, 8, 2, 0, 0, 0))
              + block(b"IDAT", zlib.compress(roh, 9)) + block(b"IEND", b""))
    with open(os.path.join(ORDNER, datei), "wb") as f:
        f.write(inhalt)


def rtf_leer():
    with open(os.path.join(ORDNER, "qvr_empty.rtf"), "w", encoding="ascii") as f:
        f.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 \\par}\n")


titel()
inhalt()
fotos()
beschreibung("EBeratungBeschreibung.tpl", "Zustand des Gebäudes",
             ["Gebäudehülle", "Anlagentechnik", "Wärmebrücken", "Bewohner"])
beschreibung("EBeratungVorschlaege.tpl", "Energiesparmaßnahmen",
             ["Gebäudehülle", "Anlagentechnik", "Wärmebrücken", "Erneuerbare Energien"])
rtf("EBeratungRTFBeschreibung.tpl", "EBeratungBeschrRahmen.tpl", "Zustand des Gebäudes",
    ["RTFDateiVorschlag%d" % i for i in range(1, 5)])
rtf("EBeratungRTFVorschlaege.tpl", "EBeratungRahmen.tpl", "Energiesparmaßnahmen",
    ["RTFDateiVorschlag%d" % i for i in range(1, 5)])
rtf("EBeratungRTF.tpl", "EBeratungErgebnisRahmen.tpl", "Bewertung der Maßnahmen", ["RTFDatei"])
anforderungen()
ohne_variante()
bauteile()
anlage()
verbrauch()
verbrauchkosten()
bestand("EBeratungBestand.tpl", False)
bestand("EBeratungBestanda.tpl", True)
unabhkosten()
bilanz()
modern("EBeratungModern1.tpl", False)
modern("EBeratungModern1a.tpl", True)
modern2()
wirtschaft()
vergleichtabelle()
vergleichdiagramme("EBeratungVergleichDiagramme.tpl", "Vergleich: Endenergie und Energiekosten",
                   "Endenergiebedarf", "Energiekosten")
vergleichdiagramme("EBeratungVergleichDiagramme2.tpl", "Vergleich: Primärenergie und CO2-Emissionen",
                   "Primärenergiebedarf", "CO2-Äquivalent-Emissionen")
vergleichdiagramme("EBeratungVergleichDiagrammeEmissionen.tpl", "Vergleich: Emissionen", None, None, True)
ergebnis()
rand()
anhang()
for name, lampen in [("gruengruengruen", ("gruen", "gruen", "gruen")), ("gruengruengelb", ("gruen", "gruen", "gelb")),
                     ("gruengelbgelb", ("gruen", "gelb", "gelb")), ("gelbgelbrot", ("gelb", "gelb", "rot")),
                     ("gelbrotrot", ("gelb", "rot", "rot")), ("rotrotrot", ("rot", "rot", "rot")),
                     ("gelbgelbgelb", ("gelb", "gelb", "gelb"))]:
    png(name + ".png", ampel(lampen))
rtf_leer()
