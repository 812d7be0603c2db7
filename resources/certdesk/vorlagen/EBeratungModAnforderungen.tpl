<?xml version="1.0" encoding="UTF-8"?>
<!-- Überblick: Baumaßnahme, Anforderungen und ihre Erfüllung, Diagramm der Anforderungen -->
<vorlage>
  <flaeche x="200" y="100" x2="1900" y2="200" farbe="#e6eef5"/>
  <text x="220" y="115" x2="1200" y2="190" groesse="16" fett="1" farbe="#1f4e79">Energieberatungsbericht</text>
  <text x="1200" y="120" x2="1880" y2="160" groesse="9" ausrichtung="rechts" farbe="#1f4e79">Vor-Ort-Beratung</text>
  <feld x="1500" y="155" x2="1880" y2="195" quelle="Energieberatung" name="Berichtdatum" groesse="8" ausrichtung="rechts"></feld>
  <text x="220" y="215" x2="420" y2="260" groesse="8" fett="1">Objekt:</text>
  <feld x="420" y="215" x2="1880" y2="260" quelle="Energieberatung" name="Objektadresse" groesse="8"></feld>
  <feld x="200" y="280" x2="1900" y2="340" quelle="Energieberatung" name="Kopfzeile2" groesse="11" fett="1" farbe="#1f4e79" ausrichtung="mitte"></feld>
  <text x="200" y="400" x2="1900" y2="470" groesse="14" fett="1">Überblick: Baumaßnahme und Anforderungen</text>
  <linie x="200" y="480" x2="1900" y2="480" stift="4" farbe="#1f4e79"/>
  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#1f4e79"/>
  <feld x="200" y="2835" x2="1500" y2="2880" quelle="Energieberatung" name="Copyright" groesse="7" farbe="#606060"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld x="1810" y="2835" x2="1900" y2="2880" quelle="Energieberatung" name="Seitenzahl" groesse="8" ausrichtung="rechts"></feld>
  <text x="220" y="500" x2="700" y2="550" groesse="10" fett="1">Baumaßnahme:</text>
  <feld x="700" y="500" x2="1880" y2="600" quelle="Energieberatung" name="Baumassnahme" groesse="9"></feld>
  <text x="220" y="610" x2="700" y2="660" groesse="10" fett="1">Anforderung:</text>
  <feld x="700" y="610" x2="1880" y2="780" quelle="Energieberatung" name="Anforderung" groesse="9"></feld>
  <feld x="700" y="780" x2="1880" y2="880" quelle="Energieberatung" name="KurzeBeschreibung" groesse="8" kursiv="1"></feld>
  <text x="220" y="890" x2="1880" y2="940" groesse="10" fett="1">Erfüllung der Anforderungen</text>
  <flaeche x="220" y="945" x2="1880" y2="995" farbe="#e6eef5"/>
  <text x="230" y="950" x2="1480" y2="995" groesse="8" fett="1">Anforderung</text>
  <text x="1490" y="950" x2="1680" y2="995" groesse="8" fett="1" ausrichtung="mitte">erfüllt</text>
  <text x="1690" y="950" x2="1870" y2="995" groesse="8" fett="1" ausrichtung="mitte">nicht erfüllt</text>
  <text x="230" y="999" x2="1480" y2="1035" groesse="8">Primärenergiebedarf: Höchstwert des Neubau-Niveaus</text>
  <feld x="1490" y="997" x2="1680" y2="1035" quelle="Energieberatung" name="Sanierung11" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <feld x="1690" y="997" x2="1870" y2="1035" quelle="Energieberatung" name="Sanierung21" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <linie x="220" y="1035" x2="1880" y2="1035" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1039" x2="1480" y2="1075" groesse="8">Transmissionswärmeverlust: Höchstwert des Neubau-Niveaus</text>
  <feld x="1490" y="1037" x2="1680" y2="1075" quelle="Energieberatung" name="Sanierung12" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <feld x="1690" y="1037" x2="1870" y2="1075" quelle="Energieberatung" name="Sanierung22" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <linie x="220" y="1075" x2="1880" y2="1075" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1079" x2="1480" y2="1115" groesse="8">Primärenergiebedarf: Höchstwert + 40 % (Sanierung)</text>
  <feld x="1490" y="1077" x2="1680" y2="1115" quelle="Energieberatung" name="Sanierung13" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <feld x="1690" y="1077" x2="1870" y2="1115" quelle="Energieberatung" name="Sanierung23" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <linie x="220" y="1115" x2="1880" y2="1115" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1119" x2="1480" y2="1155" groesse="8">Transmissionswärmeverlust: Höchstwert + 40 % (Sanierung)</text>
  <feld x="1490" y="1117" x2="1680" y2="1155" quelle="Energieberatung" name="Sanierung14" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <feld x="1690" y="1117" x2="1870" y2="1155" quelle="Energieberatung" name="Sanierung24" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <linie x="220" y="1155" x2="1880" y2="1155" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1159" x2="1480" y2="1195" groesse="8">Bauteilanforderungen der geänderten Außenbauteile</text>
  <feld x="1490" y="1157" x2="1680" y2="1195" quelle="Energieberatung" name="Sanierung15" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <feld x="1690" y="1157" x2="1870" y2="1195" quelle="Energieberatung" name="Sanierung25" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <linie x="220" y="1195" x2="1880" y2="1195" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1199" x2="1480" y2="1235" groesse="8">Anforderungen KfW-Effizienzhaus 70</text>
  <feld x="1490" y="1197" x2="1680" y2="1235" quelle="Energieberatung" name="Sanierung16" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <feld x="1690" y="1197" x2="1870" y2="1235" quelle="Energieberatung" name="Sanierung26" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <linie x="220" y="1235" x2="1880" y2="1235" stift="1" farbe="#b0b0b0"/>
  <text x="230" y="1239" x2="1480" y2="1275" groesse="8">Anforderungen KfW-Effizienzhaus 55</text>
  <feld x="1490" y="1237" x2="1680" y2="1275" quelle="Energieberatung" name="Sanierung17" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <feld x="1690" y="1237" x2="1870" y2="1275" quelle="Energieberatung" name="Sanierung27" groesse="9" fett="1" ausrichtung="mitte"></feld>
  <linie x="220" y="1275" x2="1880" y2="1275" stift="1" farbe="#b0b0b0"/>
  <rahmen x="220" y="945" x2="1880" y2="1275" stift="2"/>
  <feld x="220" y="1280" x2="1880" y2="1315" quelle="Energieberatung" name="Sanierungsmarken" groesse="7"></feld>
  <feld x="220" y="2320" x2="1880" y2="2380" quelle="Energieberatung" name="OhneQPDoppelStrich" groesse="8" fett="1"></feld>
  <feld x="220" y="2380" x2="1880" y2="2440" quelle="Energieberatung" name="Prozent76HTStrich" groesse="8"></feld>
  <text x="220" y="2460" x2="1880" y2="2600" groesse="8" farbe="#404040">Die Balken zeigen die Höchstwerte der Anforderungsniveaus und den Ist-Wert des Gebäudes
in Prozent des Neubau-Niveaus (= 100 %).</text>
</vorlage>
