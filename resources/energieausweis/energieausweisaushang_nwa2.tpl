<?xml version="1.0" encoding="UTF-8"?>
<!-- Energieausweis, Aushang -->
<vorlage>
  <flaeche x="100" y="100" x2="2000" y2="330" farbe="#e8eef4"/>
  <text x="130" y="120" x2="1500" y2="210" groesse="24" fett="1" farbe="#1f4e79">ENERGIEAUSWEIS</text>
  <text x="130" y="205" x2="1500" y2="260" groesse="14" fett="1" farbe="#1f4e79">für Nichtwohngebäude</text>
  <text x="130" y="262" x2="1500" y2="310" groesse="8">gemäß § 16 Abs. 3 Energieeinsparverordnung (EnEV)</text>
  <text x="1550" y="120" x2="1970" y2="170" groesse="9" ausrichtung="rechts"></text>
  <feld x="130" y="335" x2="1970" y2="385" quelle="Energieausweis" name="WarnungPlanungsvariante" groesse="9" fett="1" farbe="#c00000" ausrichtung="mitte"></feld>
  <text x="130" y="390" x2="1970" y2="470" groesse="13" fett="1">Aushang: Energiebedarf</text>
  <linie x="100" y="470" x2="2000" y2="470" stift="4"/>
  <text x="1300" y="390" x2="1600" y2="470" groesse="10" ausrichtung="rechts">Datum:</text>
  <feld x="1610" y="390" x2="2000" y2="470" quelle="Energieausweis" name="Datum" groesse="10" fett="1"></feld>
  <rahmen x="100" y="560" x2="620" y2="620" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="572" x2="610" y2="620" groesse="8" fett="1">Eigentümer</text>
  <rahmen x="620" y="560" x2="1480" y2="620" stift="2"/>
  <feld x="635" y="572" x2="1470" y2="620" quelle="Energieausweis" name="Eigentuemer" groesse="9"></feld>
  <rahmen x="100" y="620" x2="620" y2="680" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="632" x2="610" y2="680" groesse="8" fett="1">Hauptnutzung / Gebäudekategorie</text>
  <rahmen x="620" y="620" x2="1480" y2="680" stift="2"/>
  <feld x="635" y="632" x2="1470" y2="680" quelle="Energieausweis" name="Gebaeudetyp" groesse="9"></feld>
  <rahmen x="100" y="680" x2="620" y2="740" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="692" x2="610" y2="740" groesse="8" fett="1">Sonderzone(n)</text>
  <rahmen x="620" y="680" x2="1480" y2="740" stift="2"/>
  <feld x="635" y="692" x2="1050" y2="740" quelle="Energieausweis" name="Sonderzone1" groesse="8"></feld>
  <feld x="1060" y="692" x2="1470" y2="740" quelle="Energieausweis" name="Sonderzone2" groesse="8"></feld>
  <rahmen x="100" y="740" x2="620" y2="800" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="752" x2="610" y2="800" groesse="8" fett="1">Adresse</text>
  <rahmen x="620" y="740" x2="1480" y2="800" stift="2"/>
  <feld x="635" y="752" x2="1470" y2="800" quelle="Energieausweis" name="Adresse" groesse="9"></feld>
  <rahmen x="100" y="800" x2="620" y2="860" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="812" x2="610" y2="860" groesse="8" fett="1">Gebäudeteil</text>
  <rahmen x="620" y="800" x2="1480" y2="860" stift="2"/>
  <feld x="635" y="812" x2="1470" y2="860" quelle="Energieausweis" name="Gebaeudeteil" groesse="9"></feld>
  <rahmen x="100" y="860" x2="620" y2="920" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="872" x2="610" y2="920" groesse="8" fett="1">Baujahr Gebäude</text>
  <rahmen x="620" y="860" x2="1480" y2="920" stift="2"/>
  <feld x="635" y="872" x2="1470" y2="920" quelle="Energieausweis" name="BaujahrGebaeude" groesse="9"></feld>
  <rahmen x="100" y="920" x2="620" y2="980" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="932" x2="610" y2="980" groesse="8" fett="1">Baujahr Wärmeerzeuger</text>
  <rahmen x="620" y="920" x2="1480" y2="980" stift="2"/>
  <feld x="635" y="932" x2="1470" y2="980" quelle="Energieausweis" name="BaujahrWaermeerzeuger" groesse="9"></feld>
  <rahmen x="100" y="980" x2="620" y2="1040" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="992" x2="610" y2="1040" groesse="8" fett="1">Baujahr Klimaanlage</text>
  <rahmen x="620" y="980" x2="1480" y2="1040" stift="2"/>
  <feld x="635" y="992" x2="1470" y2="1040" quelle="Energieausweis" name="BaujahrKlimaanlage" groesse="9"></feld>
  <rahmen x="100" y="1040" x2="620" y2="1100" stift="2" fuellung="#e8eef4"/>
  <text x="115" y="1052" x2="610" y2="1100" groesse="8" fett="1">Nettogrundfläche</text>
  <rahmen x="620" y="1040" x2="1480" y2="1100" stift="2"/>
  <feld x="635" y="1052" x2="1470" y2="1100" quelle="Energieausweis" name="A_N" groesse="9"></feld>
  <rahmen x="1500" y="560" x2="1900" y2="1250" stift="2"/>
  <text x="100" y="1120" x2="600" y2="1160" groesse="8" fett="1">Warmwasser enthalten</text>
  <rahmen x="620" y="1120" x2="660" y2="1160" stift="2"/>
  <feld x="620" y="1118" x2="660" y2="1160" quelle="Energieausweis" name="WWEnthaltenNW" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="100" y="1170" x2="1480" y2="1210" groesse="8" fett="1">Der Stromverbrauchskennwert enthält den Stromverbrauch für</text>
  <rahmen x="120" y="1215" x2="160" y2="1255" stift="2"/>
  <feld x="120" y="1213" x2="160" y2="1255" quelle="Energieausweis" name="StromFuer0" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1215" x2="555" y2="1260" groesse="8">Heizung</text>
  <rahmen x="580" y="1215" x2="620" y2="1255" stift="2"/>
  <feld x="580" y="1213" x2="620" y2="1255" quelle="Energieausweis" name="StromFuer1" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="635" y="1215" x2="1015" y2="1260" groesse="8">Warmwasser</text>
  <rahmen x="1040" y="1215" x2="1080" y2="1255" stift="2"/>
  <feld x="1040" y="1213" x2="1080" y2="1255" quelle="Energieausweis" name="StromFuer2" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1095" y="1215" x2="1475" y2="1260" groesse="8">Lüftung</text>
  <rahmen x="120" y="1265" x2="160" y2="1305" stift="2"/>
  <feld x="120" y="1263" x2="160" y2="1305" quelle="Energieausweis" name="StromFuer3" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1265" x2="555" y2="1310" groesse="8">eingebaute Beleuchtung</text>
  <rahmen x="580" y="1265" x2="620" y2="1305" stift="2"/>
  <feld x="580" y="1263" x2="620" y2="1305" quelle="Energieausweis" name="StromFuer4" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="635" y="1265" x2="1015" y2="1310" groesse="8">Kühlung</text>
  <rahmen x="1040" y="1265" x2="1080" y2="1305" stift="2"/>
  <feld x="1040" y="1263" x2="1080" y2="1305" quelle="Energieausweis" name="StromFuer5" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1095" y="1265" x2="1475" y2="1310" groesse="8">Sonstiges:</text>
  <feld x="1100" y="1310" x2="1480" y2="1350" quelle="Energieausweis" name="StromSonstige" groesse="8"></feld>
  <text x="100" y="1330" x2="1900" y2="1380" groesse="11" fett="1">Primärenergiebedarf</text>
  <flaeche x="355" y="1490" x2="487" y2="1590" farbe="#2e9e44"/>
  <flaeche x="487" y="1490" x2="619" y2="1590" farbe="#5cb23a"/>
  <flaeche x="619" y="1490" x2="751" y2="1590" farbe="#8cc43c"/>
  <flaeche x="751" y="1490" x2="883" y2="1590" farbe="#bcd43a"/>
  <flaeche x="883" y="1490" x2="1015" y2="1590" farbe="#e4dc34"/>
  <flaeche x="1015" y="1490" x2="1147" y2="1590" farbe="#f4c02c"/>
  <flaeche x="1147" y="1490" x2="1279" y2="1590" farbe="#f09a28"/>
  <flaeche x="1279" y="1490" x2="1411" y2="1590" farbe="#e87024"/>
  <flaeche x="1411" y="1490" x2="1543" y2="1590" farbe="#dc4420"/>
  <flaeche x="1543" y="1490" x2="1675" y2="1590" farbe="#c82a1c"/>
  <rahmen x="355" y="1490" x2="1675" y2="1590" stift="2"/>
  <text x="100" y="1620" x2="1900" y2="1700" groesse="8">Die Kennwerte des berechneten Bedarfs stehen auf Seite 2 des Energieausweises.</text>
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
