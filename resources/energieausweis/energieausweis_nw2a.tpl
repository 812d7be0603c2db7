<?xml version="1.0" encoding="UTF-8"?>
<!-- Energieausweis, Seite 2: Berechneter Energiebedarf des Gebäudes -->
<vorlage>
  <flaeche x="100" y="100" x2="2000" y2="330" farbe="#e8eef4"/>
  <text x="130" y="120" x2="1500" y2="210" groesse="24" fett="1" farbe="#1f4e79">ENERGIEAUSWEIS</text>
  <text x="130" y="205" x2="1500" y2="260" groesse="14" fett="1" farbe="#1f4e79">für Nichtwohngebäude</text>
  <text x="130" y="262" x2="1500" y2="310" groesse="8">gemäß den §§ 16 ff. Energieeinsparverordnung (EnEV)</text>
  <text x="1550" y="120" x2="1970" y2="170" groesse="9" ausrichtung="rechts">2</text>
  <feld x="130" y="335" x2="1970" y2="385" quelle="Energieausweis" name="WarnungPlanungsvariante" groesse="9" fett="1" farbe="#c00000" ausrichtung="mitte"></feld>
  <text x="130" y="390" x2="1970" y2="470" groesse="13" fett="1">Berechneter Energiebedarf des Gebäudes</text>
  <linie x="100" y="470" x2="2000" y2="470" stift="4"/>
  <text x="100" y="540" x2="1900" y2="590" groesse="11" fett="1">Primärenergiebedarf</text>
  <flaeche x="355" y="700" x2="487" y2="800" farbe="#2e9e44"/>
  <flaeche x="487" y="700" x2="619" y2="800" farbe="#5cb23a"/>
  <flaeche x="619" y="700" x2="751" y2="800" farbe="#8cc43c"/>
  <flaeche x="751" y="700" x2="883" y2="800" farbe="#bcd43a"/>
  <flaeche x="883" y="700" x2="1015" y2="800" farbe="#e4dc34"/>
  <flaeche x="1015" y="700" x2="1147" y2="800" farbe="#f4c02c"/>
  <flaeche x="1147" y="700" x2="1279" y2="800" farbe="#f09a28"/>
  <flaeche x="1279" y="700" x2="1411" y2="800" farbe="#e87024"/>
  <flaeche x="1411" y="700" x2="1543" y2="800" farbe="#dc4420"/>
  <flaeche x="1543" y="700" x2="1675" y2="800" farbe="#c82a1c"/>
  <rahmen x="355" y="700" x2="1675" y2="800" stift="2"/>
  <text x="100" y="820" x2="1900" y2="870" groesse="8">Die Kennwerte des berechneten Bedarfs stehen in den Unterlagen der Berechnung.</text>
  <text x="100" y="1240" x2="1000" y2="1285" groesse="8" fett="1">Energetische Qualität der Gebäudehülle</text>
  <text x="100" y="1290" x2="550" y2="1335" groesse="8">Gebäude Ist-Wert H_T'</text>
  <feld x="550" y="1290" x2="750" y2="1335" quelle="Energieausweis" name="HTIst" groesse="9" ausrichtung="rechts"></feld>
  <feld x="760" y="1290" x2="1000" y2="1335" quelle="Energieausweis" name="HTIstEinheit" groesse="7"></feld>
  <text x="100" y="1340" x2="550" y2="1385" groesse="8">EnEV-Anforderungswert H_T'</text>
  <feld x="550" y="1340" x2="750" y2="1385" quelle="Energieausweis" name="HTAnforderung" groesse="9" ausrichtung="rechts"></feld>
  <feld x="760" y="1340" x2="1000" y2="1385" quelle="Energieausweis" name="HTAnforderungEinheit" groesse="7"></feld>
  <text x="100" y="1450" x2="1900" y2="1495" groesse="9" fett="1">Sonstige Angaben</text>
  <text x="100" y="1510" x2="900" y2="1555" groesse="8" fett="1">Einsetzbarkeit alternativer Energieversorgungssysteme</text>
  <rahmen x="120" y="1565" x2="160" y2="1605" stift="2"/>
  <feld x="120" y="1563" x2="160" y2="1605" quelle="Energieausweis" name="SonstigeAngaben0" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1565" x2="875" y2="1610" groesse="8">nach § 5 EnEV vor Baubeginn geprüft</text>
  <text x="1000" y="1510" x2="1900" y2="1555" groesse="8" fett="1">Nutzung erneuerbarer Energien für</text>
  <rahmen x="1020" y="1565" x2="1060" y2="1605" stift="2"/>
  <feld x="1020" y="1563" x2="1060" y2="1605" quelle="Energieausweis" name="SonstigeAngaben1" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1075" y="1565" x2="1325" y2="1610" groesse="8">Heizung</text>
  <rahmen x="1350" y="1565" x2="1390" y2="1605" stift="2"/>
  <feld x="1350" y="1563" x2="1390" y2="1605" quelle="Energieausweis" name="SonstigeAngaben3" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1405" y="1565" x2="1705" y2="1610" groesse="8">Warmwasser</text>
  <rahmen x="1020" y="1625" x2="1060" y2="1665" stift="2"/>
  <feld x="1020" y="1623" x2="1060" y2="1665" quelle="Energieausweis" name="SonstigeAngaben2" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1075" y="1625" x2="1325" y2="1670" groesse="8">Lüftung</text>
  <rahmen x="1350" y="1625" x2="1390" y2="1665" stift="2"/>
  <feld x="1350" y="1623" x2="1390" y2="1665" quelle="Energieausweis" name="SonstigeAngaben8" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1405" y="1625" x2="1705" y2="1670" groesse="8">Kühlung</text>
  <rahmen x="1020" y="1685" x2="1060" y2="1725" stift="2"/>
  <feld x="1020" y="1683" x2="1060" y2="1725" quelle="Energieausweis" name="SonstigeAngaben9" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1075" y="1685" x2="1575" y2="1730" groesse="8">eingebaute Beleuchtung</text>
  <text x="100" y="1760" x2="900" y2="1805" groesse="8" fett="1">Lüftungskonzept</text>
  <text x="100" y="1810" x2="1900" y2="1855" groesse="8">Die Lüftung erfolgt durch:</text>
  <rahmen x="120" y="1870" x2="160" y2="1910" stift="2"/>
  <feld x="120" y="1868" x2="160" y2="1910" quelle="Energieausweis" name="SonstigeAngaben4" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1870" x2="575" y2="1915" groesse="8">Fensterlüftung</text>
  <rahmen x="620" y="1870" x2="660" y2="1910" stift="2"/>
  <feld x="620" y="1868" x2="660" y2="1910" quelle="Energieausweis" name="SonstigeAngaben7" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="675" y="1870" x2="1075" y2="1915" groesse="8">Schachtlüftung</text>
  <rahmen x="1120" y="1870" x2="1160" y2="1910" stift="2"/>
  <feld x="1120" y="1868" x2="1160" y2="1910" quelle="Energieausweis" name="SonstigeAngaben5" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1175" y="1870" x2="1975" y2="1915" groesse="8">Lüftungsanlage ohne Wärmerückgewinnung</text>
  <rahmen x="1120" y="1930" x2="1160" y2="1970" stift="2"/>
  <feld x="1120" y="1928" x2="1160" y2="1970" quelle="Energieausweis" name="SonstigeAngaben6" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1175" y="1930" x2="1975" y2="1975" groesse="8">Lüftungsanlage mit Wärmerückgewinnung</text>
  <text x="100" y="2020" x2="1900" y2="2065" groesse="9" fett="1">Erläuterungen zum Berechnungsverfahren</text>
  <text x="100" y="2070" x2="1900" y2="2280" groesse="8">Das verwendete Berechnungsverfahren ist durch die Energieeinsparverordnung vorgegeben. Insbesondere wegen standardisierter Randbedingungen erlauben die angegebenen Werte keine Rückschlüsse auf den tatsächlichen Energieverbrauch. Die ausgewiesenen Bedarfswerte sind spezifische Werte nach der EnEV pro Quadratmeter Nettogrundfläche.</text>
  <linie x="100" y="2850" x2="2000" y2="2850" stift="1"/>
  <feld x="100" y="2860" x2="2000" y2="2900" quelle="Energieausweis" name="QVRCopyright" groesse="7" farbe="#606060"></feld>
</vorlage>
