<?xml version="1.0" encoding="UTF-8"?>
<!-- Energieausweis, Seite 3: Erfasster Energieverbrauch des Gebäudes -->
<vorlage>
  <flaeche x="100" y="100" x2="2000" y2="330" farbe="#e8eef4"/>
  <text x="130" y="120" x2="1500" y2="210" groesse="24" fett="1" farbe="#1f4e79">ENERGIEAUSWEIS</text>
  <text x="130" y="205" x2="1500" y2="260" groesse="14" fett="1" farbe="#1f4e79">für Wohngebäude</text>
  <text x="130" y="262" x2="1500" y2="310" groesse="8">gemäß den §§ 16 ff. Energieeinsparverordnung (EnEV)</text>
  <text x="1550" y="120" x2="1970" y2="170" groesse="9" ausrichtung="rechts">3</text>
  <feld x="130" y="335" x2="1970" y2="385" quelle="Energieausweis" name="WarnungPlanungsvariante" groesse="9" fett="1" farbe="#c00000" ausrichtung="mitte"></feld>
  <text x="130" y="390" x2="1970" y2="470" groesse="13" fett="1">Erfasster Energieverbrauch des Gebäudes</text>
  <linie x="100" y="470" x2="2000" y2="470" stift="4"/>
  <text x="100" y="540" x2="1900" y2="590" groesse="11" fett="1">Energieverbrauchskennwert</text>
  <text x="100" y="670" x2="1900" y2="720" groesse="10" fett="1"></text>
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
  <text x="100" y="1060" x2="700" y2="1105" groesse="8" fett="1">Energieverbrauch für Warmwasser:</text>
  <rahmen x="720" y="1060" x2="760" y2="1100" stift="2"/>
  <feld x="720" y="1058" x2="760" y2="1100" quelle="Energieausweis" name="WWEnthalten" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="775" y="1060" x2="1075" y2="1105" groesse="8">enthalten</text>
  <rahmen x="1100" y="1060" x2="1140" y2="1100" stift="2"/>
  <feld x="1100" y="1058" x2="1140" y2="1100" quelle="Energieausweis" name="WWNichtEnthalten" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="1155" y="1060" x2="1555" y2="1105" groesse="8">nicht enthalten</text>
  <rahmen x="120" y="1130" x2="160" y2="1170" stift="2"/>
  <feld x="120" y="1128" x2="160" y2="1170" quelle="Energieausweis" name="Kuehlung" groesse="10" fett="1" ausrichtung="mitte"></feld>
  <text x="175" y="1130" x2="1925" y2="1210" groesse="8">Das Gebäude wird auch gekühlt; der typische Energieverbrauch für Kühlung beträgt bei zeitgemäßen Geräten etwa 6 kWh je m² Gebäudenutzfläche und Jahr und ist im Energieverbrauchskennwert nicht enthalten.</text>
  <text x="100" y="1240" x2="1900" y2="1285" groesse="9" fett="1">Verbrauchserfassung - Heizung und Warmwasser</text>
  <text x="100" y="1295" x2="920" y2="1335" groesse="7" ausrichtung="mitte">Zeitraum</text>
  <text x="1320" y="1295" x2="2000" y2="1335" groesse="7" ausrichtung="mitte">Kennwerte in kWh/(m²a), bereinigt</text>
  <rahmen x="100" y="1335" x2="330" y2="1425" stift="2" fuellung="#e8eef4"/>
  <text x="105" y="1343" x2="325" y2="1425" groesse="7" fett="1" ausrichtung="mitte">Energieträger</text>
  <rahmen x="330" y="1335" x2="520" y2="1425" stift="2" fuellung="#e8eef4"/>
  <text x="335" y="1343" x2="515" y2="1425" groesse="7" fett="1" ausrichtung="mitte">von</text>
  <rahmen x="520" y="1335" x2="710" y2="1425" stift="2" fuellung="#e8eef4"/>
  <text x="525" y="1343" x2="705" y2="1425" groesse="7" fett="1" ausrichtung="mitte">bis</text>
  <rahmen x="710" y="1335" x2="920" y2="1425" stift="2" fuellung="#e8eef4"/>
  <text x="715" y="1343" x2="915" y2="1425" groesse="7" fett="1" ausrichtung="mitte">Verbrauch
[kWh]</text>
  <rahmen x="920" y="1335" x2="1130" y2="1425" stift="2" fuellung="#e8eef4"/>
  <text x="925" y="1343" x2="1125" y2="1425" groesse="7" fett="1" ausrichtung="mitte">Anteil Warm-
wasser [kWh]</text>
  <rahmen x="1130" y="1335" x2="1320" y2="1425" stift="2" fuellung="#e8eef4"/>
  <text x="1135" y="1343" x2="1315" y2="1425" groesse="7" fett="1" ausrichtung="mitte">Klimafaktor</text>
  <rahmen x="1320" y="1335" x2="1550" y2="1425" stift="2" fuellung="#e8eef4"/>
  <text x="1325" y="1343" x2="1545" y2="1425" groesse="7" fett="1" ausrichtung="mitte">Heizung</text>
  <rahmen x="1550" y="1335" x2="1780" y2="1425" stift="2" fuellung="#e8eef4"/>
  <text x="1555" y="1343" x2="1775" y2="1425" groesse="7" fett="1" ausrichtung="mitte">Warmwasser</text>
  <rahmen x="1780" y="1335" x2="2000" y2="1425" stift="2" fuellung="#e8eef4"/>
  <text x="1785" y="1343" x2="1995" y2="1425" groesse="7" fett="1" ausrichtung="mitte">Kennwert</text>
  <rahmen x="100" y="1425" x2="330" y2="1485" stift="1"/>
  <feld x="110" y="1431" x2="320" y2="1485" quelle="Energieausweis" name="E11" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1425" x2="520" y2="1485" stift="1"/>
  <feld x="340" y="1431" x2="510" y2="1485" quelle="Energieausweis" name="E12" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1425" x2="710" y2="1485" stift="1"/>
  <feld x="530" y="1431" x2="700" y2="1485" quelle="Energieausweis" name="E13" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1425" x2="920" y2="1485" stift="1"/>
  <feld x="720" y="1431" x2="910" y2="1485" quelle="Energieausweis" name="E14" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1425" x2="1130" y2="1485" stift="1"/>
  <feld x="930" y="1431" x2="1120" y2="1485" quelle="Energieausweis" name="E15" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1425" x2="1320" y2="1485" stift="1"/>
  <feld x="1140" y="1431" x2="1310" y2="1485" quelle="Energieausweis" name="E16" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1425" x2="1550" y2="1485" stift="1"/>
  <feld x="1330" y="1431" x2="1540" y2="1485" quelle="Energieausweis" name="E17" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1425" x2="1780" y2="1485" stift="1"/>
  <feld x="1560" y="1431" x2="1770" y2="1485" quelle="Energieausweis" name="E18" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1425" x2="2000" y2="1485" stift="1"/>
  <feld x="1790" y="1431" x2="1990" y2="1485" quelle="Energieausweis" name="E19" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1485" x2="330" y2="1545" stift="1"/>
  <feld x="110" y="1491" x2="320" y2="1545" quelle="Energieausweis" name="E21" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1485" x2="520" y2="1545" stift="1"/>
  <feld x="340" y="1491" x2="510" y2="1545" quelle="Energieausweis" name="E22" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1485" x2="710" y2="1545" stift="1"/>
  <feld x="530" y="1491" x2="700" y2="1545" quelle="Energieausweis" name="E23" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1485" x2="920" y2="1545" stift="1"/>
  <feld x="720" y="1491" x2="910" y2="1545" quelle="Energieausweis" name="E24" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1485" x2="1130" y2="1545" stift="1"/>
  <feld x="930" y="1491" x2="1120" y2="1545" quelle="Energieausweis" name="E25" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1485" x2="1320" y2="1545" stift="1"/>
  <feld x="1140" y="1491" x2="1310" y2="1545" quelle="Energieausweis" name="E26" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1485" x2="1550" y2="1545" stift="1"/>
  <feld x="1330" y="1491" x2="1540" y2="1545" quelle="Energieausweis" name="E27" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1485" x2="1780" y2="1545" stift="1"/>
  <feld x="1560" y="1491" x2="1770" y2="1545" quelle="Energieausweis" name="E28" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1485" x2="2000" y2="1545" stift="1"/>
  <feld x="1790" y="1491" x2="1990" y2="1545" quelle="Energieausweis" name="E29" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1545" x2="330" y2="1605" stift="1"/>
  <feld x="110" y="1551" x2="320" y2="1605" quelle="Energieausweis" name="E31" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1545" x2="520" y2="1605" stift="1"/>
  <feld x="340" y="1551" x2="510" y2="1605" quelle="Energieausweis" name="E32" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1545" x2="710" y2="1605" stift="1"/>
  <feld x="530" y="1551" x2="700" y2="1605" quelle="Energieausweis" name="E33" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1545" x2="920" y2="1605" stift="1"/>
  <feld x="720" y="1551" x2="910" y2="1605" quelle="Energieausweis" name="E34" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1545" x2="1130" y2="1605" stift="1"/>
  <feld x="930" y="1551" x2="1120" y2="1605" quelle="Energieausweis" name="E35" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1545" x2="1320" y2="1605" stift="1"/>
  <feld x="1140" y="1551" x2="1310" y2="1605" quelle="Energieausweis" name="E36" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1545" x2="1550" y2="1605" stift="1"/>
  <feld x="1330" y="1551" x2="1540" y2="1605" quelle="Energieausweis" name="E37" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1545" x2="1780" y2="1605" stift="1"/>
  <feld x="1560" y="1551" x2="1770" y2="1605" quelle="Energieausweis" name="E38" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1545" x2="2000" y2="1605" stift="1"/>
  <feld x="1790" y="1551" x2="1990" y2="1605" quelle="Energieausweis" name="E39" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="100" y="1605" x2="330" y2="1665" stift="1"/>
  <feld x="110" y="1611" x2="320" y2="1665" quelle="Energieausweis" name="E41" groesse="7" ausrichtung="links" umbruch="0"></feld>
  <rahmen x="330" y="1605" x2="520" y2="1665" stift="1"/>
  <feld x="340" y="1611" x2="510" y2="1665" quelle="Energieausweis" name="E42" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="520" y="1605" x2="710" y2="1665" stift="1"/>
  <feld x="530" y="1611" x2="700" y2="1665" quelle="Energieausweis" name="E43" groesse="7" ausrichtung="mitte" umbruch="0"></feld>
  <rahmen x="710" y="1605" x2="920" y2="1665" stift="1"/>
  <feld x="720" y="1611" x2="910" y2="1665" quelle="Energieausweis" name="E44" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="920" y="1605" x2="1130" y2="1665" stift="1"/>
  <feld x="930" y="1611" x2="1120" y2="1665" quelle="Energieausweis" name="E45" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1130" y="1605" x2="1320" y2="1665" stift="1"/>
  <feld x="1140" y="1611" x2="1310" y2="1665" quelle="Energieausweis" name="E46" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1320" y="1605" x2="1550" y2="1665" stift="1"/>
  <feld x="1330" y="1611" x2="1540" y2="1665" quelle="Energieausweis" name="E47" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1605" x2="1780" y2="1665" stift="1"/>
  <feld x="1560" y="1611" x2="1770" y2="1665" quelle="Energieausweis" name="E48" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1780" y="1605" x2="2000" y2="1665" stift="1"/>
  <feld x="1790" y="1611" x2="1990" y2="1665" quelle="Energieausweis" name="E49" groesse="7" ausrichtung="rechts" umbruch="0"></feld>
  <rahmen x="1550" y="1665" x2="1780" y2="1725" stift="2" fuellung="#e8eef4"/>
  <text x="1555" y="1671" x2="1775" y2="1725" groesse="7" fett="1" ausrichtung="mitte">Durchschnitt</text>
  <rahmen x="1780" y="1665" x2="2000" y2="1725" stift="2"/>
  <feld x="1790" y="1671" x2="1990" y2="1725" quelle="Energieausweis" name="Durchschnitt" groesse="7" fett="1" ausrichtung="rechts"></feld>
  <feld x="100" y="1735" x2="1500" y2="1780" quelle="Energieausweis" name="VaufGesBlatt" groesse="8" kursiv="1"></feld>
  <feld x="100" y="1785" x2="2000" y2="1905" quelle="Energieausweis" name="KlimafaktorHinweis" groesse="8"></feld>
  <text x="100" y="1935" x2="1900" y2="1980" groesse="9" fett="1">Erläuterungen zum Verfahren</text>
  <text x="100" y="1985" x2="1900" y2="2135" groesse="8">Das Verfahren zur Ermittlung von Energieverbrauchskennwerten ist durch die Energieeinsparverordnung vorgegeben. Die Werte sind spezifische Werte pro Quadratmeter Gebäudenutzfläche (A_N) nach der Energieeinsparverordnung. Der tatsächliche Verbrauch einer Nutzungseinheit kann wegen des Nutzerverhaltens vom angegebenen Energieverbrauchskennwert abweichen.</text>
  <linie x="100" y="2850" x2="2000" y2="2850" stift="1"/>
  <feld x="100" y="2860" x2="2000" y2="2900" quelle="Energieausweis" name="QVRCopyright" groesse="7" farbe="#606060"></feld>
</vorlage>
