<?xml version="1.0" encoding="UTF-8"?>
<!-- Energieausweis, Aushang -->
<vorlage>
  <flaeche x="100" y="100" x2="2000" y2="330" farbe="#e8eef4"/>
  <text x="130" y="120" x2="1500" y2="210" groesse="24" fett="1" farbe="#1f4e79">ENERGIEAUSWEIS</text>
  <text x="130" y="205" x2="1500" y2="260" groesse="14" fett="1" farbe="#1f4e79">für Wohngebäude</text>
  <text x="130" y="262" x2="1500" y2="310" groesse="8">gemäß den §§ 16 ff. Energieeinsparverordnung (EnEV)</text>
  <text x="1550" y="120" x2="1970" y2="170" groesse="9" ausrichtung="rechts"></text>
  <feld x="130" y="335" x2="1970" y2="385" quelle="Energieausweis" name="WarnungPlanungsvariante" groesse="9" fett="1" farbe="#c00000" ausrichtung="mitte"></feld>
  <text x="130" y="390" x2="1970" y2="470" groesse="13" fett="1">Aushang</text>
  <linie x="100" y="470" x2="2000" y2="470" stift="4"/>
  <text x="1300" y="390" x2="1600" y2="470" groesse="10" ausrichtung="rechts">Datum:</text>
  <feld x="1610" y="390" x2="2000" y2="470" quelle="Energieausweis" name="Datum" groesse="10" fett="1"></feld>
  <rahmen x="100" y="560" x2="620" y2="630" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="572" x2="610" y2="630" groesse="8" fett="1">Gebäudetyp</text>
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
  <text x="115" y="852" x2="610" y2="910" groesse="8" fett="1">Baujahr Anlagentechnik</text>
  <rahmen x="620" y="840" x2="1480" y2="910" stift="2"/>
  <feld x="635" y="852" x2="1470" y2="910" quelle="Energieausweis" name="BaujahrAnlagentechnik" groesse="9"></feld>
  <rahmen x="100" y="910" x2="620" y2="980" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="922" x2="610" y2="980" groesse="8" fett="1">Anzahl Wohnungen</text>
  <rahmen x="620" y="910" x2="1480" y2="980" stift="2"/>
  <feld x="635" y="922" x2="1470" y2="980" quelle="Energieausweis" name="AnzahlWohnungen" groesse="9"></feld>
  <rahmen x="100" y="980" x2="620" y2="1050" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="992" x2="610" y2="1050" groesse="8" fett="1">Gebäudenutzfläche (A_N)</text>
  <rahmen x="620" y="980" x2="1480" y2="1050" stift="2"/>
  <feld x="635" y="992" x2="1470" y2="1050" quelle="Energieausweis" name="A_N" groesse="9"></feld>
  <rahmen x="1500" y="560" x2="1900" y2="1250" stift="2"/>
  <feld x="100" y="1340" x2="1900" y2="1390" quelle="Energieausweis" name="TextAushang" groesse="11" fett="1"></feld>
  <text x="100" y="1400" x2="1900" y2="1450" groesse="10" fett="1"></text>
  <flaeche x="385" y="1570" x2="517" y2="1680" farbe="#2e9e44"/>
  <flaeche x="517" y="1570" x2="649" y2="1680" farbe="#5cb23a"/>
  <flaeche x="649" y="1570" x2="781" y2="1680" farbe="#8cc43c"/>
  <flaeche x="781" y="1570" x2="913" y2="1680" farbe="#bcd43a"/>
  <flaeche x="913" y="1570" x2="1045" y2="1680" farbe="#e4dc34"/>
  <flaeche x="1045" y="1570" x2="1177" y2="1680" farbe="#f4c02c"/>
  <flaeche x="1177" y="1570" x2="1309" y2="1680" farbe="#f09a28"/>
  <flaeche x="1309" y="1570" x2="1441" y2="1680" farbe="#e87024"/>
  <flaeche x="1441" y="1570" x2="1573" y2="1680" farbe="#dc4420"/>
  <flaeche x="1573" y="1570" x2="1705" y2="1680" farbe="#c82a1c"/>
  <rahmen x="385" y="1570" x2="1705" y2="1680" stift="2"/>
  <linie x="385" y="1680" x2="385" y2="1700" stift="2"/>
  <text x="325" y="1700" x2="445" y2="1745" groesse="8" ausrichtung="mitte">0</text>
  <linie x="530" y="1680" x2="530" y2="1700" stift="2"/>
  <text x="470" y="1700" x2="590" y2="1745" groesse="8" ausrichtung="mitte">50</text>
  <linie x="675" y="1680" x2="675" y2="1700" stift="2"/>
  <text x="615" y="1700" x2="735" y2="1745" groesse="8" ausrichtung="mitte">100</text>
  <linie x="820" y="1680" x2="820" y2="1700" stift="2"/>
  <text x="760" y="1700" x2="880" y2="1745" groesse="8" ausrichtung="mitte">150</text>
  <linie x="965" y="1680" x2="965" y2="1700" stift="2"/>
  <text x="905" y="1700" x2="1025" y2="1745" groesse="8" ausrichtung="mitte">200</text>
  <linie x="1110" y="1680" x2="1110" y2="1700" stift="2"/>
  <text x="1050" y="1700" x2="1170" y2="1745" groesse="8" ausrichtung="mitte">250</text>
  <linie x="1255" y="1680" x2="1255" y2="1700" stift="2"/>
  <text x="1195" y="1700" x2="1315" y2="1745" groesse="8" ausrichtung="mitte">300</text>
  <linie x="1400" y="1680" x2="1400" y2="1700" stift="2"/>
  <text x="1340" y="1700" x2="1460" y2="1745" groesse="8" ausrichtung="mitte">350</text>
  <linie x="1545" y="1680" x2="1545" y2="1700" stift="2"/>
  <text x="1485" y="1700" x2="1605" y2="1745" groesse="8" ausrichtung="mitte">400</text>
  <text x="1600" y="1700" x2="1760" y2="1745" groesse="8" ausrichtung="mitte">&gt; 400</text>
  <text x="100" y="1770" x2="700" y2="1815" groesse="8" fett="1">Energieverbrauch für Warmwasser:</text>
  <rahmen x="720" y="1770" x2="760" y2="1810" stift="2"/>
  <feld x="720" y="1768" x2="760" y2="1810" quelle="Energieausweis" name="WWEnthalten" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="775" y="1770" x2="1075" y2="1815" groesse="8">enthalten</text>
  <rahmen x="1100" y="1770" x2="1140" y2="1810" stift="2"/>
  <feld x="1100" y="1768" x2="1140" y2="1810" quelle="Energieausweis" name="WWNichtEnthalten" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1155" y="1770" x2="1555" y2="1815" groesse="8">nicht enthalten</text>
  <text x="100" y="2330" x2="1000" y2="2375" groesse="10" fett="1">Aussteller</text>
  <feld x="100" y="2385" x2="1250" y2="2430" quelle="Energieausweis" name="Aussteller1" groesse="9"></feld>
  <feld x="100" y="2435" x2="1250" y2="2480" quelle="Energieausweis" name="Aussteller2" groesse="9"></feld>
  <feld x="100" y="2485" x2="1250" y2="2530" quelle="Energieausweis" name="Aussteller3" groesse="9"></feld>
  <feld x="100" y="2535" x2="1250" y2="2580" quelle="Energieausweis" name="Aussteller4" groesse="9"></feld>
  <text x="100" y="2690" x2="400" y2="2730" groesse="8">Datum</text>
  <feld x="400" y="2680" x2="900" y2="2730" quelle="Energieausweis" name="Datum" groesse="9"></feld>
  <linie x="1360" y="2715" x2="1910" y2="2715" stift="2"/>
  <text x="1360" y="2720" x2="1910" y2="2760" groesse="7" ausrichtung="mitte">Unterschrift des Ausstellers</text>
  <linie x="100" y="2850" x2="2000" y2="2850" stift="1"/>
  <feld x="100" y="2860" x2="2000" y2="2900" quelle="Energieausweis" name="QVRCopyright" groesse="7" farbe="#606060"></feld>
</vorlage>
