<?xml version="1.0" encoding="UTF-8"?>
<!-- Randbedingungen: Nutzungsfaktor, Energieträger mit Heizwerten und Preisen -->
<vorlage>
  <flaeche x="200" y="100" x2="1900" y2="200" farbe="#e6eef5"/>
  <text x="220" y="115" x2="1200" y2="190" groesse="16" fett="1" farbe="#1f4e79">Energieberatungsbericht</text>
  <text x="1200" y="120" x2="1880" y2="160" groesse="9" ausrichtung="rechts" farbe="#1f4e79">Vor-Ort-Beratung</text>
  <feld x="1500" y="155" x2="1880" y2="195" quelle="Energieberatung" name="Berichtdatum" groesse="8" ausrichtung="rechts"></feld>
  <text x="220" y="215" x2="420" y2="260" groesse="8" fett="1">Objekt:</text>
  <feld x="420" y="215" x2="1880" y2="260" quelle="Energieberatung" name="Objektadresse" groesse="8"></feld>
  <text x="200" y="400" x2="1900" y2="470" groesse="14" fett="1">Randbedingungen</text>
  <linie x="200" y="480" x2="1900" y2="480" stift="4" farbe="#1f4e79"/>
  <linie x="200" y="2820" x2="1900" y2="2820" stift="2" farbe="#1f4e79"/>
  <feld x="200" y="2835" x2="1500" y2="2880" quelle="Energieberatung" name="Copyright" groesse="7" farbe="#606060"></feld>
  <text x="1600" y="2835" x2="1800" y2="2880" groesse="8" ausrichtung="rechts">Seite</text>
  <feld x="1810" y="2835" x2="1900" y2="2880" quelle="Energieberatung" name="Seitenzahl" groesse="8" ausrichtung="rechts"></feld>
  <text x="220" y="520" x2="1880" y2="570" groesse="10" fett="1">Nutzungsfaktor</text>
  <text x="220" y="575" x2="1500" y2="660" groesse="8">Faktor, mit dem der berechnete Energiebedarf an das tatsächliche Nutzerverhalten angepasst wird:</text>
  <feld x="1510" y="575" x2="1870" y2="620" quelle="Energieberatung" name="Nutzungsfaktor" groesse="10" fett="1" ausrichtung="rechts"></feld>
  <text x="220" y="700" x2="1880" y2="750" groesse="10" fett="1">Energieträger, Heizwerte und Preise</text>
  <flaeche x="220" y="760" x2="1880" y2="820" farbe="#e6eef5"/>
  <text x="230" y="770" x2="800" y2="815" groesse="8" fett="1" ausrichtung="links">Energieträger</text>
  <text x="810" y="770" x2="1180" y2="815" groesse="8" fett="1" ausrichtung="rechts">Heizwert</text>
  <text x="1190" y="770" x2="1540" y2="815" groesse="8" fett="1" ausrichtung="rechts">Preis</text>
  <text x="1550" y="770" x2="1870" y2="815" groesse="8" fett="1" ausrichtung="rechts">Preis je kWh</text>
  <feld x="230" y="825" x2="800" y2="870" quelle="Energieberatung" name="ETraegerRandb1" groesse="8"></feld>
  <feld x="810" y="825" x2="1180" y2="870" quelle="Energieberatung" name="Heizwert1" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1190" y="825" x2="1540" y2="870" quelle="Energieberatung" name="Preis1" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1550" y="825" x2="1870" y2="870" quelle="Energieberatung" name="PreiskWh1" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="870" x2="1880" y2="870" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="875" x2="800" y2="920" quelle="Energieberatung" name="ETraegerRandb2" groesse="8"></feld>
  <feld x="810" y="875" x2="1180" y2="920" quelle="Energieberatung" name="Heizwert2" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1190" y="875" x2="1540" y2="920" quelle="Energieberatung" name="Preis2" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1550" y="875" x2="1870" y2="920" quelle="Energieberatung" name="PreiskWh2" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="920" x2="1880" y2="920" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="925" x2="800" y2="970" quelle="Energieberatung" name="ETraegerRandb3" groesse="8"></feld>
  <feld x="810" y="925" x2="1180" y2="970" quelle="Energieberatung" name="Heizwert3" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1190" y="925" x2="1540" y2="970" quelle="Energieberatung" name="Preis3" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1550" y="925" x2="1870" y2="970" quelle="Energieberatung" name="PreiskWh3" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="970" x2="1880" y2="970" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="975" x2="800" y2="1020" quelle="Energieberatung" name="ETraegerRandb4" groesse="8"></feld>
  <feld x="810" y="975" x2="1180" y2="1020" quelle="Energieberatung" name="Heizwert4" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1190" y="975" x2="1540" y2="1020" quelle="Energieberatung" name="Preis4" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1550" y="975" x2="1870" y2="1020" quelle="Energieberatung" name="PreiskWh4" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1020" x2="1880" y2="1020" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1025" x2="800" y2="1070" quelle="Energieberatung" name="ETraegerRandb5" groesse="8"></feld>
  <feld x="810" y="1025" x2="1180" y2="1070" quelle="Energieberatung" name="Heizwert5" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1190" y="1025" x2="1540" y2="1070" quelle="Energieberatung" name="Preis5" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1550" y="1025" x2="1870" y2="1070" quelle="Energieberatung" name="PreiskWh5" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1070" x2="1880" y2="1070" stift="1" farbe="#b0b0b0"/>
  <feld x="230" y="1075" x2="800" y2="1120" quelle="Energieberatung" name="ETraegerRandb6" groesse="8"></feld>
  <feld x="810" y="1075" x2="1180" y2="1120" quelle="Energieberatung" name="Heizwert6" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1190" y="1075" x2="1540" y2="1120" quelle="Energieberatung" name="Preis6" groesse="8" ausrichtung="rechts"></feld>
  <feld x="1550" y="1075" x2="1870" y2="1120" quelle="Energieberatung" name="PreiskWh6" groesse="8" ausrichtung="rechts"></feld>
  <linie x="220" y="1120" x2="1880" y2="1120" stift="1" farbe="#b0b0b0"/>
  <rahmen x="220" y="760" x2="1880" y2="1120" stift="2"/>
  <text x="220" y="1150" x2="1880" y2="1320" groesse="8" farbe="#404040">Die Energiekosten werden mit den angegebenen Preisen ohne Grund- und Zählergebühren berechnet; energieunabhängige Kosten sind gesondert aufgeführt.</text>
</vorlage>
