<?xml version="1.0" encoding="UTF-8"?>
<!-- Energieausweis, Seite 2: Berechneter Energiebedarf des Gebäudes -->
<vorlage>
  <flaeche x="100" y="100" x2="2000" y2="330" farbe="#e8eef4"/>
  <text x="130" y="120" x2="1500" y2="210" groesse="24" fett="1" farbe="#1f4e79">ENERGIEAUSWEIS</text>
  <text x="130" y="205" x2="1500" y2="260" groesse="14" fett="1" farbe="#1f4e79">für Wohngebäude</text>
  <text x="130" y="262" x2="1500" y2="310" groesse="8">gemäß den §§ 16 ff. Energieeinsparverordnung (EnEV)</text>
  <text x="1550" y="120" x2="1970" y2="170" groesse="9" ausrichtung="rechts">2</text>
  <feld x="130" y="335" x2="1970" y2="385" quelle="Energieausweis" name="WarnungPlanungsvariante" groesse="9" fett="1" farbe="#c00000" ausrichtung="mitte"></feld>
  <text x="130" y="390" x2="1970" y2="470" groesse="13" fett="1">Berechneter Energiebedarf des Gebäudes</text>
  <linie x="100" y="470" x2="2000" y2="470" stift="4"/>
  <text x="1250" y="480" x2="1700" y2="530" groesse="8" ausrichtung="rechts">CO2-Emissionen</text>
  <feld x="1710" y="480" x2="1850" y2="530" quelle="Energieausweis" name="CO2" groesse="9" fett="1" ausrichtung="rechts"></feld>
  <text x="1860" y="480" x2="2000" y2="530" groesse="7">kg/(m²a)</text>
  <feld x="1250" y="532" x2="2000" y2="570" quelle="Energieausweis" name="EmissionHinweis" groesse="7" ausrichtung="rechts"></feld>
  <text x="100" y="540" x2="1900" y2="590" groesse="11" fett="1">Energiebedarf</text>
  <text x="100" y="670" x2="1900" y2="720" groesse="10" fett="1">Endenergiebedarf</text>
  <flaeche x="385" y="840" x2="517" y2="950" farbe="#2e9e44"/>
  <flaeche x="517" y="840" x2="649" y2="950" farbe="#5cb23a"/>
  <flaeche x="649" y="840" x2="781" y2="950" farbe="#8cc43c"/>
  <flaeche x="781" y="840" x2="913" y2="950" farbe="#bcd43a"/>
  <flaeche x="913" y="840" x2="1045" y2="950" farbe="#e4dc34"/>
  <flaeche x="1045" y="840" x2="1177" y2="950" farbe="#f4c02c"/>
  <flaeche x="1177" y="840" x2="1309" y2="950" farbe="#f09a28"/>
  <flaeche x="1309" y="840" x2="1441" y2="950" farbe="#e87024"/>
  <flaeche x="1441" y="840" x2="1573" y2="950" farbe="#dc4420"/>
  <flaeche x="1573" y="840" x2="1705" y2="950" farbe="#c82a1c"/>
  <rahmen x="385" y="840" x2="1705" y2="950" stift="2"/>
  <linie x="385" y="950" x2="385" y2="970" stift="2"/>
  <text x="325" y="970" x2="445" y2="1015" groesse="8" ausrichtung="mitte">0</text>
  <linie x="530" y="950" x2="530" y2="970" stift="2"/>
  <text x="470" y="970" x2="590" y2="1015" groesse="8" ausrichtung="mitte">50</text>
  <linie x="675" y="950" x2="675" y2="970" stift="2"/>
  <text x="615" y="970" x2="735" y2="1015" groesse="8" ausrichtung="mitte">100</text>
  <linie x="820" y="950" x2="820" y2="970" stift="2"/>
  <text x="760" y="970" x2="880" y2="1015" groesse="8" ausrichtung="mitte">150</text>
  <linie x="965" y="950" x2="965" y2="970" stift="2"/>
  <text x="905" y="970" x2="1025" y2="1015" groesse="8" ausrichtung="mitte">200</text>
  <linie x="1110" y="950" x2="1110" y2="970" stift="2"/>
  <text x="1050" y="970" x2="1170" y2="1015" groesse="8" ausrichtung="mitte">250</text>
  <linie x="1255" y="950" x2="1255" y2="970" stift="2"/>
  <text x="1195" y="970" x2="1315" y2="1015" groesse="8" ausrichtung="mitte">300</text>
  <linie x="1400" y="950" x2="1400" y2="970" stift="2"/>
  <text x="1340" y="970" x2="1460" y2="1015" groesse="8" ausrichtung="mitte">350</text>
  <linie x="1545" y="950" x2="1545" y2="970" stift="2"/>
  <text x="1485" y="970" x2="1605" y2="1015" groesse="8" ausrichtung="mitte">400</text>
  <text x="1600" y="970" x2="1760" y2="1015" groesse="8" ausrichtung="mitte">&gt; 400</text>
  <text x="100" y="1130" x2="1000" y2="1175" groesse="8" fett="1">Primärenergiebedarf „Gesamtenergieeffizienz“</text>
  <text x="100" y="1180" x2="1900" y2="1225" groesse="9" fett="1">Nachweis der Einhaltung des § 3 oder § 9 Abs. 1 EnEV</text>
  <text x="100" y="1240" x2="700" y2="1285" groesse="8" fett="1">Primärenergiebedarf</text>
  <text x="100" y="1290" x2="500" y2="1335" groesse="8">Gebäude Ist-Wert</text>
  <feld x="500" y="1290" x2="700" y2="1335" quelle="Energieausweis" name="qPIst" groesse="9" ausrichtung="rechts"></feld>
  <feld x="710" y="1290" x2="950" y2="1335" quelle="Energieausweis" name="qPIstEinheit" groesse="7"></feld>
  <text x="100" y="1340" x2="500" y2="1385" groesse="8">EnEV-Anforderungswert</text>
  <feld x="500" y="1340" x2="700" y2="1385" quelle="Energieausweis" name="qPAnforderung" groesse="9" ausrichtung="rechts"></feld>
  <feld x="710" y="1340" x2="950" y2="1385" quelle="Energieausweis" name="qPAnforderungEinheit" groesse="7"></feld>
  <text x="1000" y="1240" x2="1900" y2="1285" groesse="8" fett="1">Energetische Qualität der Gebäudehülle</text>
  <text x="1000" y="1290" x2="1450" y2="1335" groesse="8">Gebäude Ist-Wert H_T'</text>
  <feld x="1450" y="1290" x2="1650" y2="1335" quelle="Energieausweis" name="HTIst" groesse="9" ausrichtung="rechts"></feld>
  <feld x="1660" y="1290" x2="1900" y2="1335" quelle="Energieausweis" name="HTIstEinheit" groesse="7"></feld>
  <text x="1000" y="1340" x2="1450" y2="1385" groesse="8">EnEV-Anforderungswert H_T'</text>
  <feld x="1450" y="1340" x2="1650" y2="1385" quelle="Energieausweis" name="HTAnforderung" groesse="9" ausrichtung="rechts"></feld>
  <feld x="1660" y="1340" x2="1900" y2="1385" quelle="Energieausweis" name="HTAnforderungEinheit" groesse="7"></feld>
  <text x="100" y="1450" x2="1900" y2="1495" groesse="9" fett="1">Endenergiebedarf</text>
  <rahmen x="100" y="1505" x2="700" y2="1595" stift="2" fuellung="#e8eef4"/>
  <text x="110" y="1515" x2="690" y2="1595" groesse="7" fett="1" ausrichtung="mitte">Energieträger</text>
  <rahmen x="700" y="1505" x2="1000" y2="1595" stift="2" fuellung="#e8eef4"/>
  <text x="710" y="1515" x2="990" y2="1595" groesse="7" fett="1" ausrichtung="mitte">Heizung</text>
  <rahmen x="1000" y="1505" x2="1300" y2="1595" stift="2" fuellung="#e8eef4"/>
  <text x="1010" y="1515" x2="1290" y2="1595" groesse="7" fett="1" ausrichtung="mitte">Warmwasser</text>
  <rahmen x="1300" y="1505" x2="1600" y2="1595" stift="2" fuellung="#e8eef4"/>
  <text x="1310" y="1515" x2="1590" y2="1595" groesse="7" fett="1" ausrichtung="mitte">Hilfsgeräte *)</text>
  <rahmen x="1600" y="1505" x2="2000" y2="1595" stift="2" fuellung="#e8eef4"/>
  <text x="1610" y="1515" x2="1990" y2="1595" groesse="7" fett="1" ausrichtung="mitte">Gesamt in kWh/(m²a)</text>
  <text x="700" y="1460" x2="1600" y2="1505" groesse="7" ausrichtung="mitte">Jährlicher Endenergiebedarf in kWh/(m²a) für</text>
  <rahmen x="100" y="1595" x2="700" y2="1655" stift="1"/>
  <feld x="110" y="1603" x2="690" y2="1655" quelle="Energieausweis" name="Bedarf11" groesse="8" ausrichtung="links"></feld>
  <rahmen x="700" y="1595" x2="1000" y2="1655" stift="1"/>
  <feld x="710" y="1603" x2="990" y2="1655" quelle="Energieausweis" name="Bedarf12" groesse="8" ausrichtung="rechts"></feld>
  <rahmen x="1000" y="1595" x2="1300" y2="1655" stift="1"/>
  <feld x="1010" y="1603" x2="1290" y2="1655" quelle="Energieausweis" name="Bedarf13" groesse="8" ausrichtung="rechts"></feld>
  <rahmen x="1300" y="1595" x2="1600" y2="1655" stift="1"/>
  <feld x="1310" y="1603" x2="1590" y2="1655" quelle="Energieausweis" name="Bedarf14" groesse="8" ausrichtung="rechts"></feld>
  <rahmen x="1600" y="1595" x2="2000" y2="1655" stift="1"/>
  <feld x="1610" y="1603" x2="1990" y2="1655" quelle="Energieausweis" name="Bedarf15" groesse="8" ausrichtung="rechts"></feld>
  <rahmen x="100" y="1655" x2="700" y2="1715" stift="1"/>
  <feld x="110" y="1663" x2="690" y2="1715" quelle="Energieausweis" name="Bedarf21" groesse="8" ausrichtung="links"></feld>
  <rahmen x="700" y="1655" x2="1000" y2="1715" stift="1"/>
  <feld x="710" y="1663" x2="990" y2="1715" quelle="Energieausweis" name="Bedarf22" groesse="8" ausrichtung="rechts"></feld>
  <rahmen x="1000" y="1655" x2="1300" y2="1715" stift="1"/>
  <feld x="1010" y="1663" x2="1290" y2="1715" quelle="Energieausweis" name="Bedarf23" groesse="8" ausrichtung="rechts"></feld>
  <rahmen x="1300" y="1655" x2="1600" y2="1715" stift="1"/>
  <feld x="1310" y="1663" x2="1590" y2="1715" quelle="Energieausweis" name="Bedarf24" groesse="8" ausrichtung="rechts"></feld>
  <rahmen x="1600" y="1655" x2="2000" y2="1715" stift="1"/>
  <feld x="1610" y="1663" x2="1990" y2="1715" quelle="Energieausweis" name="Bedarf25" groesse="8" ausrichtung="rechts"></feld>
  <rahmen x="100" y="1715" x2="700" y2="1775" stift="1"/>
  <feld x="110" y="1723" x2="690" y2="1775" quelle="Energieausweis" name="Bedarf31" groesse="8" ausrichtung="links"></feld>
  <rahmen x="700" y="1715" x2="1000" y2="1775" stift="1"/>
  <feld x="710" y="1723" x2="990" y2="1775" quelle="Energieausweis" name="Bedarf32" groesse="8" ausrichtung="rechts"></feld>
  <rahmen x="1000" y="1715" x2="1300" y2="1775" stift="1"/>
  <feld x="1010" y="1723" x2="1290" y2="1775" quelle="Energieausweis" name="Bedarf33" groesse="8" ausrichtung="rechts"></feld>
  <rahmen x="1300" y="1715" x2="1600" y2="1775" stift="1"/>
  <feld x="1310" y="1723" x2="1590" y2="1775" quelle="Energieausweis" name="Bedarf34" groesse="8" ausrichtung="rechts"></feld>
  <rahmen x="1600" y="1715" x2="2000" y2="1775" stift="1"/>
  <feld x="1610" y="1723" x2="1990" y2="1775" quelle="Energieausweis" name="Bedarf35" groesse="8" ausrichtung="rechts"></feld>
  <text x="100" y="1815" x2="1900" y2="1860" groesse="9" fett="1">Sonstige Angaben</text>
  <text x="100" y="1875" x2="900" y2="1920" groesse="8" fett="1">Einsetzbarkeit alternativer Energieversorgungssysteme</text>
  <rahmen x="120" y="1930" x2="160" y2="1970" stift="2"/>
  <feld x="120" y="1928" x2="160" y2="1970" quelle="Energieausweis" name="SonstigeAngaben0" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1930" x2="875" y2="1975" groesse="8">nach § 5 EnEV vor Baubeginn geprüft</text>
  <text x="1000" y="1875" x2="1900" y2="1920" groesse="8" fett="1">Nutzung erneuerbarer Energien für</text>
  <rahmen x="1020" y="1930" x2="1060" y2="1970" stift="2"/>
  <feld x="1020" y="1928" x2="1060" y2="1970" quelle="Energieausweis" name="SonstigeAngaben1" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1075" y="1930" x2="1325" y2="1975" groesse="8">Heizung</text>
  <rahmen x="1350" y="1930" x2="1390" y2="1970" stift="2"/>
  <feld x="1350" y="1928" x2="1390" y2="1970" quelle="Energieausweis" name="SonstigeAngaben3" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1405" y="1930" x2="1705" y2="1975" groesse="8">Warmwasser</text>
  <rahmen x="1020" y="1990" x2="1060" y2="2030" stift="2"/>
  <feld x="1020" y="1988" x2="1060" y2="2030" quelle="Energieausweis" name="SonstigeAngaben2" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1075" y="1990" x2="1325" y2="2035" groesse="8">Lüftung</text>
  <rahmen x="1350" y="1990" x2="1390" y2="2030" stift="2"/>
  <feld x="1350" y="1988" x2="1390" y2="2030" quelle="Energieausweis" name="SonstigeAngaben8" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1405" y="1990" x2="1705" y2="2035" groesse="8">Kühlung</text>
  <text x="100" y="2125" x2="900" y2="2170" groesse="8" fett="1">Lüftungskonzept</text>
  <text x="100" y="2175" x2="1900" y2="2220" groesse="8">Die Lüftung erfolgt durch:</text>
  <rahmen x="120" y="2235" x2="160" y2="2275" stift="2"/>
  <feld x="120" y="2233" x2="160" y2="2275" quelle="Energieausweis" name="SonstigeAngaben4" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="2235" x2="575" y2="2280" groesse="8">Fensterlüftung</text>
  <rahmen x="620" y="2235" x2="660" y2="2275" stift="2"/>
  <feld x="620" y="2233" x2="660" y2="2275" quelle="Energieausweis" name="SonstigeAngaben7" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="675" y="2235" x2="1075" y2="2280" groesse="8">Schachtlüftung</text>
  <rahmen x="1120" y="2235" x2="1160" y2="2275" stift="2"/>
  <feld x="1120" y="2233" x2="1160" y2="2275" quelle="Energieausweis" name="SonstigeAngaben5" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1175" y="2235" x2="1975" y2="2280" groesse="8">Lüftungsanlage ohne Wärmerückgewinnung</text>
  <rahmen x="1120" y="2295" x2="1160" y2="2335" stift="2"/>
  <feld x="1120" y="2293" x2="1160" y2="2335" quelle="Energieausweis" name="SonstigeAngaben6" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1175" y="2295" x2="1975" y2="2340" groesse="8">Lüftungsanlage mit Wärmerückgewinnung</text>
  <text x="100" y="2385" x2="1900" y2="2430" groesse="9" fett="1">Erläuterungen zum Berechnungsverfahren</text>
  <text x="100" y="2435" x2="1900" y2="2645" groesse="8">Das verwendete Berechnungsverfahren ist durch die Energieeinsparverordnung vorgegeben. Insbesondere wegen standardisierter Randbedingungen erlauben die angegebenen Werte keine Rückschlüsse auf den tatsächlichen Energieverbrauch. Die ausgewiesenen Bedarfswerte sind spezifische Werte nach der EnEV pro Quadratmeter Gebäudenutzfläche (A_N). *) ggf. einschließlich Kühlung</text>
  <linie x="100" y="2850" x2="2000" y2="2850" stift="1"/>
  <feld x="100" y="2860" x2="2000" y2="2900" quelle="Energieausweis" name="QVRCopyright" groesse="7" farbe="#606060"></feld>
</vorlage>
