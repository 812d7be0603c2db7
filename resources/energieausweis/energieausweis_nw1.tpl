<?xml version="1.0" encoding="UTF-8"?>
<!-- Energieausweis, Seite 1: Gesamtbewertung / Gebäudedaten -->
<vorlage>
  <flaeche x="100" y="100" x2="2000" y2="330" farbe="#e8eef4"/>
  <text x="130" y="120" x2="1500" y2="210" groesse="24" fett="1" farbe="#1f4e79">ENERGIEAUSWEIS</text>
  <text x="130" y="205" x2="1500" y2="260" groesse="14" fett="1" farbe="#1f4e79">für Nichtwohngebäude</text>
  <text x="130" y="262" x2="1500" y2="310" groesse="8">gemäß den §§ 16 ff. Energieeinsparverordnung (EnEV)</text>
  <text x="1550" y="120" x2="1970" y2="170" groesse="9" ausrichtung="rechts">1</text>
  <feld x="130" y="335" x2="1970" y2="385" quelle="Energieausweis" name="WarnungPlanungsvariante" groesse="9" fett="1" farbe="#c00000" ausrichtung="mitte"></feld>
  <text x="130" y="390" x2="1970" y2="470" groesse="13" fett="1">Gültig bis:</text>
  <linie x="100" y="470" x2="2000" y2="470" stift="4"/>
  <feld x="500" y="390" x2="1100" y2="470" quelle="Energieausweis" name="GueltigBis" groesse="13" fett="1"></feld>
  <text x="100" y="500" x2="1000" y2="550" groesse="11" fett="1">Gebäude</text>
  <rahmen x="100" y="560" x2="620" y2="630" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="572" x2="610" y2="630" groesse="8" fett="1">Hauptnutzung / Gebäudekategorie</text>
  <rahmen x="620" y="560" x2="1480" y2="630" stift="2"/>
  <feld x="635" y="572" x2="1470" y2="630" quelle="Energieausweis" name="Gebaeudetyp" groesse="9"></feld>
  <rahmen x="100" y="630" x2="620" y2="700" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="642" x2="610" y2="700" groesse="8" fett="1">Adresse</text>
  <rahmen x="620" y="630" x2="1480" y2="700" stift="2"/>
  <feld x="635" y="642" x2="1470" y2="700" quelle="Energieausweis" name="Adresse" groesse="9"></feld>
  <rahmen x="100" y="700" x2="620" y2="770" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="712" x2="610" y2="770" groesse="8" fett="1">Gebäudeteil</text>
  <rahmen x="620" y="700" x2="1480" y2="770" stift="2"/>
  <feld x="635" y="712" x2="1470" y2="770" quelle="Energieausweis" name="Gebaeudeteil" groesse="9"></feld>
  <rahmen x="100" y="770" x2="620" y2="840" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="782" x2="610" y2="840" groesse="8" fett="1">Baujahr Gebäude</text>
  <rahmen x="620" y="770" x2="1480" y2="840" stift="2"/>
  <feld x="635" y="782" x2="1470" y2="840" quelle="Energieausweis" name="BaujahrGebaeude" groesse="9"></feld>
  <rahmen x="100" y="840" x2="620" y2="910" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="852" x2="610" y2="910" groesse="8" fett="1">Baujahr Wärmeerzeuger</text>
  <rahmen x="620" y="840" x2="1480" y2="910" stift="2"/>
  <feld x="635" y="852" x2="1470" y2="910" quelle="Energieausweis" name="BaujahrWaermeerzeuger" groesse="9"></feld>
  <rahmen x="100" y="910" x2="620" y2="980" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="922" x2="610" y2="980" groesse="8" fett="1">Baujahr Klimaanlage</text>
  <rahmen x="620" y="910" x2="1480" y2="980" stift="2"/>
  <feld x="635" y="922" x2="1470" y2="980" quelle="Energieausweis" name="BaujahrKlimaanlage" groesse="9"></feld>
  <rahmen x="100" y="980" x2="620" y2="1050" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="992" x2="610" y2="1050" groesse="8" fett="1">Nettogrundfläche</text>
  <rahmen x="620" y="980" x2="1480" y2="1050" stift="2"/>
  <feld x="635" y="992" x2="1470" y2="1050" quelle="Energieausweis" name="A_N" groesse="9"></feld>
  <rahmen x="1500" y="560" x2="1900" y2="1250" stift="2"/>
  <text x="1510" y="880" x2="1890" y2="930" groesse="7" ausrichtung="mitte" farbe="#808080">Gebäudefoto (freiwillig)</text>
  <text x="100" y="1270" x2="1900" y2="1315" groesse="9" fett="1">Anlass der Ausstellung des Energieausweises</text>
  <rahmen x="120" y="1330" x2="160" y2="1370" stift="2"/>
  <feld x="120" y="1328" x2="160" y2="1370" quelle="Energieausweis" name="Anlass0" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1330" x2="715" y2="1375" groesse="8">Neubau</text>
  <rahmen x="740" y="1330" x2="780" y2="1370" stift="2"/>
  <feld x="740" y="1328" x2="780" y2="1370" quelle="Energieausweis" name="Anlass1" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="795" y="1330" x2="1335" y2="1375" groesse="8">Vermietung / Verkauf</text>
  <rahmen x="1360" y="1330" x2="1400" y2="1370" stift="2"/>
  <feld x="1360" y="1328" x2="1400" y2="1370" quelle="Energieausweis" name="Anlass2" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1415" y="1330" x2="1955" y2="1375" groesse="8">Modernisierung (Änderung / Erweiterung)</text>
  <rahmen x="120" y="1390" x2="160" y2="1430" stift="2"/>
  <feld x="120" y="1388" x2="160" y2="1430" quelle="Energieausweis" name="Anlass3" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1390" x2="715" y2="1435" groesse="8">Aushang bei öffentlichen Gebäuden</text>
  <rahmen x="740" y="1390" x2="780" y2="1430" stift="2"/>
  <feld x="740" y="1388" x2="780" y2="1430" quelle="Energieausweis" name="Anlass4" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="795" y="1390" x2="1335" y2="1435" groesse="8">Sonstiges (freiwillig)</text>
  <text x="100" y="1470" x2="1900" y2="1515" groesse="9" fett="1">Hinweise zu den Angaben über die energetische Qualität des Gebäudes</text>
  <text x="100" y="1520" x2="1900" y2="1670" groesse="8">Die energetische Qualität eines Gebäudes kann durch die Berechnung des Energiebedarfs unter standardisierten Randbedingungen oder durch die Auswertung des Energieverbrauchs ermittelt werden. Als Bezugsfläche dient die Nettogrundfläche. Die angegebenen Vergleichswerte sollen überschlägige Vergleiche ermöglichen.</text>
  <rahmen x="120" y="1660" x2="160" y2="1700" stift="2"/>
  <feld x="120" y="1658" x2="160" y2="1700" quelle="Energieausweis" name="HinweisQualität0" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1660" x2="1875" y2="1705" groesse="8">Der Energieausweis wurde auf der Grundlage von Berechnungen des Energiebedarfs erstellt. Die Ergebnisse sind auf Seite 2 dargestellt.</text>
  <rahmen x="120" y="1730" x2="160" y2="1770" stift="2"/>
  <feld x="120" y="1728" x2="160" y2="1770" quelle="Energieausweis" name="HinweisQualität1" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1730" x2="1875" y2="1775" groesse="8">Der Energieausweis wurde auf der Grundlage von Auswertungen des Energieverbrauchs erstellt. Die Ergebnisse sind auf Seite 3 dargestellt.</text>
  <text x="120" y="1800" x2="900" y2="1845" groesse="8">Datenerhebung Bedarf/Verbrauch durch</text>
  <rahmen x="900" y="1800" x2="940" y2="1840" stift="2"/>
  <feld x="900" y="1798" x2="940" y2="1840" quelle="Energieausweis" name="HinweisQualität2" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="955" y="1800" x2="1255" y2="1845" groesse="8">Eigentümer</text>
  <rahmen x="1300" y="1800" x2="1340" y2="1840" stift="2"/>
  <feld x="1300" y="1798" x2="1340" y2="1840" quelle="Energieausweis" name="HinweisQualität3" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1355" y="1800" x2="1655" y2="1845" groesse="8">Aussteller</text>
  <rahmen x="120" y="1870" x2="160" y2="1910" stift="2"/>
  <feld x="120" y="1868" x2="160" y2="1910" quelle="Energieausweis" name="HinweisQualität4" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1870" x2="1875" y2="1915" groesse="8">Dem Energieausweis sind zusätzliche Informationen zur energetischen Qualität beigefügt (freiwillige Angabe).</text>
  <text x="100" y="1950" x2="1900" y2="1995" groesse="9" fett="1">Hinweise zur Verwendung des Energieausweises</text>
  <text x="100" y="2000" x2="1900" y2="2140" groesse="8">Der Energieausweis dient lediglich der Information. Die Angaben im Energieausweis beziehen sich auf das gesamte Gebäude oder den oben bezeichneten Gebäudeteil. Der Energieausweis ist lediglich dafür gedacht, einen überschlägigen Vergleich von Gebäuden zu ermöglichen.</text>
  <text x="100" y="2330" x2="1000" y2="2375" groesse="10" fett="1">Aussteller</text>
  <feld x="100" y="2385" x2="1250" y2="2430" quelle="Energieausweis" name="Aussteller1" groesse="9"></feld>
  <feld x="100" y="2435" x2="1250" y2="2480" quelle="Energieausweis" name="Aussteller2" groesse="9"></feld>
  <feld x="100" y="2485" x2="1250" y2="2530" quelle="Energieausweis" name="Aussteller3" groesse="9"></feld>
  <feld x="100" y="2535" x2="1250" y2="2580" quelle="Energieausweis" name="Aussteller4" groesse="9"></feld>
  <text x="100" y="2660" x2="400" y2="2700" groesse="8">Datum</text>
  <feld x="400" y="2650" x2="900" y2="2700" quelle="Energieausweis" name="Datum" groesse="9"></feld>
  <linie x="1360" y="2685" x2="1910" y2="2685" stift="2"/>
  <text x="1360" y="2690" x2="1910" y2="2730" groesse="7" ausrichtung="mitte">Unterschrift des Ausstellers</text>
  <linie x="100" y="2850" x2="2000" y2="2850" stift="1"/>
  <feld x="100" y="2860" x2="2000" y2="2900" quelle="Energieausweis" name="QVRCopyright" groesse="7" farbe="#606060"></feld>
</vorlage>
