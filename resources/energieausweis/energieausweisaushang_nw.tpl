<?xml version="1.0" encoding="UTF-8"?>
<!-- Energieausweis, Aushang -->
<vorlage>
  <flaeche x="100" y="100" x2="2000" y2="330" farbe="#e8eef4"/>
  <text x="130" y="120" x2="1500" y2="210" groesse="24" fett="1" farbe="#1f4e79">ENERGIEAUSWEIS</text>
  <text x="130" y="205" x2="1500" y2="260" groesse="14" fett="1" farbe="#1f4e79">für Nichtwohngebäude</text>
  <text x="130" y="262" x2="1500" y2="310" groesse="8">gemäß § 16 Abs. 3 Energieeinsparverordnung (EnEV)</text>
  <text x="1550" y="120" x2="1970" y2="170" groesse="9" ausrichtung="rechts"></text>
  <feld x="130" y="335" x2="1970" y2="385" quelle="Energieausweis" name="WarnungPlanungsvariante" groesse="9" fett="1" farbe="#c00000" ausrichtung="mitte"></feld>
  <text x="130" y="390" x2="1970" y2="470" groesse="13" fett="1">Aushang: Energieverbrauch</text>
  <linie x="100" y="470" x2="2000" y2="470" stift="4"/>
  <text x="1300" y="390" x2="1600" y2="470" groesse="10" ausrichtung="rechts">Datum:</text>
  <feld x="1610" y="390" x2="2000" y2="470" quelle="Energieausweis" name="Datum" groesse="10" fett="1"></feld>
  <rahmen x="100" y="560" x2="620" y2="630" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="572" x2="610" y2="630" groesse="8" fett="1">Hauptnutzung / Gebäudekategorie</text>
  <rahmen x="620" y="560" x2="1480" y2="630" stift="2"/>
  <feld x="635" y="572" x2="1470" y2="630" quelle="Energieausweis" name="Gebaeudetyp" groesse="9"></feld>
  <rahmen x="100" y="630" x2="620" y2="700" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="642" x2="610" y2="700" groesse="8" fett="1">Sonderzone(n)</text>
  <rahmen x="620" y="630" x2="1480" y2="700" stift="2"/>
  <feld x="635" y="642" x2="1050" y2="700" quelle="Energieausweis" name="Sonderzone1" groesse="8"></feld>
  <feld x="1060" y="642" x2="1470" y2="700" quelle="Energieausweis" name="Sonderzone2" groesse="8"></feld>
  <rahmen x="100" y="700" x2="620" y2="770" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="712" x2="610" y2="770" groesse="8" fett="1">Adresse</text>
  <rahmen x="620" y="700" x2="1480" y2="770" stift="2"/>
  <feld x="635" y="712" x2="1470" y2="770" quelle="Energieausweis" name="Adresse" groesse="9"></feld>
  <rahmen x="100" y="770" x2="620" y2="840" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="782" x2="610" y2="840" groesse="8" fett="1">Gebäudeteil</text>
  <rahmen x="620" y="770" x2="1480" y2="840" stift="2"/>
  <feld x="635" y="782" x2="1470" y2="840" quelle="Energieausweis" name="Gebaeudeteil" groesse="9"></feld>
  <rahmen x="100" y="840" x2="620" y2="910" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="852" x2="610" y2="910" groesse="8" fett="1">Baujahr Gebäude</text>
  <rahmen x="620" y="840" x2="1480" y2="910" stift="2"/>
  <feld x="635" y="852" x2="1470" y2="910" quelle="Energieausweis" name="BaujahrGebaeude" groesse="9"></feld>
  <rahmen x="100" y="910" x2="620" y2="980" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="922" x2="610" y2="980" groesse="8" fett="1">Baujahr Wärmeerzeuger</text>
  <rahmen x="620" y="910" x2="1480" y2="980" stift="2"/>
  <feld x="635" y="922" x2="1470" y2="980" quelle="Energieausweis" name="BaujahrWaermeerzeuger" groesse="9"></feld>
  <rahmen x="100" y="980" x2="620" y2="1050" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="992" x2="610" y2="1050" groesse="8" fett="1">Baujahr Klimaanlage</text>
  <rahmen x="620" y="980" x2="1480" y2="1050" stift="2"/>
  <feld x="635" y="992" x2="1470" y2="1050" quelle="Energieausweis" name="BaujahrKlimaanlage" groesse="9"></feld>
  <rahmen x="100" y="1050" x2="620" y2="1120" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="1062" x2="610" y2="1120" groesse="8" fett="1">Nettogrundfläche</text>
  <rahmen x="620" y="1050" x2="1480" y2="1120" stift="2"/>
  <feld x="635" y="1062" x2="1470" y2="1120" quelle="Energieausweis" name="A_N" groesse="9"></feld>
  <rahmen x="1500" y="560" x2="1900" y2="1250" stift="2"/>
  <text x="100" y="1330" x2="1900" y2="1380" groesse="10" fett="1">Heizenergieverbrauchskennwert</text>
  <flaeche x="355" y="1495" x2="487" y2="1555" farbe="#2e9e44"/>
  <flaeche x="487" y="1495" x2="619" y2="1555" farbe="#5cb23a"/>
  <flaeche x="619" y="1495" x2="751" y2="1555" farbe="#8cc43c"/>
  <flaeche x="751" y="1495" x2="883" y2="1555" farbe="#bcd43a"/>
  <flaeche x="883" y="1495" x2="1015" y2="1555" farbe="#e4dc34"/>
  <flaeche x="1015" y="1495" x2="1147" y2="1555" farbe="#f4c02c"/>
  <flaeche x="1147" y="1495" x2="1279" y2="1555" farbe="#f09a28"/>
  <flaeche x="1279" y="1495" x2="1411" y2="1555" farbe="#e87024"/>
  <flaeche x="1411" y="1495" x2="1543" y2="1555" farbe="#dc4420"/>
  <flaeche x="1543" y="1495" x2="1675" y2="1555" farbe="#c82a1c"/>
  <rahmen x="355" y="1495" x2="1675" y2="1555" stift="2"/>
  <text x="100" y="1880" x2="1900" y2="1930" groesse="10" fett="1">Stromverbrauchskennwert</text>
  <flaeche x="355" y="2045" x2="487" y2="2105" farbe="#2e9e44"/>
  <flaeche x="487" y="2045" x2="619" y2="2105" farbe="#5cb23a"/>
  <flaeche x="619" y="2045" x2="751" y2="2105" farbe="#8cc43c"/>
  <flaeche x="751" y="2045" x2="883" y2="2105" farbe="#bcd43a"/>
  <flaeche x="883" y="2045" x2="1015" y2="2105" farbe="#e4dc34"/>
  <flaeche x="1015" y="2045" x2="1147" y2="2105" farbe="#f4c02c"/>
  <flaeche x="1147" y="2045" x2="1279" y2="2105" farbe="#f09a28"/>
  <flaeche x="1279" y="2045" x2="1411" y2="2105" farbe="#e87024"/>
  <flaeche x="1411" y="2045" x2="1543" y2="2105" farbe="#dc4420"/>
  <flaeche x="1543" y="2045" x2="1675" y2="2105" farbe="#c82a1c"/>
  <rahmen x="355" y="2045" x2="1675" y2="2105" stift="2"/>
  <text x="100" y="1290" x2="700" y2="1335" groesse="8" fett="1">Warmwasser enthalten</text>
  <rahmen x="720" y="1290" x2="760" y2="1330" stift="2"/>
  <feld x="720" y="1288" x2="760" y2="1330" quelle="Energieausweis" name="WWEnthaltenNW" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="100" y="2200" x2="1900" y2="2245" groesse="8" fett="1">Der Stromverbrauchskennwert enthält den Stromverbrauch für</text>
  <rahmen x="120" y="2255" x2="160" y2="2295" stift="2"/>
  <feld x="120" y="2253" x2="160" y2="2295" quelle="Energieausweis" name="StromFuer0" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="2255" x2="675" y2="2300" groesse="8">Heizung</text>
  <rahmen x="740" y="2255" x2="780" y2="2295" stift="2"/>
  <feld x="740" y="2253" x2="780" y2="2295" quelle="Energieausweis" name="StromFuer1" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="795" y="2255" x2="1295" y2="2300" groesse="8">Warmwasser</text>
  <rahmen x="1360" y="2255" x2="1400" y2="2295" stift="2"/>
  <feld x="1360" y="2253" x2="1400" y2="2295" quelle="Energieausweis" name="StromFuer2" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1415" y="2255" x2="1915" y2="2300" groesse="8">Lüftung</text>
  <rahmen x="120" y="2310" x2="160" y2="2350" stift="2"/>
  <feld x="120" y="2308" x2="160" y2="2350" quelle="Energieausweis" name="StromFuer3" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="2310" x2="675" y2="2355" groesse="8">eingebaute Beleuchtung</text>
  <rahmen x="740" y="2310" x2="780" y2="2350" stift="2"/>
  <feld x="740" y="2308" x2="780" y2="2350" quelle="Energieausweis" name="StromFuer4" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="795" y="2310" x2="1295" y2="2355" groesse="8">Kühlung</text>
  <rahmen x="1360" y="2310" x2="1400" y2="2350" stift="2"/>
  <feld x="1360" y="2308" x2="1400" y2="2350" quelle="Energieausweis" name="StromFuer5" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1415" y="2310" x2="1915" y2="2355" groesse="8">Sonstiges:</text>
  <feld x="1480" y="2310" x2="2000" y2="2355" quelle="Energieausweis" name="StromSonstige" groesse="8"></feld>
  <text x="100" y="2380" x2="1000" y2="2425" groesse="10" fett="1">Aussteller</text>
  <feld x="100" y="2435" x2="1250" y2="2480" quelle="Energieausweis" name="Aussteller1" groesse="9"></feld>
  <feld x="100" y="2485" x2="1250" y2="2530" quelle="Energieausweis" name="Aussteller2" groesse="9"></feld>
  <feld x="100" y="2535" x2="1250" y2="2580" quelle="Energieausweis" name="Aussteller3" groesse="9"></feld>
  <feld x="100" y="2585" x2="1250" y2="2630" quelle="Energieausweis" name="Aussteller4" groesse="9"></feld>
  <text x="100" y="2690" x2="400" y2="2730" groesse="8">Datum</text>
  <feld x="400" y="2680" x2="900" y2="2730" quelle="Energieausweis" name="Datum" groesse="9"></feld>
  <linie x="1360" y="2715" x2="1910" y2="2715" stift="2"/>
  <text x="1360" y="2720" x2="1910" y2="2760" groesse="7" ausrichtung="mitte">Unterschrift des Ausstellers</text>
  <linie x="100" y="2850" x2="2000" y2="2850" stift="1"/>
  <feld x="100" y="2860" x2="2000" y2="2900" quelle="Energieausweis" name="QVRCopyright" groesse="7" farbe="#606060"></feld>
</vorlage>
