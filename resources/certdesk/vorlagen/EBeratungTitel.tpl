<?xml version="1.0" encoding="UTF-8"?>
<!-- Titelseite: Gebäude, Titelfoto, Eigentümer, Berater mit Unterschrift -->
<vorlage>
  <flaeche x="200" y="100" x2="1900" y2="330" farbe="#e6eef5"/>
  <text x="220" y="130" x2="1880" y2="230" groesse="24" fett="1" farbe="#1f4e79" ausrichtung="mitte">Energieberatungsbericht</text>
  <text x="220" y="235" x2="1880" y2="290" groesse="12" ausrichtung="mitte">Bericht zur Vor-Ort-Beratung</text>
  <linie x="200" y="330" x2="1900" y2="330" stift="5" farbe="#1f4e79"/>
  <text x="220" y="370" x2="500" y2="420" groesse="11" fett="1">Objekt:</text>
  <feld x="500" y="370" x2="1880" y2="420" quelle="Energieberatung" name="Objektadresse" groesse="11" fett="1"></feld>
  <feld x="500" y="430" x2="1880" y2="480" quelle="Energieberatung" name="Gebäudetyp" groesse="10"></feld>
  <feld x="500" y="480" x2="1880" y2="530" quelle="Energieberatung" name="GebäudetypZeile2" groesse="10"></feld>
  <feld x="500" y="530" x2="1880" y2="580" quelle="Energieberatung" name="GebäudetypZeile3" groesse="10"></feld>
  <rahmen x="230" y="670" x2="1870" y2="1460" stift="1" farbe="#b0b0b0"/>
  <text x="220" y="1500" x2="1880" y2="1550" groesse="11" fett="1">Gebäudedaten</text>
  <text x="220" y="1563" x2="810" y2="1610" groesse="9">Baujahr Gebäude</text>
  <feld x="820" y="1563" x2="1880" y2="1610" quelle="Energieberatung" name="BaujahrGebäude" groesse="9"></feld>
  <linie x="220" y="1610" x2="1880" y2="1610" stift="1" farbe="#b0b0b0"/>
  <text x="220" y="1618" x2="810" y2="1665" groesse="9">Baujahr Heizungsanlage</text>
  <feld x="820" y="1618" x2="1880" y2="1665" quelle="Energieberatung" name="BaujahrHA" groesse="9"></feld>
  <linie x="220" y="1665" x2="1880" y2="1665" stift="1" farbe="#b0b0b0"/>
  <text x="220" y="1673" x2="810" y2="1720" groesse="9">Anzahl Wohneinheiten</text>
  <feld x="820" y="1673" x2="1880" y2="1720" quelle="Energieberatung" name="AnzahlEinheiten" groesse="9"></feld>
  <linie x="220" y="1720" x2="1880" y2="1720" stift="1" farbe="#b0b0b0"/>
  <text x="220" y="1728" x2="810" y2="1775" groesse="9">Anzahl Vollgeschosse</text>
  <feld x="820" y="1728" x2="1880" y2="1775" quelle="Energieberatung" name="AnzahlVollgeschosse" groesse="9"></feld>
  <linie x="220" y="1775" x2="1880" y2="1775" stift="1" farbe="#b0b0b0"/>
  <text x="220" y="1783" x2="810" y2="1830" groesse="9">Gebäudenutzfläche (A_N)</text>
  <feld x="820" y="1783" x2="1880" y2="1830" quelle="Energieberatung" name="Fläche" groesse="9"></feld>
  <linie x="220" y="1830" x2="1880" y2="1830" stift="1" farbe="#b0b0b0"/>
  <text x="220" y="1838" x2="810" y2="1885" groesse="9">Beheiztes Gebäudevolumen</text>
  <feld x="820" y="1838" x2="1880" y2="1885" quelle="Energieberatung" name="Volumen" groesse="9"></feld>
  <linie x="220" y="1885" x2="1880" y2="1885" stift="1" farbe="#b0b0b0"/>
  <text x="220" y="1893" x2="810" y2="1940" groesse="9">Kellergeschoss</text>
  <feld x="820" y="1893" x2="1880" y2="1940" quelle="Energieberatung" name="Kellergeschoss" groesse="9"></feld>
  <linie x="220" y="1940" x2="1880" y2="1940" stift="1" farbe="#b0b0b0"/>
  <text x="220" y="1948" x2="810" y2="1995" groesse="9">Dachgeschoss</text>
  <feld x="820" y="1948" x2="1880" y2="1995" quelle="Energieberatung" name="Dachgeschoss" groesse="9"></feld>
  <linie x="220" y="1995" x2="1880" y2="1995" stift="1" farbe="#b0b0b0"/>
  <feld x="220" y="2003" x2="810" y2="2050" quelle="Energieberatung" name="WohnflaecheText" groesse="9"></feld>
  <feld x="820" y="2003" x2="1880" y2="2050" quelle="Energieberatung" name="Wohnflaeche" groesse="9"></feld>
  <text x="220" y="2075" x2="1000" y2="2125" groesse="10" fett="1">Eigentümer / Auftraggeber</text>
  <text x="1100" y="2075" x2="1880" y2="2125" groesse="10" fett="1">Energieberater</text>
  <feld x="220" y="2130" x2="1000" y2="2570" quelle="Energieberatung" name="EigentümerZeilen" groesse="9"></feld>
  <feld x="1100" y="2130" x2="1880" y2="2570" quelle="Energieberatung" name="AusstellerZeilen" groesse="9"></feld>
  <text x="220" y="2640" x2="500" y2="2690" groesse="9">Datum:</text>
  <feld x="500" y="2640" x2="1000" y2="2690" quelle="Energieberatung" name="Berichtdatum" groesse="9"></feld>
  <linie x="1270" y="2725" x2="1820" y2="2725" stift="2"/>
  <text x="1270" y="2735" x2="1820" y2="2775" groesse="7" ausrichtung="mitte">Unterschrift des Energieberaters</text>
  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#1f4e79"/>
  <feld x="200" y="2835" x2="1500" y2="2880" quelle="Energieberatung" name="Copyright" groesse="7" farbe="#606060"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld x="1810" y="2835" x2="1900" y2="2880" quelle="Energieberatung" name="Seitenzahl" groesse="8" ausrichtung="rechts"></feld>
</vorlage>
